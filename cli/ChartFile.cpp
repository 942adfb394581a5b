/*
 * Draws the coverage chart of a zone plan into a file, as pixels or as vector lines.
 * WriteChartFile starts the GUI side and installs the font substitutes first, then chooses by file
 * type: BMP and PNG go through an image in WritePicture, PDF and SVG through WriteVectorDrawing.
 * Both routes call DrawCoverageChart with the same area and separator, so one drawing routine
 * serves all four types.
 */
#include "ChartFile.h"

#include <QImage>

#include "DrawCoverageChart.h"
#include "StartGui.h"
#include "font/FontSubstitutes.h"
#include "raster/RasterSurface.h"
#include "save/SaveFile.h"
#include "vector/PaperWidth.h"
#include "vector/VectorFile.h"

namespace tandem {

namespace {

constexpr Rect kChartArea{0, 0, kCoverageChartWidth, kCoverageChartHeight};
// The command line's numbers have a point.
constexpr std::string_view kSeparator = ".";

void WritePicture(const std::string& fileName, const char* pictureFormat, const ZonePlan& plan,
                  double thickness, const SheetFont& font, Language language) {
    QImage image(kCoverageChartWidth, kCoverageChartHeight, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    RasterSurface surface(image);
    surface.SetFont(font);
    {
        // The inner block ends the batch before the image is encoded below.
        const RasterSurface::Batch batch(surface);
        DrawCoverageChart(surface, kChartArea, plan, thickness, kSeparator, language);
    }
    SaveFile(fileName,
             [&image, pictureFormat](QIODevice& file) { return image.save(&file, pictureFormat); });
}

}  // namespace

void WriteChartFile(const std::string& fileName, SheetFileType type, const ZonePlan& plan,
                    double thickness, const SheetFont& font, Language language) {
    const auto app = StartGui();
    InstallFontSubstitutes();
    // PDF is the starting value, so only the SVG case changes it; the picture types return inside
    // the switch.
    VectorFormat format = VectorFormat::Pdf;
    switch (type) {
        case SheetFileType::Bmp:
            WritePicture(fileName, "BMP", plan, thickness, font, language);
            return;
        case SheetFileType::Png:
            WritePicture(fileName, "PNG", plan, thickness, font, language);
            return;
        case SheetFileType::Pdf:
            break;
        case SheetFileType::Svg:
            format = VectorFormat::Svg;
            break;
    }
    const VectorDrawing drawing{kCoverageChartWidth, kCoverageChartHeight,
                                NominalPaperWidthMm(kCoverageChartWidth), font};
    WriteVectorDrawing(fileName, format, drawing, [&](Surface& surface) {
        DrawCoverageChart(surface, kChartArea, plan, thickness, kSeparator, language);
    });
}

}  // namespace tandem
