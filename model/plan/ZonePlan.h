#pragma once
// The zones of a thick section: which spacing of the pair covers which depths
// of a flaw face, by rays that really return from it, each zone's values and
// warnings, and the depths that no zone covers. Frame as in the tandem results.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "design/DesignParameters.h"
#include "pair/Directivity.h"

namespace tandem {

struct ProbeGeometry;

enum class PlanKind {
    Equal,      // N zones of equal height
    Automatic,  // the fewest zones, bottom up, overlapping by a margin
    Fixed,      // the spacings the user lists
};

inline constexpr int32_t kMostPlanZones = 50;

// What the user asks of a plan; every member starts at its default.
struct PlanInputs {
    PlanKind Kind = PlanKind::Equal;
    std::optional<double> From;    // 0 when nothing
    std::optional<double> To;      // the plate's thickness when nothing
    int32_t Zones = 3;             // equal plans
    double Overlap = 1;            // automatic plans
    std::vector<double> Spacings;  // fixed plans
    int32_t Bounces = 1;           // off the bottom, for transducer 2's ray: 1 or 2
    double LevelDb = -6;           // pitch-catch
    double CapHalfWidth = 0;       // of the weld cap, beside the housing
    bool Flush = false;            // the probe may pass over the flaw plane
    double Barrier = 0;            // kept between the two footprints
    double TiltDeg = 0;            // of the flaw face from vertical
    // The plate's longitudinal speed, m/s: the reflector's, not the plan's.
    double LongitudinalSpeed = 5920;
    friend bool operator==(const PlanInputs&, const PlanInputs&) = default;
};

// Stable ids of the kinds, for files and the command line: "equal", "auto",
// "fixed".
std::string_view PlanKindId(PlanKind kind);
std::optional<PlanKind> PlanKindOfId(std::string_view id);

enum class RefusalReason {
    NotIntoPlate,        // the transducer's beta is not above 0
    PastSecondCritical,  // no refracted shear wave
    NotComputable,       // the transducer's acoustics are not finite numbers
    SpeedsNotPositive,
    NoRaysAtTilt,  // no ray and its return both enter the plate
    InputOutOfRange,
};

struct PlanRefusal {
    RefusalReason Reason;
    int32_t Transducer;  // 1 or 2; 0 when the reason is no transducer's
};

// Stable ids, for files and the command line.
std::string_view RefusalId(RefusalReason reason);

// Why a transducer cannot take part in a pair, if it cannot.
std::optional<RefusalReason> TransducerRefusal(const ProbeGeometry& geometry);

enum class ZoneFlag {
    SpacingBelowMinimum,
    SpacingBeyondField,
    CentreOutsidePlate,
    CentreInTopDeadZone,
    EmptyBand,
    BandShortOfZone,
    GapBelow,
    NearField1,
    NearField2,
    BandNotTallerThanOverlap,
};

inline constexpr std::array kZoneFlags = {
    ZoneFlag::SpacingBelowMinimum,
    ZoneFlag::SpacingBeyondField,
    ZoneFlag::CentreOutsidePlate,
    ZoneFlag::CentreInTopDeadZone,
    ZoneFlag::EmptyBand,
    ZoneFlag::BandShortOfZone,
    ZoneFlag::GapBelow,
    ZoneFlag::NearField1,
    ZoneFlag::NearField2,
    ZoneFlag::BandNotTallerThanOverlap,
};

// Stable ids, e.g. "spacing-below-minimum".
std::string_view ZoneFlagId(ZoneFlag flag);

struct DepthRange {
    double From;
    double To;
};

using ZoneFlags = std::bitset<kZoneFlags.size()>;

struct PlanZone {
    int32_t Number;                    // 1 at the top
    std::optional<DepthRange> Target;  // equal plans only
    double Spacing;                    // L
    double CentreDepth;                // where the strongest pair of rays meets
    double CentreX;
    double SecondToPlane;  // transducer 2's exit point to the flaw plane
    std::optional<DepthRange> Band;
    std::optional<double> OverlapNext;  // with the zone below; negative: a gap
    std::optional<double> SoundPath;    // only for a centre in the plate
    std::optional<double> TransitTime;  // microseconds, likewise
    ZoneFlags Flags;
};

bool HasFlag(const PlanZone& zone, ZoneFlag flag);

// The pair as a plan sees it, worked out once from the design and the inputs.
struct PlanPair {
    ReflectorPair Reflector;
    double Thickness;
    int32_t Bounces;
    double FootprintSum;  // U: each ray leaves anywhere within [-U, U] of the axis' pair
    double Strongest1;    // theta1*, radians
    double Strongest2;    // theta2* = theta1* - 2 tilt
    std::optional<AngleInterval> Admissible;  // theta1 at or above the level
    double TopDeadZone;
    double MinSpacing;
    std::optional<double> NearField1;
    std::optional<double> NearField2;
    double WedgeTime;  // both prisms, milliseconds
    double Speed;      // in the product
};

// The pair, or why the design and the inputs cannot make a plan.
std::variant<PlanPair, PlanRefusal> PlanPairOf(const DesignParameters& design,
                                               const PlanInputs& inputs);

// Every depth where an admissible ray of transducer 1 and its return meet the
// flaw plane at spacing L, the exit points anywhere on their footprints;
// nothing when no angle is admissible.
std::optional<DepthRange> RawBand(const PlanPair& pair, double spacing);

// The raw band within [top dead zone, thickness]; nothing when none is left.
std::optional<DepthRange> Band(const PlanPair& pair, double spacing);

// Where the strongest pair of rays meets at spacing L.
double CentreDepth(const PlanPair& pair, double spacing);
double CentreX(const PlanPair& pair, double spacing);

// The spacing whose centre lies at `depth`.
double SpacingForCentre(const PlanPair& pair, double depth);

// The spacing whose raw band's deep edge lies at `depth`; nothing when no
// angle is admissible.
std::optional<double> SpacingForDeepEdge(const PlanPair& pair, double depth);

struct ZonePlan {
    std::optional<PlanRefusal> Refusal;  // the rest is empty when set
    double From = 0;
    double To = 0;
    double TopDeadZone = 0;
    double MinSpacing = 0;
    std::vector<PlanZone> Zones;        // top down
    std::vector<DepthRange> Uncovered;  // within [From, To], top down
};

ZonePlan ComputeZonePlan(const DesignParameters& design, const PlanInputs& inputs);

}  // namespace tandem
