#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "DrawScheme.h"
#include "TestRowName.h"
#include "design/DesignParameters.h"
#include "design/DesignTexts.h"
#include "font/SheetFont.h"
#include "output/raster/ReferenceLine.h"
#include "raster/RasterSurface.h"
#include "vector/VectorSurface.h"

namespace tandem {
namespace {

constexpr QRgb kW = 0xffffffff;
constexpr QRgb kK = 0xff000000;

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Draws with `draw(surface, redraw)` on two blank images, `redraws` times
// over, each operation at once on one and as a batch on the other: whether
// every batch left the pixels the single operations painted.
template <typename Draw>
testing::AssertionResult BatchesPaintAsSingleOperations(int width, int height, Draw&& draw,
                                                        int redraws) {
    QImage single = Blank(width, height);
    QImage batched = Blank(width, height);
    RasterSurface one(single);
    RasterSurface many(batched);
    for (int redraw = 0; redraw < redraws; ++redraw) {
        draw(one, redraw);
        {
            const RasterSurface::Batch batch(many);
            draw(many, redraw);
        }
        if (batched != single) return testing::AssertionFailure() << "redraw " << redraw;
    }
    return testing::AssertionSuccess();
}

TEST(RasterSurface, LinesLeaveTheirEndPointUnpainted) {
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(1, 1);
    surface.LineTo(5, 1);
    surface.LineTo(5, 4);  // continues from the unpainted end
    EXPECT_EQ(image.pixel(0, 1), kW);
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(image.pixel(x, 1), kK) << x;
    EXPECT_EQ(image.pixel(6, 1), kW);
    EXPECT_EQ(image.pixel(5, 3), kK);
    EXPECT_EQ(image.pixel(5, 4), kW);
}

TEST(RasterSurface, RectangleExcludesItsRightAndBottomEdges) {
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetPen({kRed, PenStyle::Solid});
    surface.SetBrush(kBlue);
    surface.Rectangle(2, 2, 6, 6);
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(6, 6), kW);
    EXPECT_EQ(image.pixel(6, 3), kW);
}

TEST(RasterSurface, BrokenPensPaintTheirGapsInTheBrushColour) {
    QImage image = Blank(40, 3);
    image.fill(qRgb(0, 255, 255));
    RasterSurface surface(image);
    surface.SetBrush(kWhite);
    surface.SetPen({kBlack, PenStyle::Dot});
    surface.MoveTo(0, 1);
    surface.LineTo(40, 1);
    int ink = 0;
    int gap = 0;
    for (int x = 0; x < 40; ++x) {
        ink += image.pixel(x, 1) == kK;
        gap += image.pixel(x, 1) == kW;
    }
    EXPECT_GT(ink, 10);
    EXPECT_GT(gap, 10);
    EXPECT_EQ(ink + gap, 40);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 255));
}

TEST(RasterSurface, NothingIsPaintedOutsideTheClipRectangle) {
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetClipRect({2, 2, 8, 8});
    surface.SetBrush(kBlack);
    surface.FillRect({-1000000000000LL, -5, 1000000000000LL, 100});
    EXPECT_EQ(image.pixel(1, 5), kW);
    EXPECT_EQ(image.pixel(8, 5), kW);
    EXPECT_EQ(image.pixel(5, 1), kW);
    EXPECT_EQ(image.pixel(2, 2), kK);
    EXPECT_EQ(image.pixel(7, 7), kK);
    surface.SetBrush(kWhite);
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(0, 0);
    surface.LineTo(20, 0);
    EXPECT_EQ(image.pixel(5, 0), kW);
}

