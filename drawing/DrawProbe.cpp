/*
 * Turns one transducer's geometry from millimetres into pixel points around its exit point on the
 * top surface, then strokes them and adds the labels and legend. The points are worked out before
 * any drawing, and a coordinate that Offset cannot give stays empty in its point. The short
 * overload only reads the design and hands it to the long one, which holds the frequency guard.
 * Each pen applies to the strokes after it, so the groups of strokes must stay under their own
 * SetPen.
 */
#include "DrawProbe.h"

#include "PathWriter.h"
#include "Pixels.h"
#include "SheetMeasures.h"
#include "design/TransducerName.h"
#include "probe/ProbeGeometry.h"
#include "probe/ProbeLegend.h"

namespace tandem {

void DrawProbe(Surface& surface, DesignSource& source, const ProbeParameters& probe,
               std::string_view decimalSeparator, Language language) {
    DesignParameters design = source.ReadDesign();
    DrawProbe(surface, source, design, probe, decimalSeparator, language);
}

void DrawProbe(Surface& surface, DesignSource& source, DesignParameters& design,
               const ProbeParameters& probe, std::string_view decimalSeparator, Language language) {
    // This must come before the geometry and before the return for a sheet without scale. `design`
    // is the caller's object, so the reread values also reach DrawScheme, whose legend divides by
    // F.
    if (design.F == 0) {
        source.SetFrequency(100);
        design = source.ReadDesign();
    }
    const ProbeGeometry g = ComputeProbeGeometry(design, probe);
    const SheetMeasures sheet = MeasureSheet(surface, design.Scale);
    if (!sheet.Drawable()) return;

    const double ppm = sheet.pixelsPerMm;
    const bool second = probe.Index != 1;
    int64_t x0 = sheet.centerX;
    if (second) {
        // Transducer 2 exits L millimetres left of the sheet's middle: L = 40 at 5 pixels a
        // millimetre puts x0 at centerX - 200. Without a pixel value for the shift there is no
        // place to draw from, so nothing is drawn.
        const auto shift = TruncPixels(design.L * ppm);
        if (!shift) return;
        x0 -= *shift;
    }
    const int64_t y0 = sheet.surfaceY;
    const std::optional<int64_t> yB = Offset(y0, ppm * design.DHeight);

    const PixelPoint e{x0, y0};
    const PixelPoint ec{Offset(x0, -(ppm * g.AxisRun)), Offset(y0, -(ppm * g.AxisRise))};
    // Pixel rows grow downward, so rises are subtracted from y0. With AxisRun 10, AxisRise 8,
    // HalfSizeRun 3, HalfSizeRise 4 and 2 pixels a millimetre, ea is 14 left and 24 up, and eo is
    // 26 left and 8 up.
    const PixelPoint ea{Offset(x0, -((g.AxisRun - g.HalfSizeRun) * ppm)),
                        Offset(y0, -((g.AxisRise + g.HalfSizeRise) * ppm))};
    const PixelPoint eo{Offset(x0, -((g.AxisRun + g.HalfSizeRun) * ppm)),
                        Offset(y0, -((g.AxisRise - g.HalfSizeRise) * ppm))};
    // pa and po are ea and eo moved by the same PlateRun and PlateRise, so the red outline through
    // the four points is a parallelogram.
    const PixelPoint pa{Offset(x0, -((g.AxisRun - g.HalfSizeRun + g.PlateRun) * ppm)),
                        Offset(y0, -((g.AxisRise + g.HalfSizeRise + g.PlateRise) * ppm))};
    const PixelPoint po{Offset(x0, -((g.AxisRun + g.HalfSizeRun + g.PlateRun) * ppm)),
                        Offset(y0, -((g.AxisRise - g.HalfSizeRise + g.PlateRise) * ppm))};
    const PixelPoint fb{Offset(x0, ppm * g.FootprintHalf), y0};
    const PixelPoint fo{Offset(x0, -(ppm * g.FootprintHalf)), y0};
    // Both helpers take a run already in pixels, so callers multiply by ppm first.
    const auto bottom = [&](double run) { return PixelPoint{Offset(x0, run), yB}; };
    const auto top = [&](double run) { return PixelPoint{Offset(x0, run), y0}; };

    PathWriter path(surface);

    surface.SetPen({kBlue, PenStyle::DashDot});
    path.MoveTo(e);
    path.LineTo(ec);

    surface.SetPen({kBlue, PenStyle::Solid});
    path.MoveTo(ea);
    path.LineTo(fb);
    path.MoveTo(eo);
    path.LineTo(fo);

    surface.SetPen({kRed, PenStyle::Solid});
    path.MoveTo(eo);
    path.LineTo(ea);
    path.LineTo(pa);
    path.LineTo(po);
    path.LineTo(eo);

    path.MoveTo(e);
    path.LineTo(bottom(ppm * g.CentralRun));
    // A ray reflected at the bottom covers the same run again on its way up, hence twice the run
    // at the surface.
    if (second) path.LineTo(top(2 * ppm * g.CentralRun));

    surface.SetPen({kSilver, PenStyle::Dot});
    // Only the run doubles after the reflection, not the starting offset: with FootprintHalf 2 and
    // CentralRun 30 this edge meets the bottom at 32 and the surface at 62, the other one at 28
    // and 58.
    path.MoveTo(fb);
    path.LineTo(bottom((g.FootprintHalf + g.CentralRun) * ppm));
    if (second) path.LineTo(top((2 * g.CentralRun + g.FootprintHalf) * ppm));
    path.MoveTo(fo);
    path.LineTo(bottom((g.CentralRun - g.FootprintHalf) * ppm));
    if (second) path.LineTo(top((2 * g.CentralRun - g.FootprintHalf) * ppm));

    surface.SetPen({kFuchsia, PenStyle::Dot});
    path.MoveTo(fb);
    path.LineTo(bottom((g.FootprintHalf + g.PlusSpreadRun) * ppm));
    if (second) path.LineTo(top((2 * g.PlusSpreadRun + g.FootprintHalf) * ppm));
    path.MoveTo(fo);
    path.LineTo(bottom((g.MinusSpreadRun - g.FootprintHalf) * ppm));
    if (second) path.LineTo(top((2 * g.MinusSpreadRun - g.FootprintHalf) * ppm));

    if (ea.Valid()) surface.TextOut(*ea.x, *ea.y, "a");
    if (fb.Valid()) surface.TextOut(*fb.x, *fb.y, "b");

    surface.SetPen({kRed, PenStyle::Solid});
    surface.Rectangle(x0 - 2, y0 - 2, x0 + 2, y0 + 2);
    surface.TextOut(x0 + 2, y0 + 2, second ? "2" : "1");

    const FontMetrics font = surface.Font();
    // The name stands about one and a half character heights above Pa.
    const int64_t nameLift = static_cast<int64_t>(std::trunc(font.height * 1.5));
    const auto nameY =
        Offset(y0, -std::trunc((g.AxisRise + g.HalfSizeRise + g.PlateRise) * ppm - nameLift));
    const Texts name = TransducerName(second ? 2 : 1);
    if (pa.x && nameY) surface.TextOut(*pa.x, *nameY, name.In(language));

    // The columns under the plate are shared out by x: transducer 2 at the left edge, transducer 1
    // from one third, and DrawScheme's own legend from two thirds of the width.
    const int64_t legendX = second ? 5 : sheet.clipWidth / 3;
    const auto legendTop = Offset(y0, design.DHeight * ppm);
    if (!legendTop) return;
    const int64_t step = LineStep(font);
    const LegendRows rows = ProbeLegend(probe, g, decimalSeparator, language, surface.KeptTexts());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Row 7 is not written, but y follows k, so its slot stays blank and row 8 keeps its
        // place.
        if (k == 7) continue;
        surface.TextOut(legendX, *legendTop + 5 + static_cast<int64_t>(k) * step, rows[k]);
    }
}

}  // namespace tandem
