/*
 * Takes the paths ComputeTandemResults gives and, for those that cross inside the plate, scales
 * the crossing from millimetres to pixels with the sheet's own measures, then strokes a cross and
 * writes the depth beside it.
 */
#include "DrawCrossingMarks.h"

#include "Pixels.h"
#include "SheetMeasures.h"
#include "tandem/TandemResults.h"
#include "text/FormatByPattern.h"

namespace tandem {

void DrawCrossingMarks(Surface& surface, const DesignParameters& design,
                       std::string_view decimalSeparator, Language language) {
    const SheetMeasures sheet = MeasureSheet(surface, design.Scale);
    if (!sheet.Drawable()) return;
    const TandemResults results = ComputeTandemResults(design);
    surface.SetPen({kGreen, PenStyle::Solid});
    surface.SetBrush(kWhite);
    for (const PathResults& path : results.Paths) {
        if (!path.InPlate || !path.CrossingX) continue;
        // Transducer 1's exit point is the sheet's middle on the top surface.
        const auto x = Offset(sheet.centerX, sheet.pixelsPerMm * *path.CrossingX);
        const auto y = Offset(sheet.surfaceY, sheet.pixelsPerMm * *path.CrossingDepth);
        // A crossing for which Offset yields no pixel position loses only its own mark; the
        // remaining paths are still drawn.
        if (!x || !y) continue;
        // A line leaves its end point unpainted, so ending at 4 makes both strokes cover offsets
        // -3 to 3.
        surface.MoveTo(*x - 3, *y - 3);
        surface.LineTo(*x + 4, *y + 4);
        surface.MoveTo(*x + 3, *y - 3);
        surface.LineTo(*x - 4, *y + 4);
        const Texts pattern{"#0.## мм", "#0.## mm"};
        surface.TextOut(
            *x + 5, *y + 2,
            FormatByPattern(pattern.In(language), *path.CrossingDepth, decimalSeparator, language));
    }
}

}  // namespace tandem
