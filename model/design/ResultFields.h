#pragma once
// Which of the design's fields the results read: what is worked out from a
// design, and not from the sheet, is the same while these are, so whatever
// keeps a result between keys keys it on them.

#include <array>
#include <cstdint>

#include "design/DesignParameters.h"

namespace tandem {

// The numeric fields any of the results reads, in the order of the fields;
// those that only place and label the sheet (the spacing, the grid, the
// housing's outline) read as 0. What is worked out from a design, and not
// from the sheet, is the same while these are.
std::array<int32_t, kNumericFieldCount> ResultFields(const DesignParameters& design);

}  // namespace tandem
