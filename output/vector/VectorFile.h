#pragma once
// The sheet as an engineering drawing: a PDF or SVG file whose lines stay
// lines and whose texts stay text, drawn by the same routine as the screen
// on a vector surface. The file appears whole or not at all.

#include <QIODevice>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "DrawSheet.h"
#include "base/DesignedSizes.h"
#include "design/DesignSource.h"
#include "font/SheetFont.h"
#include "text/Language.h"
#include "vector/PaperWidth.h"

namespace tandem {

enum class VectorFormat { Pdf, Svg };

// The format a file name asks for by its ending (.pdf, .svg, any letter
// case), if any.
std::optional<VectorFormat> VectorFormatOf(const std::string& fileName);

struct VectorSheet {
    int width = kDesignedAreaWidth;  // the drawing area, in sheet pixels
    int height = kDesignedAreaHeight;
    // The sheet's width on paper; the height follows the area's ratio.
    double widthMm = NominalPaperWidthMm(kDesignedAreaWidth);
    SheetFont font;
    SheetLayers layers;
};

// Any drawing of `width` x `height` pixels, `widthMm` wide on paper, whose
// texts are in `font` until the drawing says otherwise.
struct VectorDrawing {
    int width = 0;
    int height = 0;
    double widthMm = 0;
    SheetFont font;
};

// Calls `draw` on a vector surface of the drawing's area and writes what it
// drew: as WriteVectorSheet does, whole or not at all.
void WriteVectorDrawing(const std::string& fileName, VectorFormat format,
                        const VectorDrawing& drawing, const std::function<void(Surface&)>& draw);
bool WriteVectorDrawing(QIODevice& device, VectorFormat format, const VectorDrawing& drawing,
                        const std::function<void(Surface&)>& draw);

// Draws the sheet of `source` and writes it. Throws FileError("Cannot create
// file <name>") when the file cannot be written or the sheet is no page
// (PageOfSheet); nothing is left behind.
void WriteVectorSheet(const std::string& fileName, VectorFormat format, DesignSource& source,
                      const VectorSheet& sheet, std::string_view decimalSeparator,
                      Language language);
// The same into an open device (standard output); false when it failed.
bool WriteVectorSheet(QIODevice& device, VectorFormat format, DesignSource& source,
                      const VectorSheet& sheet, std::string_view decimalSeparator,
                      Language language);

}  // namespace tandem