TEST(RasterSurface, FarLinesKeepTheirDirection) {
    QImage image = Blank(50, 50);
    RasterSurface surface(image);
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(0, 10);
    surface.LineTo(4'000'000'000'000'000'000LL, 10);
    surface.MoveTo(0, 0);
    surface.LineTo(1'000'000'000'000'000'000LL, 1'000'000'000'000'000'000LL);
    surface.MoveTo(-3'000'000'000'000'000'000LL, -3'000'000'000'000'000'000LL);
    surface.LineTo(49, 30);  // from far up-left, ends inside: end unpainted
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(image.pixel(x, 10), kK) << x;
        EXPECT_EQ(image.pixel(x, x), kK) << x;
    }
    EXPECT_EQ(image.pixel(49, 30), kW);
}

TEST(RasterSurface, ClippedLinesPaintExactlyTheirOwnPixelsInsideTheClip) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int64_t> coordinate(-25, 35);
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dot, PenStyle::DashDot};
    for (int n = 0; n < 3000; ++n) {
        const int64_t x0 = coordinate(random), y0 = coordinate(random);
        const int64_t x1 = coordinate(random), y1 = coordinate(random);
        const PenStyle style = styles[n % 3];
        QImage image = Blank(12, 12);
        RasterSurface surface(image);
        surface.SetClipRect({2, 3, 9, 11});
        surface.SetPen({kBlack, style});
        surface.SetBrush(kRed);
        surface.MoveTo(x0, y0);
        surface.LineTo(x1, y1);
        QImage expected = Blank(12, 12);
        ForEachReferencePixel(x0, y0, x1, y1, style, [&](int64_t x, int64_t y, bool on) {
            if (x >= 2 && x < 9 && y >= 3 && y < 11) {
                expected.setPixel(static_cast<int>(x), static_cast<int>(y),
                                  on ? kK : qRgb(255, 0, 0));
            }
        });
        ASSERT_EQ(image, expected) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

TEST(RasterSurface, LinesWhoseClippedPartIsShortPaintNothingMore) {
    // A one-pixel area: the sheet's lines used to write past the image.
    QImage one = Blank(1, 1);
    RasterSurface tiny(one);
    DesignTexts design;
    DrawScheme(tiny, design, ".", Language::Russian);
    // From outside the corner to it: the end point stays unpainted, and so
    // does everything off the line.
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(-3, -2);
    surface.LineTo(0, 0);
    EXPECT_EQ(image, Blank(10, 10));
}

TEST(RasterSurface, FarLinesAreClippedExactly) {
    constexpr int64_t kFar = 4'000'000'000'000'000'000LL;
    QImage image = Blank(50, 50);
    RasterSurface surface(image);
    surface.SetClipRect({0, 0, 40, 50});
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(5, -kFar);  // along an axis, both ends far beyond 1e16
    surface.LineTo(5, kFar);
    surface.MoveTo(kFar, 45);
    surface.LineTo(-kFar, 45);
    // Halfway between 7 and 8 at x = -4e18 + 4e18: the half goes to the start.
    surface.MoveTo(-kFar, 7);
    surface.LineTo(kFar, 8);
    // One pixel down for every three across, from the origin, however far.
    surface.MoveTo(0, 20);
    surface.LineTo(3 * (kFar / 2), 20 + kFar / 2);
    for (int y = 0; y < 50; ++y) EXPECT_EQ(image.pixel(5, y), kK) << y;
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(image.pixel(x, 45), x < 40 ? kK : kW) << x;
        if (x == 5) continue;
        EXPECT_EQ(image.pixel(x, 7), x == 0 ? kK : kW) << x;
        EXPECT_EQ(image.pixel(x, 8), x > 0 && x < 40 ? kK : kW) << x;
        for (int y = 20; y < 40; ++y) {
            const bool onLine = x < 40 && y == 20 + (2 * x + 2) / 6;
            EXPECT_EQ(image.pixel(x, y), onLine ? kK : kW) << x << "," << y;
        }
    }
}

