/*
 * Draws the sheet of a design into a file or standard output, as a BMP or PNG picture or a PDF or
 * SVG drawing. RunRender first checks the options that need no project, then loads the state,
 * starts the GUI side and settles font and height. Drawings are written and finished inside the
 * switch; pictures leave it with a format name and are painted into an image below.
 */
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "CliDesign.h"
#include "Commands.h"
#include "DrawSheet.h"
#include "StartGui.h"
#include "base/FileError.h"
#include "font/FontSubstitutes.h"
#include "raster/RasterSurface.h"
#include "vector/PaperWidth.h"
#include "vector/SheetFileType.h"
#include "vector/VectorFile.h"

namespace tandem {

int RunRender(const CliOptions& options) {
    if (options.output.empty()) throw UsageError("render needs -o FILE");
    const bool toStandardOutput = options.output == "-";
    // What to write: --format, else the name's ending.
    const std::optional<SheetFileType> type =
        options.format ? SheetFileTypeNamed(*options.format) : SheetFileTypeOf(options.output);
    // An unknown --format word is refused here, so the next test is left with outputs whose name
    // gives no type.
    if (options.format && !type) {
        throw UsageError("--format " + *options.format + ": expected bmp, png, pdf or svg");
    }
    if (!type) {
        throw UsageError(toStandardOutput
                             ? std::string("-o -: --format says what to write")
                             : "-o " + options.output +
                                   ": the name must end in .bmp, .png, .pdf or .svg, or "
                                   "--format say what to write");
    }
    if (options.scaleTrue && !IsDrawing(*type)) {
        throw UsageError("--scale-true: only a .pdf or .svg drawing has a size on paper");
    }
    // The size is tested as typed, before --full can replace the height.
    if (options.width == 0 || options.height == 0) {
        throw UsageError("--size: a picture needs at least one pixel each way");
    }
    ProjectState state = StateFromOptions(options);

    // Fonts and painting in Qt need the GUI application, so this comes before both; app is kept
    // until the function returns.
    const auto app = StartGui();
    InstallFontSubstitutes();
    const SheetFont font = FontFromOptions(options, state);
    // The font must be settled first, as its size and height enter the height that --full works
    // out.
    const int height = AreaHeight(options, state, font);
    const SheetLayers layers{options.marks};
    QFile standardOutput;
    // Opened before any drawing, so a stream that cannot be opened fails early.
    if (toStandardOutput && !standardOutput.open(stdout, QIODevice::WriteOnly)) {
        throw FileError("Unable to write to standard output");
    }
    const char* pictureFormat = "PNG";
    switch (*type) {
        case SheetFileType::Pdf:
        case SheetFileType::Svg: {
            // Stays empty without --scale-true, so the design's scale reaches PaperSizeOf only
            // when a true scale was asked for.
            std::optional<int32_t> scale;
            if (options.scaleTrue) scale = state.Design().ReadDesign().Scale;
            const SheetOnPaper paper = PaperSizeOf(options.width, height, scale);
            if (!paper.size) throw UsageError(paper.refusal);
            const VectorFormat format =
                *type == SheetFileType::Svg ? VectorFormat::Svg : VectorFormat::Pdf;
            const VectorSheet sheet{options.width, height, paper.size->widthMm, font, layers};
            if (!toStandardOutput) {
                WriteVectorSheet(options.output, format, state.Design(), sheet,
                                 options.decimalSeparator, options.language);
            } else if (!WriteVectorSheet(standardOutput, format, state.Design(), sheet,
                                         options.decimalSeparator, options.language)) {
                throw FileError("Unable to write to standard output");
            }
            return 0;
        }
        case SheetFileType::Bmp:
            pictureFormat = "BMP";
            break;
        case SheetFileType::Png:
            break;
    }
    QImage image(options.width, height, QImage::Format_RGB32);
    // The image starts with uninitialised pixels and needs its white ground before the sheet is
    // drawn.
    image.fill(Qt::white);
    RasterSurface surface(image);
    surface.SetFont(font);
    {
        // The inner block ends the batch before the image is saved.
        const RasterSurface::Batch batch(surface);
        DrawSheet(surface, state.Design(), layers, options.decimalSeparator, options.language);
    }
    if (toStandardOutput) {
        if (!image.save(&standardOutput, pictureFormat)) {
            throw FileError("Unable to write to standard output");
        }
    } else if (!image.save(QString::fromStdString(options.output), pictureFormat)) {
        throw FileError("Cannot create file " + options.output);
    }
    return 0;
}

}  // namespace tandem
