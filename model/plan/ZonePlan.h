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
#include "pair/PairInputs.h"
#include "pair/PairRefusal.h"
#include "pair/PlanPair.h"

namespace tandem {

enum class PlanKind {
    Equal,      // N zones of equal height
    Automatic,  // the fewest zones, bottom up, overlapping by a margin
    Fixed,      // the spacings the user lists
};

inline constexpr int32_t kMostPlanZones = 50;

// What the user asks of a plan: what the pair is asked to see, and how the
// plan lays its zones; every member starts at its default.
struct PlanInputs : PairInputs {
    PlanKind Kind = PlanKind::Equal;
    std::optional<double> From;    // 0 when nothing
    std::optional<double> To;      // the plate's thickness when nothing
    int32_t Zones = 3;             // equal plans
    double Overlap = 1;            // automatic plans
    std::vector<double> Spacings;  // fixed plans
    friend bool operator==(const PlanInputs&, const PlanInputs&) = default;
};

// Stable ids of the kinds, for files and the command line: "equal", "auto",
// "fixed".
std::string_view PlanKindId(PlanKind kind);
std::optional<PlanKind> PlanKindOfId(std::string_view id);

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