TEST(RasterSurface, ExtremeRectanglesAndTextsStayInside) {
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetBrush(kBlack);
    surface.FillRect({INT64_MAX - 5, 2, INT64_MAX, 4});
    surface.FillRect({3'000'000'000'000'000'000LL, INT64_MIN, INT64_MAX, INT64_MAX});
    surface.Rectangle(INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX);
    surface.TextOut(INT64_MAX - 1, 0, "far right");
    surface.TextOut(INT64_MIN, INT64_MIN, "far up-left");
    surface.TextOut(-3'000'000'000'000'000'000LL, 2, "far left");
    EXPECT_EQ(image.pixel(5, 5), kK);  // the rectangle covers it all, outline outside
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
}

// A text cut by the clip rectangle shows the same pixels as the whole text
// would there.
TEST(RasterSurface, ATextCutByTheClipShowsItsOwnPixels) {
    const std::string text = "Обозначение WWWWWWWWWW";
    QImage whole = Blank(300, 40);
    RasterSurface wholeSurface(whole);
    wholeSurface.TextOut(10, 10, text);
    QImage cut = Blank(300, 40);
    RasterSurface cutSurface(cut);
    cutSurface.SetClipRect({40, 14, 90, 40});
    cutSurface.TextOut(10, 10, text);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool inside = x >= 40 && x < 90 && y >= 14;
            ASSERT_EQ(cut.pixel(x, y), inside ? whole.pixel(x, y) : kW) << x << "," << y;
        }
    }
    // Both the cut part and the whole text come back from the cache alike.
    cutSurface.SetClipRect({0, 0, 300, 40});
    cutSurface.TextOut(10, 10, text);
    EXPECT_EQ(cut, whole);
}

using Typed = std::vector<std::pair<NumericField, const char*>>;

// Each field typed, under the field's name.
void PrintTyped(RowPrinter& printer, const Typed& typed) {
    for (const auto& [field, text] : typed) printer.Input(FieldInfo(field).name, text);
}

struct BatchRow {
    const char* what;
    Typed typed;
    int width;
    int height;
};

void PrintTo(const BatchRow& row, std::ostream* os) {
    RowPrinter printer(os, row.what);
    PrintTyped(printer, row.typed);
    printer.Input("width", row.width).Input("height", row.height);
}

class BatchedSheet : public testing::TestWithParam<BatchRow> {};

// A batch writes the background and the grid in one pass where that is the
// faster, and fills and crosses them line by line where it is not (a large
// area crossed by few lines): either way the pixels are those of drawing each
// operation at once.
TEST_P(BatchedSheet, PaintsWhatSingleOperationsPaint) {
    const BatchRow& row = GetParam();
    DesignTexts design;
    for (const auto& [field, text] : row.typed) design.Type(field, text);
    design.SetNaplavka(true);
    QImage single = Blank(row.width, row.height);
    QImage batched = Blank(row.width, row.height);
    RasterSurface one(single);
    RasterSurface many(batched);
    const Rect clip{3, 2, row.width - 10, row.height - 20};
    one.SetClipRect(clip);
    many.SetClipRect(clip);
    DrawScheme(one, design, ".", Language::Russian);
    {
        const RasterSurface::Batch batch(many);
        DrawScheme(many, design, ".", Language::Russian);
    }
    EXPECT_TRUE(batched == single);
}

INSTANTIATE_TEST_SUITE_P(
    RasterSurface, BatchedSheet,
    testing::Values(
        BatchRow{"default", {}, 600, 300},
        BatchRow{
            "densest grid", {{NumericField::Scale, "500"}, {NumericField::Net, "1"}}, 600, 300},
        BatchRow{"past the cap both ways",
                 {{NumericField::Angle1, "89"}, {NumericField::Angle2, "-89"}},
                 600,
                 300},
        BatchRow{"no grid", {{NumericField::Net, "-3"}, {NumericField::L, "0"}}, 600, 300},
        // Past ten million pixels the default grid's few lines are drawn one
        // by one, the densest grid's many still in one pass.
        BatchRow{"default on a large area", {}, 4000, 2600},
        BatchRow{"densest grid on a large area",
                 {{NumericField::Scale, "500"}, {NumericField::Net, "1"}},
                 4000,
                 2600}),
    RowNameFromWhat{});

