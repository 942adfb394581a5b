#pragma once
// Marks on the sheet where transducer 1's beam and transducer 2's beam,
// reflected once or twice off the bottom, cross inside the plate: a small
// green cross at the crossing and its depth beside it. Drawn after the whole
// sheet, on the same measures, so the sheet itself stays as it is.

#include <string_view>

#include "Surface.h"
#include "design/DesignParameters.h"
#include "text/Language.h"

namespace tandem {

inline constexpr Color kGreen{0, 128, 0};

void DrawCrossingMarks(Surface& surface, const DesignParameters& design,
                       std::string_view decimalSeparator, Language language);

}  // namespace tandem
