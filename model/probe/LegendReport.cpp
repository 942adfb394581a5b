/*
 * Builds report rows for both transducers by deriving each one's parameters, then its geometry,
 * then its legend texts, and appending them to one shared row collector under a heading in the
 * chosen language.
 */
#include "probe/LegendReport.h"

#include <cstdint>
#include <string>

#include "probe/ProbeGeometry.h"
#include "probe/ProbeLegend.h"
#include "probe/ProbeParameters.h"

namespace tandem {

std::vector<ReportRow> LegendReport(const DesignParameters& design,
                                    std::string_view decimalSeparator, Language language) {
    ReportRows rows(decimalSeparator, language);
    // In the sheet's order, transducer 2 on the left.
    for (const int32_t index : {2, 1}) {
        const ProbeParameters probe = ProbeOf(design, index);
        const std::string number = std::to_string(index);
        rows.Heading(language == Language::English ? "Transducer " + number + " legend"
                                                   : "Легенда ПЭП " + number);
        for (const std::string& row :
             ProbeLegend(probe, ComputeProbeGeometry(design, probe), decimalSeparator, language)) {
            // The legend keeps a fixed-size array with a blank spacer row; it is dropped here, so
            // the heading alone separates blocks.
            if (!row.empty()) rows.Text(row);
        }
    }
    return rows.Take();
}

}  // namespace tandem