// Fills and solid lines along both axes, in any order, part way across or
// past the clip, the vertical lines drawn after horizontal ones among them:
// a batch holds them back and still paints what each operation paints.
TEST(RasterSurface, HeldFillsAndAxisLinesPaintInTheirOrder) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    const Color colors[] = {kWhite, kAqua, kBlack, kRed, kBlue};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        const auto any = [&](int from, int to) {
            return std::uniform_int_distribution<int>(from, to)(random);
        };
        const Rect clip{any(-2, 5), any(-2, 5), any(30, 45), any(20, 35)};
        const auto draw = [&](RasterSurface& surface, int) {
            std::mt19937 steps(seed * 7919);
            const auto pick = [&](int from, int to) {
                return std::uniform_int_distribution<int>(from, to)(steps);
            };
            surface.SetClipRect(clip);
            for (int k = 0; k < 30; ++k) {
                const Color color = colors[pick(0, 4)];
                const int a = pick(-5, 45);
                const int b = pick(-5, 45);
                const int across = pick(-3, 33);
                switch (pick(0, 5)) {
                    case 0:
                        surface.SetBrush(color);
                        surface.FillRect({a, across, b, pick(-3, 33)});
                        break;
                    case 1:
                    case 2:
                        surface.SetPen({color, PenStyle::Solid});
                        surface.MoveTo(a, across);
                        surface.LineTo(b, across);
                        break;
                    case 3:
                    case 4:
                        surface.SetPen({color, PenStyle::Solid});
                        surface.MoveTo(across, a);
                        surface.LineTo(across, b);
                        break;
                    default:
                        surface.SetPen({color, PenStyle::Dot});
                        surface.MoveTo(a, across);
                        surface.LineTo(b, pick(-3, 33));
                        break;
                }
            }
        };
        ASSERT_TRUE(BatchesPaintAsSingleOperations(kWidth, kHeight, draw, 1)) << "seed " << seed;
    }
}

struct KeptRow {
    const char* what;
    Typed typed;
    // What is done to the image from outside before the redraw.
    void (*touch)(QImage&);
};

void Untouched(QImage&) {}

// The window redraws on the image it keeps, and a batch writes of the
// background only what the batch before drew over it, where the image is
// as that batch left it: whatever else changed it, each redraw leaves the
// pixels drawing each operation at once leaves.
TEST(RasterSurface, RedrawsOnTheImageItKeeps) {
    // Where nothing but the background lies on the default sheet.
    const auto mark = [](QImage& image) { image.setPixel(930, 120, qRgb(1, 2, 3)); };
    const KeptRow steps[] = {
        {"first", {}, Untouched},
        {"again", {}, Untouched},
        {"a field changed",
         {{NumericField::Angle1, "60"}, {NumericField::PEPSize1, "12"}},
         Untouched},
        {"back", {}, Untouched},
        {"a pixel set", {}, mark},
        {"painted on",
         {},
         [](QImage& image) {
             QPainter painter(&image);
             painter.fillRect(100, 100, 600, 150, Qt::red);
         }},
        {"filled", {}, [](QImage& image) { image.fill(Qt::black); }},
        {"a copy marked",
         {},
         [](QImage& image) {
             QImage copy = image;
             copy.setPixel(930, 120, qRgb(1, 2, 3));
         }},
        {"replaced by a marked copy",
         {},
         [](QImage& image) {
             QImage copy = image.copy();
             copy.setPixel(930, 120, qRgb(1, 2, 3));
             image = copy;
         }},
        {"another grid", {{NumericField::Scale, "500"}, {NumericField::Net, "1"}}, Untouched},
        {"the grid back", {}, Untouched},
    };
    QImage image = Blank(972, 363);
    RasterSurface surface(image);
    for (const KeptRow& step : steps) {
        SCOPED_TRACE(step.what);
        DesignTexts design;
        for (const auto& [field, text] : step.typed) design.Type(field, text);
        step.touch(image);
        QImage expected = image.copy();
        {
            RasterSurface fresh(expected);
            DrawScheme(fresh, design, ".", Language::Russian);
        }
        {
            const RasterSurface::Batch batch(surface);
            DrawScheme(surface, design, ".", Language::Russian);
        }
        ASSERT_TRUE(image == expected);
    }
}

