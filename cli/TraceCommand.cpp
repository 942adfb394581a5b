#include "CliDesign.h"
#include "Commands.h"
#include "DrawScheme.h"
#include "RecordingSurface.h"
#include "SheetFont.h"

namespace tandem {

int RunTrace(const CliOptions& options, std::ostream& out) {
    ProjectState state = StateFromOptions(options);
    const SheetFont font = FontFromOptions(options, state);
    RecordingSurface surface(options.width, AreaHeight(options, state, font),
                             {font.size, font.height});
    DrawScheme(surface, state.Design(), options.decimalSeparator);
    for (const auto& line : surface.Lines()) out << line << '\n';
    return 0;
}

}  // namespace tandem
