#pragma once
// The tandem results as the rows a reader sees: texts in the reader's
// language with units, numbers in the user's decimal separator, "нет"
// ("none") for a value that does not exist, and each of the results'
// warnings (and a transducer past the second critical angle) as a row marked
// as a warning.

#include <string>
#include <string_view>
#include <vector>

#include "tandem/TandemResults.h"
#include "text/Language.h"
#include "text/ReportRows.h"

namespace tandem {

std::vector<ReportRow> TandemReport(const TandemResults& results, std::string_view decimalSeparator,
                                    Language language);

// The warning of a path whose beams do not cross inside the plate.
inline constexpr Texts kNoCrossingInPlate{"лучи не пересекаются в изделии",
                                          "the beams do not cross inside the plate"};

}  // namespace tandem
