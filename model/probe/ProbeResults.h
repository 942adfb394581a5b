#pragma once
// One transducer's acoustics in the plate beside its geometry: its skips and
// leg path, and its near field, less the part that lies in the prism. What
// does not exist (a beam that does not enter the plate, a transducer past
// the second critical angle) is nothing, never NaN or an infinity.

#include <cstdint>
#include <optional>

#include "design/DesignParameters.h"
#include "probe/ProbeGeometry.h"
#include "probe/ProbeParameters.h"

namespace tandem {

// The values of a transducer that cannot take part in a pair (its beam does
// not go into the plate towards the other, or it is past the second critical
// angle) are nothing, as are, past the critical angle, its near fields.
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

// A transducer whose beam does not go into the plate towards the other, or
// runs along the surface past the second critical angle: it has no skips and
// no place in a pair.
bool OutOfPair(const ProbeGeometry& geometry);

ProbeResults ComputeProbeResults(const DesignParameters& design, const ProbeParameters& probe,
                                 const ProbeGeometry& geometry);

}  // namespace tandem
