// What the results window costs on each change of the design, beside the
// sheet's redraw of the same change: its results page refreshed, its zone
// plan page refreshed, and the parts of the plan page (the plan worked out,
// its coverage chart drawn on a surface of its own, as the page draws it).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <functional>

#include "DrawCoverageChart.h"
#include "common/QtDialogs.h"
#include "design/DesignTexts.h"
#include "plan/ZonePlan.h"
#include "raster/RasterSurface.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"

namespace tandem {
namespace {

// Painted: each change is painted as the window would be before the next
// key; the rows are laid out and drawn then.
enum class Painting { No, Yes };

// One field changed per iteration, between two values, as a user's key
// would change it: the spacing, unless another is named.
struct Key {
    NumericField field = NumericField::L;
    const char* one = "8";
    const char* other = "9";
};

void RefreshPanel(benchmark::State& state, bool planPage, Painting painting = Painting::No,
                  Key key = {}) {
    DesignTexts design;
    QtDialogs dialogs;
    ResultsPanel panel(
        design, dialogs, [](const std::function<void()>& handler) { handler(); }, nullptr);
    if (planPage) panel.Pages()->setCurrentWidget(panel.Plan());
    panel.show();
    // The window's first paint, before the measure.
    QApplication::processEvents();
    bool other = false;
    for (auto _ : state) {
        design.Type(key.field, other ? key.other : key.one);
        other = !other;
        panel.Refresh();
        if (painting == Painting::Yes) QApplication::processEvents();
    }
}

void BM_ResultsRefresh(benchmark::State& state) { RefreshPanel(state, false); }
BENCHMARK(BM_ResultsRefresh);

void BM_ResultsRefreshPainted(benchmark::State& state) {
    RefreshPanel(state, false, Painting::Yes);
}
BENCHMARK(BM_ResultsRefreshPainted);

void BM_PlanPageRefresh(benchmark::State& state) { RefreshPanel(state, true); }
BENCHMARK(BM_PlanPageRefresh);

// A field the plan reads: the plan worked out again, its table and chart
// shown again.
void BM_PlanPageReplanned(benchmark::State& state) {
    RefreshPanel(state, true, Painting::No, {NumericField::DHeight, "12", "13"});
}
BENCHMARK(BM_PlanPageReplanned);

// A 60 mm plate, both prisms at 36 degrees, planned automatically with an
// overlap of 2 mm.
DesignParameters ThickDesign() {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    return design;
}

PlanInputs AutomaticInputs() {
    PlanInputs inputs;
    inputs.Kind = PlanKind::Automatic;
    inputs.Overlap = 2;
    return inputs;
}

// The automatic plan of that plate, worked out again on every change while
// its page is open: it must cost no more than ten fills.
void BM_AutomaticPlan(benchmark::State& state) {
    const DesignParameters design = ThickDesign();
    const PlanInputs inputs = AutomaticInputs();
    for (auto _ : state) benchmark::DoNotOptimize(ComputeZonePlan(design, inputs));
}
BENCHMARK(BM_AutomaticPlan);

// The chart of that plan as the page draws it: a new image and surface each
// time, every text rendered afresh.
void BM_CoverageChart(benchmark::State& state) {
    const DesignParameters design = ThickDesign();
    const ZonePlan plan = ComputeZonePlan(design, AutomaticInputs());
    constexpr int kChartWidth = 300;
    constexpr int kChartHeight = 360;
    for (auto _ : state) {
        QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
        RasterSurface surface(image);
        DrawCoverageChart(surface, {0, 0, kChartWidth, kChartHeight}, plan, design.DHeight, ".",
                          Language::Russian);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CoverageChart);

}  // namespace
}  // namespace tandem
