#include "vector/VectorFile.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "save/SaveFile.h"
#include "vector/SheetFileType.h"
#include "vector/VectorSurface.h"

namespace tandem {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// PDF device units: fine enough that the sheet's pixels fall where they are
// meant to, to a hundredth of a millimetre.
constexpr int kPdfResolution = 2400;
// SVG: sizes are written in millimetres as size / resolution; at 254 dots per
// inch a size of ten dots is one millimetre, exactly.
constexpr int kSvgResolution = 254;

// Draws with the painter mapping `width` drawing pixels to `deviceWidth`
// device units.
void Paint(QPainter& painter, double deviceWidth, TextCharacters characters,
           const VectorDrawing& drawing, const std::function<void(Surface&)>& draw) {
    const double scale = deviceWidth / drawing.width;
    painter.scale(scale, scale);
    VectorSurface surface(painter, drawing.width, drawing.height, characters);
    surface.SetFont(drawing.font);
    draw(surface);
}

VectorDrawing DrawingOf(const VectorSheet& sheet) {
    return {sheet.width, sheet.height, sheet.widthMm, sheet.font};
}

std::function<void(Surface&)> SheetPainting(DesignSource& source, const VectorSheet& sheet,
                                            std::string_view separator, Language language) {
    return [&source, &sheet, separator, language](Surface& surface) {
        DrawSheet(surface, source, sheet.layers, separator, language);
    };
}

}  // namespace

std::optional<VectorFormat> VectorFormatOf(const std::string& fileName) {
    const auto type = SheetFileTypeOf(fileName);
    if (!type) return std::nullopt;
    switch (*type) {
        case SheetFileType::Bmp:
        case SheetFileType::Png:
            return std::nullopt;
        case SheetFileType::Pdf:
            return VectorFormat::Pdf;
        case SheetFileType::Svg:
            return VectorFormat::Svg;
    }
    return std::nullopt;
}

bool WriteVectorDrawing(QIODevice& device, VectorFormat format, const VectorDrawing& drawing,
                        const std::function<void(Surface&)>& draw) {
    // Nothing past the largest page a reader takes: far past it, the page in
    // device units would overflow the writers' integers.
    const std::optional<PaperSize> page =
        PageOfSheet(drawing.widthMm, drawing.width, drawing.height);
    if (!page) return false;
    QPainter painter;
    switch (format) {
        case VectorFormat::Pdf: {
            QPdfWriter pdf(&device);
            pdf.setCreator("Tandem");
            pdf.setResolution(kPdfResolution);
            // A PDF page is a whole number of points: the page takes the next
            // one up, and the sheet keeps its exact width from the left edge.
            const auto points = [](double mm) {
                return std::ceil(mm / kMmPerInch * kPointsPerInch - 1e-9);
            };
            pdf.setPageSize(QPageSize(QSizeF(points(page->widthMm), points(page->heightMm)),
                                      QPageSize::Point, QString(), QPageSize::ExactMatch));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            if (!painter.begin(&pdf)) return false;
            Paint(painter, page->widthMm / kMmPerInch * kPdfResolution, TextCharacters::Any,
                  drawing, draw);
            return painter.end();
        }
        case VectorFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setResolution(kSvgResolution);
            // The size is whole dots, the next one up as for a PDF page; the
            // sheet keeps its exact width from the left edge.
            const double deviceWidth = page->widthMm / kMmPerInch * kSvgResolution;
            const QSize size(
                static_cast<int>(std::ceil(deviceWidth - 1e-9)),
                static_cast<int>(std::ceil(page->heightMm / kMmPerInch * kSvgResolution - 1e-9)));
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle("Tandem");
            if (!painter.begin(&svg)) return false;
            Paint(painter, deviceWidth, TextCharacters::Xml, drawing, draw);
            return painter.end();
        }
    }
    return false;
}

void WriteVectorDrawing(const std::string& fileName, VectorFormat format,
                        const VectorDrawing& drawing, const std::function<void(Surface&)>& draw) {
    SaveFile(fileName,
             [&](QIODevice& file) { return WriteVectorDrawing(file, format, drawing, draw); });
}

bool WriteVectorSheet(QIODevice& device, VectorFormat format, DesignSource& source,
                      const VectorSheet& sheet, std::string_view decimalSeparator,
                      Language language) {
    return WriteVectorDrawing(device, format, DrawingOf(sheet),
                              SheetPainting(source, sheet, decimalSeparator, language));
}

void WriteVectorSheet(const std::string& fileName, VectorFormat format, DesignSource& source,
                      const VectorSheet& sheet, std::string_view decimalSeparator,
                      Language language) {
    WriteVectorDrawing(fileName, format, DrawingOf(sheet),
                       SheetPainting(source, sheet, decimalSeparator, language));
}

}  // namespace tandem
