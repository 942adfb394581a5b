/*
 * Draws on a RasterSurface laid over a small QImage and reads single pixels back from that same
 * image. Pen, brush, clip rectangle and current position are state held by the surface, so each
 * test sets what it needs before the drawing call. The early tests fix the edge rules for lines,
 * rectangles, clipping and huge coordinates; the last one draws a whole scheme and samples known
 * points.
 */
#include <gtest/gtest.h>

#include "DesignTexts.h"
#include "DrawScheme.h"
#include "RasterSurface.h"

namespace tandem {
namespace {

// Format_RGB32 pixels read back with alpha 0xff, so the constants need it too.
constexpr QRgb kW = 0xffffffff;
constexpr QRgb kK = 0xff000000;

// QImage leaves new pixels uninitialised, so the fill is needed before anything is compared.
QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(RasterSurface, LinesLeaveTheirEndPointUnpainted) {
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetPen({kBlack, PenStyle::Solid});
    surface.MoveTo(1, 1);
    surface.LineTo(5, 1);
    // The first line stops short of (5, 1); this one starts there and paints it, which is why the
    // loop below may include x = 5.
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
    // Covers columns and rows 2 to 5: the red outline takes 2 and 5, the blue fill 3 and 4.
    surface.Rectangle(2, 2, 6, 6);
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(6, 6), kW);
    EXPECT_EQ(image.pixel(6, 3), kW);
}

TEST(RasterSurface, BrokenPensPaintTheirGapsInTheBrushColour) {
    QImage image = Blank(40, 3);
    // Cyan is neither pen nor brush colour, so an untouched pixel cannot pass for a gap.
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
    // The sum proves that no pixel along the line kept the cyan.
    EXPECT_EQ(ink + gap, 40);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 255));
}

TEST(RasterSurface, NothingIsPaintedOutsideTheClipRectangle) {
    QImage image = Blank(10, 10);
    RasterSurface surface(image);
    surface.SetClipRect({2, 2, 8, 8});
    surface.SetBrush(kBlack);
    // These x values do not fit in 32 bits, so they must be clipped before any narrowing. Of the
    // clip rectangle, columns and rows 2 to 7 are painted.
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
    // Products of such coordinates overflow 64 bits, so finding where the line leaves the image
    // cannot rest on plain 64-bit multiplication.
    surface.LineTo(1'000'000'000'000'000'000LL, 1'000'000'000'000'000'000LL);
    surface.MoveTo(-3'000'000'000'000'000'000LL, -3'000'000'000'000'000'000LL);
    surface.LineTo(49, 30);  // from far up-left, ends inside: end unpainted
    for (int x = 0; x < 50; ++x) {
        EXPECT_EQ(image.pixel(x, 10), kK) << x;
        EXPECT_EQ(image.pixel(x, x), kK) << x;
    }
    EXPECT_EQ(image.pixel(49, 30), kW);
}

TEST(RasterSurface, DefaultSheetPixels) {
    QImage image = Blank(972, 363);
    // Starting from black makes the white background checks prove that the scheme painted there.
    image.fill(Qt::black);
    RasterSurface surface(image);
    DesignTexts design;
    DrawScheme(surface, design, ".");
    EXPECT_EQ(image.pixel(930, 120), kW);                 // background
    EXPECT_EQ(image.pixel(505, 120), qRgb(0, 255, 255));  // a vertical grid line
    EXPECT_EQ(image.pixel(930, 162), qRgb(0, 255, 255));  // a horizontal one
    EXPECT_EQ(image.pixel(930, 181), kK);                 // top surface
    EXPECT_EQ(image.pixel(930, 297), kK);                 // bottom surface
    EXPECT_EQ(image.pixel(0, 100), kK);                   // frame, left side
    // Column 971 is the image's last, so white here also shows that the background reaches the
    // edge.
    EXPECT_EQ(image.pixel(971, 100), kW);                 // its right side is outside
    EXPECT_EQ(image.pixel(583, 100), kK);                 // housing's right side
    EXPECT_EQ(image.pixel(484, 181), qRgb(255, 0, 0));    // exit mark: red outline,
    EXPECT_EQ(image.pixel(486, 181), kW);                 // white inside
    // Some text was written in the legend's cells.
    int dark = 0;
    // Glyph shapes vary with the fonts installed, so dark pixels are counted along one row instead
    // of comparing exact positions.
    for (int x = 648; x < 760; ++x) dark += qGray(image.pixel(x, 308)) < 128;
    EXPECT_GT(dark, 5);
}

}  // namespace
}  // namespace tandem