// A painter open on the image writes its pixels without moving the image's
// key on: while one is open, no batch takes the image for what the last
// batch left.
TEST(RasterSurface, RedrawsWholeUnderAnOpenPainter) {
    QImage image = Blank(972, 363);
    RasterSurface surface(image);
    DesignTexts design;
    const auto redraw = [&] {
        const RasterSurface::Batch batch(surface);
        DrawScheme(surface, design, ".", Language::Russian);
    };
    redraw();
    QPainter painter(&image);
    redraw();
    // Where nothing but the background lies on the default sheet.
    painter.fillRect(930, 120, 1, 1, QColor(1, 2, 3));
    QImage expected = image.copy();
    {
        RasterSurface fresh(expected);
        DrawScheme(fresh, design, ".", Language::Russian);
    }
    redraw();
    EXPECT_TRUE(image == expected);
}

// A line in the same box as one of the batch before, but not the same
// line, is no reason to leave that one's pixels.
TEST(RasterSurface, MendsUnderEachOfTwoDiagonals) {
    const auto draw = [](RasterSurface& surface, int redraw) {
        surface.SetBrush(kWhite);
        surface.FillRect({0, 0, 30, 20});
        surface.SetPen({kBlack, PenStyle::Solid});
        // Both paint from row 2 to row 16 of columns 2 to 26.
        surface.MoveTo(2, redraw % 2 == 0 ? 2 : 16);
        surface.LineTo(27, redraw % 2 == 0 ? 17 : 1);
    };
    EXPECT_TRUE(BatchesPaintAsSingleOperations(30, 20, draw, 3));
}

struct HeldRow {
    const char* what;
    int width;
    int height;
    int points;
};

void PrintTo(const HeldRow& row, std::ostream* os) {
    RowPrinter(os, row.what)
        .Input("width", row.width)
        .Input("height", row.height)
        .Input("points", row.points);
}

class HeldTexts : public testing::TestWithParam<HeldRow> {};

