// How long one redraw of the sheet takes on the raster surface, against the
// floor of filling the image. Every keystroke pays for one: with the text
// cells warm from the redraw before, and once cold (the first paint, and
// after a change of font); and so does an open zone plan.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "DesignTexts.h"
#include "DrawSheet.h"
#include "FontSubstitutes.h"
#include "RasterSurface.h"
#include "ZonePlan.h"

namespace tandem {
namespace {

void BM_FillOnly(benchmark::State& state) {
    QImage image(972, 363, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillOnly);

SheetFont FontOf(int points) {
    SheetFont font;
    font.size = points;
    font.height = HeightForPointSize(points);
    return font;
}

// One redraw as the window makes it.
void Draw(RasterSurface& surface, DesignTexts& design) {
    const RasterSurface::Batch batch(surface);
    DrawSheet(surface, design, {}, ".");
}

// The window keeps its surface from one redraw to the next; so does this.
void Redraw(benchmark::State& state, DesignTexts& design, const SheetFont& font = {}) {
    QImage image(972, 363, QImage::Format_RGB32);
    RasterSurface surface(image);
    surface.SetFont(font);
    for (auto _ : state) {
        Draw(surface, design);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Each redraw on a surface of its own: every text rendered afresh.
void ColdRedraw(benchmark::State& state, DesignTexts& design, const SheetFont& font = {}) {
    QImage image(972, 363, QImage::Format_RGB32);
    for (auto _ : state) {
        RasterSurface surface(image);
        surface.SetFont(font);
        Draw(surface, design);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RedrawDefault(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design);
}
BENCHMARK(BM_RedrawDefault);

void BM_RedrawDefaultCold(benchmark::State& state) {
    DesignTexts design;
    ColdRedraw(state, design);
}
BENCHMARK(BM_RedrawDefaultCold);

void BM_RedrawDensest(benchmark::State& state) {
    DesignTexts design;
    design.Type(NumericField::Scale, "500");
    design.Type(NumericField::Net, "1");
    Redraw(state, design);
}
BENCHMARK(BM_RedrawDensest);

void BM_RedrawCap(benchmark::State& state) {
    DesignTexts design;
    design.Type(NumericField::Angle1, "89");
    design.Type(NumericField::Angle2, "89");
    Redraw(state, design);
}
BENCHMARK(BM_RedrawCap);

void BM_RedrawFont72(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, FontOf(72));
}
BENCHMARK(BM_RedrawFont72);

void BM_RedrawFont72Cold(benchmark::State& state) {
    DesignTexts design;
    ColdRedraw(state, design, FontOf(72));
}
BENCHMARK(BM_RedrawFont72Cold);

void BM_RedrawFont300(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, FontOf(300));
}
BENCHMARK(BM_RedrawFont300);

void BM_RedrawFont300Cold(benchmark::State& state) {
    DesignTexts design;
    ColdRedraw(state, design, FontOf(300));
}
BENCHMARK(BM_RedrawFont300Cold);

// The longest designation a project holds, in a large font: it runs some
// 40,000 pixels past the sheet's edge, and costs only what shows of it.
void BM_RedrawLongDesignation(benchmark::State& state) {
    DesignTexts design;
    design.SetPEPName(std::string(2047, 'W'));
    Redraw(state, design, FontOf(20));
}
BENCHMARK(BM_RedrawLongDesignation);

// The automatic plan of a 60 mm plate, worked out again on every change while
// its page is open: it must cost no more than ten fills.
void BM_AutomaticPlan(benchmark::State& state) {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    PlanInputs inputs;
    inputs.Kind = PlanKind::Automatic;
    inputs.Overlap = 2;
    for (auto _ : state) benchmark::DoNotOptimize(ComputeZonePlan(design, inputs));
}
BENCHMARK(BM_AutomaticPlan);

}  // namespace
}  // namespace tandem

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tandem::InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
