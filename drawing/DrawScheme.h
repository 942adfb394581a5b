#pragma once
// The whole sheet of a design: background, millimetre grid, plate and
// cladding lines, both transducers, housing, title block, legend and frame.
// It keeps nothing between calls and reads the design afresh; a nested call
// from inside the frequency guard leaves the same picture.
//
// Values typed out of range still give a sheet, never a hang or a fault:
//   - without a positive scale (Scale <= 0, or no pixels) only the
//     background, the title block and the frame are drawn;
//   - without a positive grid step, or with grid lines far denser than the
//     pixels (more than kMaxGridLines in one run), the grid is left out.

#include <string_view>

#include "Surface.h"
#include "design/DesignSource.h"
#include "text/Language.h"

namespace tandem {

inline constexpr double kMaxGridLines = 10000;

void DrawScheme(Surface& surface, DesignSource& source, std::string_view decimalSeparator,
                Language language);

}  // namespace tandem
