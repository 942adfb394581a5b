/*
 * Draws the sheet on a surface that records each operation as text, then prints those records one
 * per line.
 */
#include "CliDesign.h"
#include "Commands.h"
#include "DrawSheet.h"
#include "RecordingSurface.h"
#include "font/SheetFont.h"

namespace tandem {

int RunTrace(const CliOptions& options, std::ostream& out) {
    ProjectState state = StateFromOptions(options);
    // Settled before the surface, whose area height and metrics both depend on the font.
    const SheetFont font = FontFromOptions(options, state);
    RecordingSurface surface(options.width, AreaHeight(options, state, font),
                             {font.size, font.height});
    DrawSheet(surface, state.Design(), SheetLayers{options.marks}, options.decimalSeparator,
              options.language);
    for (const auto& line : surface.Lines()) out << line << '\n';
    return 0;
}

}  // namespace tandem
