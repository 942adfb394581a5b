#pragma once
// One transducer's own inputs, as the sheet hands them to the probe figure.

#include <cstdint>

#include "design/DesignParameters.h"

namespace tandem {

struct ProbeParameters {
    int32_t Index;  // 1 or 2
    int32_t Angle;  // prism angle, degrees
    int32_t PEPSize;
    int32_t PEPHeit;
};

// Transducer 1 or 2 of a design.
inline ProbeParameters ProbeOf(const DesignParameters& design, int32_t index) {
    return index == 1 ? ProbeParameters{1, design.Angle1, design.PEPSize1, design.PEPHeit1}
                      : ProbeParameters{2, design.Angle2, design.PEPSize2, design.PEPHeit2};
}

}  // namespace tandem
