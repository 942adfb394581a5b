#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestRowName.h"
#include "base/ColorValue.h"
#include "font/SheetFont.h"
#include "raster/RasterSurface.h"
#include "vector/VectorSurface.h"

namespace tandem {
namespace {

constexpr int kLeft = 3;
constexpr int kTop = 4;

// Writes one text on a white image.
using Write = std::function<void(QImage&, const SheetFont&, const std::string&)>;

void OnRasterSurface(QImage& image, const SheetFont& font, const std::string& text) {
    RasterSurface surface(image);
    surface.SetFont(font);
    surface.TextOut(kLeft, kTop, text);
}

// As the sheet is drawn through QPainter, by the vector surface on an image.
void ThroughQPainter(QImage& image, const SheetFont& font, const std::string& text) {
    QPainter painter(&image);
    VectorSurface surface(painter, image.width(), image.height(), TextCharacters::Any);
    surface.SetFont(font);
    surface.TextOut(kLeft, kTop, text);
}

// Where each character of `text` stands across the line: the centre of the
// ink it adds, weighted by how much each column changes when it is written
// after the characters before it; nothing for a character that adds no ink
// (a blank).
std::vector<std::optional<double>> InkCentres(const QString& text, const SheetFont& font,
                                              const Write& write) {
    const int width = std::abs(font.height) * static_cast<int>(text.size()) + 40;
    const int height = 2 * std::abs(font.height) + 10;
    QImage before(width, height, QImage::Format_RGB32);
    before.fill(Qt::white);
    std::vector<std::optional<double>> centres;
    for (qsizetype count = 1; count <= text.size(); ++count) {
        QImage after(width, height, QImage::Format_RGB32);
        after.fill(Qt::white);
        // Blanks after it keep the last glyph's overhang inside the text's
        // box, which the raster surface's cell does not pass.
        write(after, font, (text.left(count) + "  ").toStdString());
        double weight = 0;
        double moment = 0;
        for (int y = 0; y < height; ++y) {
            const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const int darker = std::abs(qGray(was[x]) - qGray(is[x]));
                weight += darker;
                moment += darker * (x + 0.5);
            }
        }
        centres.push_back(weight > 0 ? std::optional(moment / weight) : std::nullopt);
        before = after;
    }
    return centres;
}

struct PlacementRow {
    const char* what;
    const char* text;
    int points;
};

void PrintTo(const PlacementRow& row, std::ostream* os) {
    RowPrinter(os, row.what).Input("text", row.text).Input("points", row.points);
}

class GlyphPlacement : public testing::TestWithParam<PlacementRow> {};

// Each glyph stands where QPainter puts it, to the quarter pixel QPainter
// itself places glyphs by, so no gap inside a word differs from QPainter's.
TEST_P(GlyphPlacement, EachGlyphStandsWhereQPainterPutsIt) {
    const PlacementRow& row = GetParam();
    SheetFont font;
    font.size = row.points;
    font.height = HeightForPointSize(row.points);
    const QString text = QString::fromUtf8(row.text);
    const auto ours = InkCentres(text, font, OnRasterSurface);
    const auto painters = InkCentres(text, font, ThroughQPainter);
    ASSERT_EQ(ours.size(), painters.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const std::string where = text.left(static_cast<qsizetype>(i) + 1).toStdString();
        ASSERT_EQ(ours[i].has_value(), painters[i].has_value()) << where;
        if (ours[i]) {
            EXPECT_NEAR(*ours[i], *painters[i], 0.25) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    GlyphText, GlyphPlacement,
    testing::Values(
        PlacementRow{"title 8 pt",
                     "РАСЧЕТ РАЗДЕЛЬНО-СОВМЕЩЕННОГО ПЭП ТИПА ТАНДЕМ   Обозначение П122-5,0-14*14",
                     8},
        PlacementRow{"title 20 pt",
                     "РАСЧЕТ РАЗДЕЛЬНО-СОВМЕЩЕННОГО ПЭП ТИПА ТАНДЕМ   Обозначение П122-5,0-14*14",
                     20},
        PlacementRow{"legend row 8 pt", "Ширина изображения 100 мм", 8},
        PlacementRow{"legend row 20 pt", "Ширина изображения 100 мм", 20},
        PlacementRow{"Latin legend row 8 pt", "Wavelength in the part 0.652 mm, Type AV", 8},
        PlacementRow{"Latin legend row 20 pt", "Wavelength in the part 0.652 mm, Type AV", 20}),
    RowNameFromWhat{});

// A text in any colour over any brush blends each pixel as QPainter blends
// it, inside the text's box (QPainter's brush box ends at a fraction of a
// pixel, the raster surface's at a whole one), at the sizes whose glyphs
// QPainter keeps rasterized.
TEST(GlyphText, ColouredTextsBlendAsQPainterBlendsThem) {
    const std::string text = "Угол ввода 45 град, Wavelength 0.652 mm";
    for (const int points : {8, 20}) {
        SheetFont font;
        font.size = points;
        font.height = HeightForPointSize(points);
        font.color = ColorValueOf({200, 30, 90});
        const Color brush{10, 240, 200};
        const int width = std::abs(font.height) * static_cast<int>(text.size()) + 40;
        const int height = 2 * std::abs(font.height) + 10;
        QImage ours(width, height, QImage::Format_RGB32);
        ours.fill(Qt::white);
        QImage painters = ours;
        {
            RasterSurface surface(ours);
            surface.SetFont(font);
            surface.SetBrush(brush);
            surface.TextOut(kLeft, kTop, text);
        }
        {
            QPainter painter(&painters);
            VectorSurface surface(painter, width, height, TextCharacters::Any);
            surface.SetFont(font);
            surface.SetBrush(brush);
            surface.TextOut(kLeft, kTop, text);
        }
        // The raster surface's box: where it wrote the brush or ink.
        int right = kLeft;
        while (right < width && ours.pixel(right, kTop) != qRgb(255, 255, 255)) ++right;
        int differ = 0;
        int inked = 0;
        for (int y = kTop; y < height; ++y) {
            if (ours.pixel(kLeft, y) == qRgb(255, 255, 255)) break;
            for (int x = kLeft; x + 1 < right; ++x) {
                differ += ours.pixel(x, y) != painters.pixel(x, y);
                inked += ours.pixel(x, y) != qRgb(brush.r, brush.g, brush.b);
            }
        }
        EXPECT_GT(inked, 100) << points;
        EXPECT_EQ(differ, 0) << points;
    }
}

}  // namespace
}  // namespace tandem