// Texts, rectangles and broken lines among fills and axis lines: a batch
// holds them all and writes neither the background nor a large text where
// a text or fill held after it will cover it, nor, on the background the
// batch before left, more of it than that batch drew over; and still paints
// what each operation paints at once.
TEST_P(HeldTexts, PaintInTheirOrder) {
    const int kWidth = GetParam().width;
    const int kHeight = GetParam().height;
    SheetFont font;
    font.size = GetParam().points;
    font.height = HeightForPointSize(font.size);
    const Color colors[] = {kWhite, kAqua, kBlack, kRed, kBlue};
    const char* const texts[] = {"a", "ПЭП 1", "Сетка 5 мм", "WWWWWWWWWWWWWWWW"};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        const auto any = [&](int from, int to) {
            return std::uniform_int_distribution<int>(from, to)(random);
        };
        const Rect clip{any(-2, 5), any(-2, 5), any(kWidth - 20, kWidth + 5),
                        any(kHeight - 10, kHeight + 5)};
        // The same background each time; the second redraw draws other
        // things over it, the third and fourth the first's again.
        const auto draw = [&](RasterSurface& surface, int redraw) {
            std::mt19937 steps(seed * 7919 + (redraw == 1 ? 1 : 0));
            const auto pick = [&](int from, int to) {
                return std::uniform_int_distribution<int>(from, to)(steps);
            };
            surface.SetFont(font);
            surface.SetClipRect(clip);
            surface.SetBrush(kWhite);
            surface.FillRect({0, 0, kWidth, kHeight});
            for (int k = 0; k < 30; ++k) {
                const Color color = colors[pick(0, 4)];
                const int a = pick(-10, kWidth + 10);
                const int b = pick(-10, kHeight + 10);
                switch (pick(0, 5)) {
                    case 0:
                        surface.SetBrush(color);
                        surface.FillRect({a, b, pick(-10, kWidth + 10), pick(-10, kHeight + 10)});
                        break;
                    case 1:
                        surface.SetPen({color, PenStyle::Solid});
                        surface.MoveTo(a, b);
                        surface.LineTo(pick(0, 1) ? a : pick(-10, kWidth + 10),
                                       pick(-10, kHeight + 10));
                        break;
                    case 2:
                        surface.SetPen({color, pick(0, 1) ? PenStyle::Dot : PenStyle::DashDot});
                        surface.MoveTo(a, b);
                        surface.LineTo(pick(-10, kWidth + 10), pick(-10, kHeight + 10));
                        break;
                    case 3:
                        surface.SetPen({color, PenStyle::Solid});
                        surface.SetBrush(colors[pick(0, 4)]);
                        surface.Rectangle(a, b, pick(-10, kWidth + 10), pick(-10, kHeight + 10));
                        break;
                    default:
                        surface.SetBrush(color);
                        surface.TextOut(a - kWidth / 3, b - kHeight / 6, texts[pick(0, 3)]);
                        break;
                }
            }
        };
        // The later batches show the texts kept by the first.
        ASSERT_TRUE(BatchesPaintAsSingleOperations(kWidth, kHeight, draw, 4)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(RasterSurface, HeldTexts,
                         testing::Values(HeldRow{"small texts", 120, 60, 8},
                                         // Cells over the large size, kept or not.
                                         HeldRow{"large texts", 400, 240, 40}),
                         RowNameFromWhat{});

struct QPainterRow {
    const char* what;
    Typed typed;
};

void PrintTo(const QPainterRow& row, std::ostream* os) {
    RowPrinter printer(os, row.what);
    PrintTyped(printer, row.typed);
}

class SheetAgainstQPainter : public testing::TestWithParam<QPainterRow> {};

// The sheet on the raster surface is the sheet QPainter draws through the
// same routine, texts and all, but for a few pixels of the sloped and broken
// lines, which the raster surface steps as Bresenham does.
TEST_P(SheetAgainstQPainter, DiffersInFewPixels) {
    DesignTexts design;
    for (const auto& [field, text] : GetParam().typed) design.Type(field, text);
    QImage raster = Blank(972, 363);
    {
        RasterSurface surface(raster);
        const RasterSurface::Batch batch(surface);
        DrawScheme(surface, design, ".", Language::Russian);
    }
    QImage painted = Blank(972, 363);
    {
        QPainter painter(&painted);
        VectorSurface surface(painter, 972, 363, TextCharacters::Any);
        DrawScheme(surface, design, ".", Language::Russian);
    }
    int differ = 0;
    for (int y = 0; y < 363; ++y) {
        for (int x = 0; x < 972; ++x) differ += raster.pixel(x, y) != painted.pixel(x, y);
    }
    EXPECT_LE(differ, 972 * 363 * 7 / 1000);
}

INSTANTIATE_TEST_SUITE_P(
    RasterSurface, SheetAgainstQPainter,
    testing::Values(QPainterRow{"default", {}},
                    QPainterRow{"densest grid",
                                {{NumericField::Scale, "500"}, {NumericField::Net, "1"}}},
                    QPainterRow{"both at the cap",
                                {{NumericField::Angle1, "89"}, {NumericField::Angle2, "89"}}}),
    RowNameFromWhat{});

// A large text's piece is kept once a later redraw shows it again, within
// the bound; with no room left a text goes straight onto the image. Either
// way it shows the pixels it shows drawn afresh.
TEST(RasterSurface, LargeTextsShowTheSamePixelsKeptOrNot) {
    SheetFont font;
    font.size = 300;
    font.height = HeightForPointSize(300);
    const auto fresh = [&](const std::string& text) {
        QImage image = Blank(972, 363);
        RasterSurface surface(image);
        surface.SetFont(font);
        surface.TextOut(-20, -30, text);
        return image;
    };
    QImage image = Blank(972, 363);
    RasterSurface surface(image);
    surface.SetFont(font);
    const auto twice = [&](const std::string& text) {
        for (int redraw = 0; redraw < 2; ++redraw) {
            const RasterSurface::Batch batch(surface);
            surface.TextOut(-20, -30, text);
        }
    };
    // Each covers the whole image: two pieces of 1.4 MB fit, a third does not.
    twice("Ширина");
    twice("изображения");
    EXPECT_GE(surface.CachedBytes(), std::size_t{2} * 972 * 363 * 4);
    twice("Сетка");
    EXPECT_EQ(image, fresh("Сетка"));
    EXPECT_LE(surface.CachedBytes(), std::size_t{6} << 20);
    surface.TextOut(-20, -30, "Ширина");
    EXPECT_EQ(image, fresh("Ширина"));
}

// Texts cost what shows of them, and the cells and glyphs kept stay within
// a few MB however many different texts a 300-point font writes.
TEST(RasterSurface, TextCellsAreBoundedInBytes) {
    QImage image = Blank(972, 363);
    RasterSurface surface(image);
    SheetFont font;
    font.size = 300;
    font.height = HeightForPointSize(300);
    surface.SetFont(font);
    surface.TextOut(-100000, 10, "далеко слева");
    surface.TextOut(10, 5000, "далеко внизу");
    EXPECT_EQ(surface.CachedBytes(), 0u);
    EXPECT_EQ(image, Blank(972, 363));
    std::size_t most = 0;
    for (int i = 0; i < 10000; ++i) {
        surface.TextOut(i % 900, 330 + i % 30, "Обозначение " + std::to_string(i));
        most = std::max(most, surface.CachedBytes());
    }
    EXPECT_LE(most, std::size_t{6} << 20);
}

// Controls, malformed bytes and characters of other scripts in a
// designation come in runs no face holds, or in a face that stands in.
TEST(RasterSurface, TextsOfAnyCharacters) {
    QImage image = Blank(300, 30);
    RasterSurface surface(image);
    surface.TextOut(2, 2,
                    std::string("a\x06\x1f\xff\xc0"
                                "b \u65e5\u672c \u2116 \u221e"));
    int dark = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 300; ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 10);
}

TEST(RasterSurface, DefaultSheetPixels) {
    QImage image = Blank(972, 363);
    image.fill(Qt::black);
    RasterSurface surface(image);
    DesignTexts design;
    DrawScheme(surface, design, ".", Language::Russian);
    EXPECT_EQ(image.pixel(930, 120), kW);                 // background
    EXPECT_EQ(image.pixel(505, 120), qRgb(0, 255, 255));  // a vertical grid line
    EXPECT_EQ(image.pixel(930, 162), qRgb(0, 255, 255));  // a horizontal one
    EXPECT_EQ(image.pixel(930, 181), kK);                 // top surface
    EXPECT_EQ(image.pixel(930, 297), kK);                 // bottom surface
    EXPECT_EQ(image.pixel(0, 100), kK);                   // frame, left side
    EXPECT_EQ(image.pixel(971, 100), kW);                 // its right side is outside
    EXPECT_EQ(image.pixel(583, 100), kK);                 // housing's right side
    EXPECT_EQ(image.pixel(484, 181), qRgb(255, 0, 0));    // exit mark: red outline,
    EXPECT_EQ(image.pixel(486, 181), kW);                 // white inside
    // Some text was written in the legend's cells.
    int dark = 0;
    for (int x = 648; x < 760; ++x) dark += qGray(image.pixel(x, 308)) < 128;
    EXPECT_GT(dark, 5);
}

}  // namespace
}  // namespace tandem
