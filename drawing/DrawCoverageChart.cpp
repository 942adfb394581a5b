#include "DrawCoverageChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Pixels.h"
#include "SheetMeasures.h"
#include "pair/PairTexts.h"
#include "plan/PlanTexts.h"
#include "text/FormatByPattern.h"

namespace tandem {

namespace {

// The chart's own labels; what it says of the plan and the pair are the
// plan's and the pair's words.
struct ChartTexts {
    std::string_view millimetres;
    std::string_view legend;
};

constexpr ChartTexts kRussian{"мм", "Штриховка: не прозвучено"};
constexpr ChartTexts kEnglish{"mm", "Hatched: not covered"};

const ChartTexts& TextsIn(Language language) {
    return language == Language::English ? kEnglish : kRussian;
}

constexpr Color kPlateColor{232, 232, 232};
constexpr Color kHatchColor{192, 0, 0};
constexpr Color kBarOutline{0, 0, 160};

constexpr int64_t kMargin = 6;
constexpr int64_t kTickLength = 4;
constexpr int64_t kStripWidth = 32;
constexpr int64_t kBarsGap = 14;
constexpr int64_t kWidestColumn = 40;
constexpr int64_t kHatchStep = 6;
// The tick steps tried, times a power of ten.
constexpr std::array kTickMantissas = {1.0, 2.0, 5.0};

int64_t TextHeight(const FontMetrics& font) {
    return std::max<int64_t>(1, std::abs(int64_t{font.height}));
}

// No surface measures texts, so widths are reckoned from the height: the
// sheet's faces are about this wide a character, digits and letters alike.
int64_t CharWidth(const FontMetrics& font) { return (TextHeight(font) * 6 + 9) / 10; }

int64_t CharCount(std::string_view utf8) {
    return std::count_if(utf8.begin(), utf8.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The least step of 1, 2 or 5 times a power of ten whose ticks stand at
// least `gap` pixels apart.
double TickStep(double pixelsPerMm, int64_t gap) {
    for (double power = 1e-3; power <= 1e9; power *= 10) {
        for (const double mantissa : kTickMantissas) {
            if (mantissa * power * pixelsPerMm >= static_cast<double>(gap)) return mantissa * power;
        }
    }
    return 0;
}

std::string DepthLabel(double depth, std::string_view separator, Language language) {
    return FormatByPattern("#0.###", depth, separator, language);
}

// A text row, and the least distance between two ticks' labels.
int64_t RowHeight(const FontMetrics& font) {
    return std::max(LineStep(font), TextHeight(font) + 2);
}
int64_t TickGap(const FontMetrics& font) { return RowHeight(font) + TextHeight(font) / 2; }

std::vector<double> Ticks(const CoverageChartLayout& layout, double thickness,
                          const FontMetrics& font) {
    std::vector<double> ticks;
    if (!(layout.tickStepMm > 0)) return ticks;
    for (double k = 0;; ++k) {
        const double depth = k * layout.tickStepMm;
        // A tick a hair past the bottom is the bottom's own, given a rounded step.
        if (depth > thickness * (1 + 1e-12)) break;
        ticks.push_back(std::min(depth, thickness));
    }
    // The bottom is labelled too, unless the last tick stands too near it.
    if (ticks.back() < thickness &&
        (thickness - ticks.back()) * layout.pixelsPerMm >= static_cast<double>(TickGap(font)))
        ticks.push_back(thickness);
    return ticks;
}

// Diagonal lines on a common grid of the area, so that hatches of
// neighbouring regions meet.
void Hatch(Surface& surface, const Rect& r, const Rect& area) {
    if (r.Empty()) return;
    surface.SetBrush(kCoverageHatchBackground);
    surface.FillRect(r);
    surface.SetPen({kHatchColor, PenStyle::Solid});
    const int64_t origin = area.left + area.top;
    int64_t c = r.left + r.top;
    c += ((origin - c) % kHatchStep + kHatchStep) % kHatchStep;
    for (; c <= r.right - 1 + r.bottom - 1; c += kHatchStep) {
        // Pixels with x + y = c inside r.
        const int64_t x0 = std::max(r.left, c - (r.bottom - 1));
        const int64_t x1 = std::min(r.right - 1, c - r.top);
        if (x0 > x1) continue;
        surface.MoveTo(x0, c - x0);
        surface.LineTo(x1 + 1, c - x1 - 1);
    }
}

// The depths to hatch: the top dead zone and what no band covers, joined
// where they meet, within the plate.
std::vector<DepthRange> HatchedDepths(const ZonePlan& plan, double thickness) {
    std::vector<DepthRange> ranges;
    if (plan.Refusal) return ranges;
    if (plan.TopDeadZone > 0) ranges.push_back({0, std::min(plan.TopDeadZone, thickness)});
    ranges.insert(ranges.end(), plan.Uncovered.begin(), plan.Uncovered.end());
    std::sort(ranges.begin(), ranges.end(),
              [](const DepthRange& a, const DepthRange& b) { return a.From < b.From; });
    std::vector<DepthRange> joined;
    for (DepthRange range : ranges) {
        range.From = std::max(range.From, 0.0);
        range.To = std::min(range.To, thickness);
        if (!(range.From < range.To)) continue;
        if (!joined.empty() && range.From <= joined.back().To) {
            joined.back().To = std::max(joined.back().To, range.To);
        } else {
            joined.push_back(range);
        }
    }
    return joined;
}

// Why the chart has no bars, or nothing when it has some.
std::string EmptyNote(const ZonePlan& plan, double thickness, std::string_view separator,
                      Language language) {
    if (plan.Refusal) return RefusalNote(*plan.Refusal, language);
    if (AnyBand(plan)) return {};
    return NoBandNote(plan, thickness, separator, language);
}

void DrawScale(Surface& surface, const CoverageChartLayout& layout, const Rect& area,
               double thickness, const FontMetrics& font, std::string_view separator,
               Language language) {
    const int64_t half = TextHeight(font) / 2;
    const int64_t charWidth = CharWidth(font);
    const int64_t gridRight = area.right - kMargin;
    for (const double depth : Ticks(layout, thickness, font)) {
        const int64_t y = layout.DepthY(depth);
        if (gridRight > layout.barsLeft) {
            // Dotted, their gaps white: the lines under the bars.
            surface.SetBrush(kWhite);
            surface.SetPen({kSilver, PenStyle::Dot});
            surface.MoveTo(layout.stripRight + 1, y);
            surface.LineTo(gridRight, y);
        }
        surface.SetPen({kBlack, PenStyle::Solid});
        surface.MoveTo(layout.stripLeft - 1 - kTickLength, y);
        surface.LineTo(layout.stripLeft - 1, y);
        const std::string label = DepthLabel(depth, separator, language);
        surface.SetBrush(kWhite);
        surface.TextOut(layout.stripLeft - 1 - kTickLength - 2 - CharCount(label) * charWidth,
                        y - half, label);
    }
}

void DrawStrip(Surface& surface, const CoverageChartLayout& layout, const Rect& area,
               const ZonePlan& plan, double thickness) {
    const int64_t top = layout.plateTop;
    const int64_t bottom = layout.DepthY(thickness);
    surface.SetBrush(kPlateColor);
    surface.FillRect({layout.stripLeft, top, layout.stripRight, bottom});
    for (const DepthRange& range : HatchedDepths(plan, thickness)) {
        const int64_t from = layout.DepthY(range.From);
        const int64_t to = std::max(layout.DepthY(range.To), from + 1);
        Hatch(surface, {layout.stripLeft, from, layout.stripRight, to}, area);
    }
    // The outline stands just outside the plate's pixels.
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(layout.stripLeft - 1, top - 1);
    surface.LineTo(layout.stripRight, top - 1);
    surface.LineTo(layout.stripRight, bottom);
    surface.LineTo(layout.stripLeft - 1, bottom);
    surface.LineTo(layout.stripLeft - 1, top - 1);
}

void DrawBars(Surface& surface, const CoverageChartLayout& layout, const Rect& area,
              const ZonePlan& plan, const FontMetrics& font) {
    const int64_t charWidth = CharWidth(font);
    for (std::size_t i = 0; i < plan.Zones.size(); ++i) {
        const PlanZone& zone = plan.Zones[i];
        const int64_t left = layout.barsLeft + static_cast<int64_t>(i) * layout.columnStep;
        const std::string number = std::to_string(zone.Number);
        const int64_t numberWidth = static_cast<int64_t>(number.size()) * charWidth;
        // Numbers of columns narrower than themselves would run together.
        if (numberWidth <= layout.columnStep) {
            surface.SetBrush(kWhite);
            surface.TextOut(left + (layout.barWidth - numberWidth) / 2, area.top + kMargin, number);
        }
        if (!zone.Band) continue;
        const int64_t from = layout.DepthY(zone.Band->From);
        const int64_t to = std::max(layout.DepthY(zone.Band->To), from + 1);
        surface.SetPen({kBarOutline, PenStyle::Solid});
        surface.SetBrush(kCoverageBarColor);
        surface.Rectangle(left, from, left + layout.barWidth, to);
    }
}

}  // namespace

int64_t CoverageChartLayout::DepthY(double depth) const {
    // Depths within the plate are not negative, so this rounds to nearest.
    return Offset(plateTop, depth * pixelsPerMm + 0.5).value_or(plateTop);
}

CoverageChartLayout LayoutCoverageChart(const Rect& area, const FontMetrics& font, double thickness,
                                        std::size_t zones, std::string_view decimalSeparator,
                                        Language language) {
    CoverageChartLayout layout;
    const int64_t textHeight = TextHeight(font);
    const int64_t row = RowHeight(font);
    // A row of zone numbers above the plate and a legend below it; half a
    // text's height each way for the labels at depth 0 and at the bottom.
    layout.plateTop = area.top + kMargin + row + textHeight / 2;
    const int64_t plateBottom = area.bottom - kMargin - row - textHeight / 2;
    if (plateBottom > layout.plateTop && std::isfinite(thickness) && thickness > 0) {
        layout.pixelsPerMm = static_cast<double>(plateBottom - layout.plateTop) / thickness;
        layout.tickStepMm = TickStep(layout.pixelsPerMm, TickGap(font));
    }
    int64_t labelChars = 1;
    for (const double depth : Ticks(layout, thickness, font))
        labelChars = std::max(labelChars, CharCount(DepthLabel(depth, decimalSeparator, language)));
    layout.stripLeft = area.left + kMargin + labelChars * CharWidth(font) + 2 + kTickLength + 1;
    layout.stripRight = layout.stripLeft + kStripWidth;
    layout.barsLeft = layout.stripRight + kBarsGap;
    const int64_t room = area.right - kMargin - layout.barsLeft;
    const int64_t count = std::max<int64_t>(1, static_cast<int64_t>(zones));
    layout.columnStep = std::clamp<int64_t>(room / count, 1, kWidestColumn);
    layout.barWidth = std::max<int64_t>(1, layout.columnStep * 2 / 3);
    return layout;
}

void DrawCoverageChart(Surface& surface, const Rect& area, const ZonePlan& plan, double thickness,
                       std::string_view decimalSeparator, Language language) {
    const ChartTexts& texts = TextsIn(language);
    const FontMetrics font = surface.Font();
    const CoverageChartLayout layout =
        LayoutCoverageChart(area, font, thickness, plan.Zones.size(), decimalSeparator, language);
    surface.SetBrush(kWhite);
    surface.FillRect(area);
    const std::string note = EmptyNote(plan, thickness, decimalSeparator, language);
    const int64_t noteX = layout.ToScale() ? layout.barsLeft : area.left + kMargin;
    if (layout.ToScale()) {
        surface.SetBrush(kWhite);
        surface.TextOut(
            layout.stripLeft - 1 - kTickLength - 2 - CharCount(texts.millimetres) * CharWidth(font),
            area.top + kMargin, texts.millimetres);
        DrawScale(surface, layout, area, thickness, font, decimalSeparator, language);
        DrawStrip(surface, layout, area, plan, thickness);
        if (note.empty()) DrawBars(surface, layout, area, plan, font);
        if (!HatchedDepths(plan, thickness).empty()) {
            surface.SetBrush(kWhite);
            surface.TextOut(area.left + kMargin, area.bottom - kMargin - TextHeight(font),
                            texts.legend);
        }
    }
    if (!note.empty()) {
        surface.SetBrush(kWhite);
        surface.TextOut(noteX, layout.ToScale() ? layout.plateTop : area.top + kMargin, note);
    }
}

}  // namespace tandem
