#include "DrawSheet.h"

#include "DrawCrossingMarks.h"
#include "DrawScheme.h"

namespace tandem {

void DrawSheet(Surface& surface, DesignSource& source, const SheetLayers& layers,
               std::string_view decimalSeparator, Language language) {
    DrawScheme(surface, source, decimalSeparator, language);
    // Read after the scheme, which may have set the frequency.
    if (layers.crossingMarks)
        DrawCrossingMarks(surface, source.ReadDesign(), decimalSeparator, language);
}

}  // namespace tandem
