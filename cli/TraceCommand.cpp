#include "CliDesign.h"
#include "Commands.h"
#include "DrawScheme.h"
#include "RecordingSurface.h"
#include "SheetFont.h"

namespace tandem {

int RunTrace(const CliOptions& options, std::ostream& out) {
    DesignTexts design;
    ApplySets(options, design);
    RecordingSurface surface(
        options.width, options.height,
        {options.fontSize, options.fontHeight.value_or(HeightForPointSize(options.fontSize))});
    DrawScheme(surface, design, options.decimalSeparator);
    for (const auto& line : surface.Lines()) out << line << '\n';
    return 0;
}

}  // namespace tandem
