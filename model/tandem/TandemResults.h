#pragma once
// What the tandem is for, worked out from the design and both transducers'
// geometry as the sheet draws them: where transducer 1's direct beam and
// transducer 2's beam, reflected once or twice off the bottom, cross; the
// spacing that puts the crossing at a chosen depth; the depth band from which
// a vertical flaw face returns transducer 1's rays to transducer 2 (the zone
// plan's band of the design's own spacing); the second critical angle, each
// transducer's skips and near field, the sound path and transit time of a
// crossing in the plate, and the warnings a designer must see beside them.
// Plain arithmetic on doubles: a value that does not exist (a transducer that
// cannot take part in a pair, a crossing outside the plate, an empty band, a
// division by a speed or a wavelength of zero) is nothing from the start,
// never NaN, an infinity or a huge number.
//
// Frame: x along the surface from transducer 1's exit point (transducer 2's
// is at x = -L), z the depth below the top surface, lengths in millimetres.

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "design/DesignParameters.h"
#include "pair/PlanPair.h"
#include "probe/ProbeGeometry.h"
#include "probe/ProbeParameters.h"
#include "probe/ProbeResults.h"

namespace tandem {

// What the design as a whole should not be left to show without a word.
enum class TandemWarning {
    SpacingBelowMinimum,  // the design's L: the footprints overlap
    NotATandemPair,       // the pair makes no plan; the reason is kept beside
    UnequalAngles,        // the pair sees a tilted face best, not a vertical one
    CladdingIgnored,      // the results take no account of the cladding
};

// What one path's values should not be left to show without a word. A
// negative spacing for the depth is only that, though it is also below the
// smallest.
enum class PathWarning {
    CrossingOutsidePlate,
    CrossingInTopDeadZone,  // the flaw plane lies under transducer 1's housing
    NearField1,             // the crossing lies in a transducer's near field,
    NearField2,             // where the beam's edges do not hold
    TargetSpacingBelowMinimum,
    TargetSpacingNegative,
    TargetSpacingBeyondField,  // more than the L field takes
    DeepestCrossingBelowPlate,
};

// Stable ids, e.g. "spacing-below-minimum", "crossing-outside-plate".
std::string_view TandemWarningId(TandemWarning warning);
std::string_view PathWarningId(PathWarning warning);

struct PathResults {
    int32_t Bounces;  // off the bottom, for transducer 2's beam
    std::optional<double> CrossingDepth;
    std::optional<double> CrossingX;
    bool InPlate;
    std::optional<double> SpacingForDepth;  // L that puts the crossing at the target depth
    std::optional<double> DeepestCrossing;  // at the smallest spacing
    std::optional<double> CoveredFrom;      // the band a vertical face returns at the design's L
    std::optional<double> CoveredTo;
    std::optional<double> SoundPath;    // in the product, only for a crossing in the plate
    std::optional<double> TransitTime;  // element to element, microseconds
    std::vector<PathWarning> Warnings;  // in the order of the enumeration
};

struct TandemResults {
    std::optional<double> SecondCriticalDeg;
    double TargetDepth;
    std::optional<double> MinSpacing;        // the two footprints just apart
    double BandLevelDb;                      // pitch-catch, at the bands' edges
    std::optional<double> TopDeadZone;       // shallower, the flaw plane is under the housing
    std::optional<PlanRefusal> PairRefusal;  // why the pair makes no plan
    std::optional<double> TiltSeenDeg;       // of the face the pair sees best, when not vertical
    std::vector<TandemWarning> Warnings;     // in the order of the enumeration
    std::array<ProbeResults, 2> Probes;
    std::array<PathResults, 2> Paths;
};

// `targetDepth`: the depth the spacing is sought for; half the plate by
// default.
TandemResults ComputeTandemResults(const DesignParameters& design,
                                   std::optional<double> targetDepth = std::nullopt);
// The same from the reflector pair PlanPairOf(design, PairInputs{}) made,
// which a caller may keep while the values it reads stay (PlanPairMemo):
// finding its strongest angle is the most of the work.
TandemResults ComputeTandemResults(const DesignParameters& design,
                                   std::optional<double> targetDepth,
                                   const std::variant<PlanPair, PlanRefusal>& pairOrRefusal);

}  // namespace tandem
