#pragma once
// What the tandem is for, worked out from the design and both transducers'
// geometry as the sheet draws them: where transducer 1's direct beam and
// transducer 2's beam, reflected once or twice off the bottom, cross; the
// spacing that puts the crossing at a chosen depth; the depth band both
// beams cover; the second critical angle, each transducer's skips and near
// field, and the sound path and transit time of a crossing in the plate.
// Plain arithmetic on doubles: a value that does not exist (parallel beams,
// a crossing outside the plate, an empty band, a division by a speed or a
// wavelength of zero) is nothing from the start, never NaN or an infinity.
//
// Frame: x along the surface from transducer 1's exit point (transducer 2's
// is at x = -L), z the depth below the top surface, lengths in millimetres.

#include <array>
#include <optional>

#include "DesignParameters.h"

namespace tandem {

struct ProbeResults {
    int32_t Index;
    bool BeyondSecondCritical;                // no refracted shear wave: the ratio is capped
    std::optional<double> HalfSkip;           // t tan(beta)
    std::optional<double> FullSkip;           // 2 t tan(beta)
    std::optional<double> LegPath;            // t / cos(beta)
    std::optional<double> ApertureNearField;  // N0 = D^2 / (4 lambda)
    std::optional<double> WedgeProductPath;   // W, the prism's path as a path in the product
    std::optional<double> NearField;          // N0 - W; negative when it ends in the prism
};

struct PathResults {
    int32_t Bounces;  // off the bottom, for transducer 2's beam
    std::optional<double> CrossingDepth;
    std::optional<double> CrossingX;
    bool InPlate;
    std::optional<double> SpacingForDepth;  // L that puts the crossing at the target depth
    std::optional<double> DeepestCrossing;  // at the smallest spacing
    std::optional<double> CoveredFrom;      // the band both beams cover at once
    std::optional<double> CoveredTo;
    std::optional<double> SoundPath;    // in the product, only for a crossing in the plate
    std::optional<double> TransitTime;  // element to element, microseconds
};

struct TandemResults {
    std::optional<double> SecondCriticalDeg;
    double TargetDepth;
    std::optional<double> MinSpacing;  // the two footprints just apart
    std::array<ProbeResults, 2> Probes;
    std::array<PathResults, 2> Paths;
};

// `targetDepth`: the depth the spacing is sought for; half the plate by
// default.
TandemResults ComputeTandemResults(const DesignParameters& design,
                                   std::optional<double> targetDepth = std::nullopt);

}  // namespace tandem
