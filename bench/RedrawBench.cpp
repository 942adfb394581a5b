// How long one redraw of the sheet takes on the raster surface, against the
// floor of filling the image. Every keystroke pays for one: with the text
// cells warm from the redraw before and the image as it left it (the same
// sheet again, as a repaint draws it, or a field changed, as a key), and
// once cold (the first paint, and after a change of font). Larger areas are
// drawn as the window draws them (background and grid in one pass where
// that is the faster) and with every operation written at once, and the
// default sheet once through QPainter.

#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <new>
#include <string>

#include "DrawSheet.h"
#include "design/DesignTexts.h"
#include "raster/RasterSurface.h"
#include "vector/VectorSurface.h"

namespace tandem {
namespace {

constexpr int kWidth = 972;
constexpr int kHeight = 363;

// Pages of memory straight from the system, for one image.
struct Pages {
    void* start;
    std::size_t bytes;
};

// Every benchmark's image is made the same way, on pages of its own from
// the system, so that the floor and the redraws meet the same memory
// whichever benchmarks ran before. From malloc a large image lands where
// earlier benchmarks left room, and the fill's time moved by a quarter with
// where it landed.
QImage SheetImage(int width, int height) {
    const qsizetype stride = qsizetype{width} * qsizetype{sizeof(QRgb)};
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    QImage image(
        static_cast<uchar*>(start), width, height, stride, QImage::Format_RGB32,
        [](void* info) {
            const auto* pages = static_cast<Pages*>(info);
            munmap(pages->start, pages->bytes);
            delete pages;
        },
        new Pages{start, bytes});
    image.fill(Qt::white);
    return image;
}

void Fill(benchmark::State& state, int width, int height) {
    QImage image = SheetImage(width, height);
    for (auto _ : state) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FillOnly(benchmark::State& state) { Fill(state, kWidth, kHeight); }
BENCHMARK(BM_FillOnly);

SheetFont FontOf(int points) {
    SheetFont font;
    font.size = points;
    font.height = HeightForPointSize(points);
    return font;
}

// How the operations reach the image: as the window draws (a batch) or
// each written at once.
enum class Writing { Batched, Apart };

void Draw(RasterSurface& surface, DesignTexts& design, Writing writing) {
    switch (writing) {
        case Writing::Batched: {
            const RasterSurface::Batch batch(surface);
            DrawSheet(surface, design, {}, ".", Language::Russian);
            break;
        }
        case Writing::Apart:
            DrawSheet(surface, design, {}, ".", Language::Russian);
            break;
    }
}

// The window keeps its surface from one redraw to the next; so does this.
void Redraw(benchmark::State& state, DesignTexts& design, const SheetFont& font = {},
            int width = kWidth, int height = kHeight, Writing writing = Writing::Batched) {
    QImage image = SheetImage(width, height);
    RasterSurface surface(image);
    surface.SetFont(font);
    for (auto _ : state) {
        Draw(surface, design, writing);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Each redraw on a surface of its own: every text rendered afresh.
void ColdRedraw(benchmark::State& state, DesignTexts& design, const SheetFont& font = {}) {
    QImage image = SheetImage(kWidth, kHeight);
    for (auto _ : state) {
        RasterSurface surface(image);
        surface.SetFont(font);
        Draw(surface, design, Writing::Batched);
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

void BM_RedrawDefaultApart(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, {}, kWidth, kHeight, Writing::Apart);
}
BENCHMARK(BM_RedrawDefaultApart);

// A key typed into a field: the legend's texts of both values are kept.
void BM_RedrawEachKey(benchmark::State& state) {
    DesignTexts design;
    QImage image = SheetImage(kWidth, kHeight);
    RasterSurface surface(image);
    bool other = false;
    for (auto _ : state) {
        design.Type(NumericField::L, other ? "9" : "8");
        other = !other;
        Draw(surface, design, Writing::Batched);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawEachKey);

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

// The same sheet through QPainter, by the vector surface on the image.
void BM_RedrawQPainter(benchmark::State& state) {
    DesignTexts design;
    QImage image = SheetImage(kWidth, kHeight);
    for (auto _ : state) {
        QPainter painter(&image);
        VectorSurface surface(painter, kWidth, kHeight, TextCharacters::Any);
        DrawSheet(surface, design, {}, ".", Language::Russian);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedrawQPainter);

// Four and eight times the default area each way.
constexpr int kLargeWidth = 4 * kWidth;
constexpr int kLargeHeight = 4 * kHeight;
constexpr int kHugeWidth = 8 * kWidth;
constexpr int kHugeHeight = 8 * kHeight;

void BM_FillLarge(benchmark::State& state) { Fill(state, kLargeWidth, kLargeHeight); }
BENCHMARK(BM_FillLarge);

void BM_RedrawLarge(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, {}, kLargeWidth, kLargeHeight);
}
BENCHMARK(BM_RedrawLarge);

void BM_RedrawLargeApart(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, {}, kLargeWidth, kLargeHeight, Writing::Apart);
}
BENCHMARK(BM_RedrawLargeApart);

void BM_FillHuge(benchmark::State& state) { Fill(state, kHugeWidth, kHugeHeight); }
BENCHMARK(BM_FillHuge);

void BM_RedrawHuge(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, {}, kHugeWidth, kHugeHeight);
}
BENCHMARK(BM_RedrawHuge);

void BM_RedrawHugeApart(benchmark::State& state) {
    DesignTexts design;
    Redraw(state, design, {}, kHugeWidth, kHugeHeight, Writing::Apart);
}
BENCHMARK(BM_RedrawHugeApart);

}  // namespace
}  // namespace tandem
