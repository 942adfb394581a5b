#pragma once
// Both transducers' legend rows as the results window and the report show
// them: the same texts as the sheet writes (whose first size cuts them), each
// transducer under a heading, transducer 2 first as on the sheet.

#include <string_view>
#include <vector>

#include "design/DesignParameters.h"
#include "text/Language.h"
#include "text/ReportRows.h"

namespace tandem {

std::vector<ReportRow> LegendReport(const DesignParameters& design,
                                    std::string_view decimalSeparator, Language language);

}  // namespace tandem
