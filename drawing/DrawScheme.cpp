/*
 * Paints the sheet in layers, each over the one before: background, grid and plate, the two
 * transducers, housing, texts and frame. One design and one set of measures are taken at the start
 * and passed to the helpers, and those that work to scale run only when the sheet is Drawable.
 * DrawProbe takes the design by reference and may refresh it, so whatever needs a nonzero
 * frequency has to follow it. The helpers that stroke lines set their own pen and rely on none
 * left behind by another.
 */
#include "DrawScheme.h"

#include <cmath>
#include <string>

#include "DrawProbe.h"
#include "Pixels.h"
#include "SheetMeasures.h"
#include "probe/ProbeParameters.h"
#include "text/FormatByPattern.h"

namespace tandem {

namespace {

void DrawGrid(Surface& surface, const SheetMeasures& sheet, const DesignParameters& design) {
    const double ppm = sheet.pixelsPerMm;
    const double net = design.Net;
    if (net <= 0) return;
    // An upper bound on the lines of one run, worked out before any is drawn. Scale 200 with Net 5
    // gives 100 / 5 + 2 = 22, while the loop from the middle to the edge draws 21.
    const double verticalRun = design.Scale / 2.0 / net + 2;
    const double horizontalRun = static_cast<double>(sheet.clipHeight) / (ppm * net) + 2;
    // Written as a negated test so that a NaN run, for which each comparison is false, also leaves
    // the grid out. The loops below advance by `net` alone, so this limit is what keeps a tiny
    // step from running on for ages.
    if (!(verticalRun <= kMaxGridLines && horizontalRun <= kMaxGridLines)) return;

    const int64_t areaWidth = surface.AreaWidth();
    const int64_t areaHeight = surface.AreaHeight();
    surface.SetPen({kAqua, PenStyle::Solid});

    const auto vertical = [&](double m) {
        const int64_t x = *TruncPixels(ppm * m);
        surface.MoveTo(x, 0);
        surface.LineTo(x, areaHeight);
    };
    const auto horizontal = [&](int64_t y) {
        surface.MoveTo(0, y);
        surface.LineTo(areaWidth, y);
    };

    // Vertical lines count from the sheet's middle, horizontal ones from the
    // top surface; each run draws its first line before testing.
    double m = design.Scale / 2.0;
    // With Scale 200 and Net 30 this run draws at 100, 70, 40 and 10 mm, and the next one at 100
    // again, then 130, 160 and 190. The middle line is thus drawn twice, in the same place.
    do {
        vertical(m);
        m -= net;
    } while (m >= 0);
    m = design.Scale / 2.0;
    do {
        vertical(m);
        m += net;
    } while (m <= design.Scale);

    int64_t y = sheet.surfaceY;
    double s = 0;
    // Each row is computed from the summed millimetres, not from the previous row, so truncation
    // does not add up: at 1.5 pixels a millimetre and a step of 5 the offsets are 7, 15 and 22,
    // not 7, 14 and 21.
    do {
        horizontal(y);
        s += net;
        y = sheet.surfaceY - *TruncPixels(ppm * s);
    } while (y >= 0);
    y = sheet.surfaceY;
    s = 0;
    do {
        horizontal(y);
        s += net;
        y = sheet.surfaceY + *TruncPixels(ppm * s);
    } while (y <= sheet.clipHeight);
}

void DrawPlate(Surface& surface, const SheetMeasures& sheet, const DesignParameters& design) {
    const double ppm = sheet.pixelsPerMm;
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(0, sheet.surfaceY);
    surface.LineTo(surface.AreaWidth(), sheet.surfaceY);
    const int64_t yB = sheet.surfaceY + *TruncPixels(ppm * design.DHeight);
    surface.MoveTo(0, yB);
    surface.LineTo(sheet.clipWidth, yB);
    if (design.Naplavka) {
        surface.SetPen({kBlack, PenStyle::Dot});
        // Q counts up from the bottom: DHeight 40 and Q 3 put the dotted line at depth 37.
        // Widening before the subtraction keeps extreme values from overflowing a narrower type.
        const double depth = static_cast<double>(int64_t{design.DHeight} - design.Q);
        const int64_t yQ = sheet.surfaceY + *TruncPixels(ppm * depth);
        surface.MoveTo(0, yQ);
        surface.LineTo(sheet.clipWidth, yQ);
    }
}

void DrawHousing(Surface& surface, const SheetMeasures& sheet, const DesignParameters& design) {
    const double ppm = sheet.pixelsPerMm;
    const double shiftPx = ppm * design.HousingShift;
    const double heightPx = ppm * design.HousingHeight;
    const double widthPx = ppm * design.HousingWidth;
    const int64_t x1 = sheet.centerX + *TruncPixels(shiftPx);
    const int64_t yT = sheet.surfaceY - *TruncPixels(heightPx);
    // The housing reaches left from its shifted right side: at 2 pixels a millimetre, shift 10 and
    // width 50 give x1 = centerX + 20 and x2 = centerX - 80. Only three sides are stroked, since
    // the plate's top line closes the fourth.
    const int64_t x2 = sheet.centerX + *TruncPixels(shiftPx - widthPx);
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(x1, sheet.surfaceY);
    surface.LineTo(x1, yT);
    surface.LineTo(x2, yT);
    surface.LineTo(x2, sheet.surfaceY);
}

void DrawTitle(Surface& surface, const DesignParameters& design, std::string_view separator,
               Language language) {
    const int64_t step = LineStep(surface.Font());
    FormatMemo* const memo = surface.KeptTexts();
    // Both branches return a std::string, as the lambda needs a single return type and the caller
    // joins two results with +.
    const auto text = [&](Texts pattern, double value) {
        if (memo)
            return std::string(memo->Format(pattern.In(language), value, separator, language));
        return FormatByPattern(pattern.In(language), value, separator, language);
    };
    const Texts title{"РАСЧЕТ РАЗДЕЛЬНО-СОВМЕЩЕННОГО ПЭП ТИПА ТАНДЕМ   Обозначение ",
                      "TANDEM DUAL-ELEMENT PROBE DESIGN   Designation "};
    surface.TextOut(10, step, std::string(title.In(language)) + design.PEPName);
    surface.TextOut(
        10, 2 * step,
        text({"Ширина изображения #0.### мм", "Picture width #0.### mm"}, design.Scale) +
            text({"      Сетка #0.### мм", "      Grid #0.### mm"}, design.Net));
}

void DrawLegend(Surface& surface, const SheetMeasures& sheet, const DesignParameters& design,
                std::string_view separator, Language language) {
    const int64_t step = LineStep(surface.Font());
    const int64_t legendX = sheet.clipWidth * 2 / 3;
    const int64_t legendY = sheet.clipHeight / 2 + *TruncPixels(sheet.pixelsPerMm * design.DHeight);
    FormatMemo* const memo = surface.KeptTexts();
    // `k` is a slot, not a running count. Slot 6 is unused, which leaves a blank line between the
    // transducer rows and the housing rows; a new row needs a free slot or it overprints another.
    const auto row = [&](int k, Texts pattern, double value) {
        const int64_t y = legendY + 5 + k * step;
        if (memo) {
            surface.TextOut(legendX, y,
                            memo->Format(pattern.In(language), value, separator, language));
        } else {
            surface.TextOut(legendX, y,
                            FormatByPattern(pattern.In(language), value, separator, language));
        }
    };
    // F is in kilohertz, so 2500 shows as 2.5 MHz, and CT in metres a second divided by it comes
    // out in millimetres: 3230 / 2500 = 1.292. The division counts on DrawProbe having run first,
    // because its guard replaces an F of 0.
    const double f = design.F;
    row(0, {"Частота ПЭП #0.### МГц", "Transducer frequency #0.### MHz"}, f / 1000);
    row(1, {"Длина волны в изделии #0.### мм", "Wavelength in plate #0.### mm"}, design.CT / f);
    row(2, {"Толщина листа #0.### мм", "Plate thickness #0.### mm"}, design.DHeight);
    row(3, {"Скорость звука в листе #0.### м/c", "Sound velocity in plate #0.### m/s"}, design.CT);
    row(4, {"Скорость звука в призме #0.### м/c", "Sound velocity in wedge #0.### m/s"},
        design.UnitSpeed);
    row(5, {"Расстояние между ПЭП #0.### мм", "Probe spacing #0.### mm"}, design.L);
    row(7, {"Высота корпуса #0.### мм", "Housing height #0.### mm"}, design.HousingHeight);
    row(8, {"Длина корпуса  #0.### мм", "Housing length #0.### mm"}, design.HousingWidth);
    row(9, {"Сдвиг ПЭП1 в корпусе  #0.### мм", "Transducer 1 shift in housing #0.### mm"},
        design.HousingShift);
}

void DrawFrame(Surface& surface) {
    const Rect clip = surface.ClipRect();
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(clip.left, clip.top);
    surface.LineTo(clip.right, clip.top);
    surface.LineTo(clip.right, clip.bottom);
    surface.LineTo(clip.left, clip.bottom);
    surface.LineTo(clip.left, clip.top);
}

}  // namespace

void DrawScheme(Surface& surface, DesignSource& source, std::string_view decimalSeparator,
                Language language) {
    surface.SetBrush(kWhite);
    surface.FillRect(surface.ClipRect());

    DesignParameters design = source.ReadDesign();
    // The measures depend on Scale, which the frequency guard does not write, so they are taken
    // once and kept even when the design is read again.
    const SheetMeasures sheet = MeasureSheet(surface, design.Scale);
    if (sheet.Drawable()) {
        DrawGrid(surface, sheet, design);
        DrawPlate(surface, sheet, design);
    }
    // The transducers run the frequency guard even on a sheet without scale;
    // where it sets the frequency, `design` is read anew for the rest.
    DrawProbe(surface, source, design, ProbeOf(design, 1), decimalSeparator, language);
    DrawProbe(surface, source, design, ProbeOf(design, 2), decimalSeparator, language);

    if (sheet.Drawable()) DrawHousing(surface, sheet, design);
    DrawTitle(surface, design, decimalSeparator, language);
    if (sheet.Drawable()) DrawLegend(surface, sheet, design, decimalSeparator, language);
    // Comes last so that no grid line, ray or text lies over the border.
    DrawFrame(surface);
}

}  // namespace tandem
