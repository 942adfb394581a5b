#pragma once
// The scale the report draws the sheet at: the standard reductions of
// engineering drawings, the first that fits the room, and the note under the
// drawing that says it, in the reader's language.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Language.h"

namespace tandem {

// The reductions a drawing may be made at, after the standard scales of
// engineering drawings: 1:1, 1:2, 1:2.5, 1:4, 1:5, 1:10 and so on.
inline constexpr std::array<double, 14> kReductions = {1,  2,  2.5, 4,  5,  10,  15,
                                                       20, 25, 40,  50, 75, 100, 200};

// The smallest reduction at which a drawing `widthMm` x `heightMm` true to
// scale fits `roomWidthMm` x `roomHeightMm`; nothing when none does.
std::optional<double> DrawingReduction(double widthMm, double heightMm, double roomWidthMm,
                                       double roomHeightMm);

// "1:1", "1:2,5" (in the decimal separator).
std::string ScaleText(double reduction, std::string_view decimalSeparator);

// The note under the drawing: its scale and whether it was reduced to fit
// the page, or, for a `reduction` of 0, that it is not to scale, with the
// picture's width.
std::string ScaleNote(double reduction, int32_t pictureWidthMm, std::string_view decimalSeparator,
                      Language language);

}  // namespace tandem
