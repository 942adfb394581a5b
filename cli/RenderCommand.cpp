#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cctype>
#include <memory>

#include "CliDesign.h"
#include "Commands.h"
#include "DrawScheme.h"
#include "FileError.h"
#include "FontSubstitutes.h"
#include "RasterSurface.h"
#include "VectorFile.h"

namespace tandem {

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) return false;
    }
    return true;
}

// Texts need a GUI application; without a display it runs offscreen.
std::unique_ptr<QGuiApplication> StartGui() {
    if (QGuiApplication::instance() != nullptr) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would fall back to this folder itself, with a warning on stderr.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + QByteArray::number(getuid()));
    }
    static int argc = 1;
    static char name[] = "tandem-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int RunRender(const CliOptions& options) {
    if (options.output.empty()) throw UsageError("render needs -o FILE");
    const bool toStandardOutput = options.output == "-";
    // What to write: --format, else the name's ending.
    std::string kind = options.format;
    if (kind.empty()) {
        for (const char* ending : {"bmp", "png", "pdf", "svg"}) {
            if (EndsWith(options.output, std::string(".") + ending)) kind = ending;
        }
    }
    if (kind.empty()) {
        throw UsageError(toStandardOutput
                             ? std::string("-o -: --format says what to write")
                             : "-o " + options.output +
                                   ": the name must end in .bmp, .png, .pdf or .svg, or "
                                   "--format say what to write");
    }
    const bool vector = kind == "pdf" || kind == "svg";
    const VectorFormat vectorFormat = kind == "svg" ? VectorFormat::Svg : VectorFormat::Pdf;
    if (options.scaleTrue && !vector) {
        throw UsageError("--scale-true: only a .pdf or .svg drawing has a size on paper");
    }
    if (options.width == 0 || options.height == 0) {
        throw UsageError("--size: a picture needs at least one pixel each way");
    }
    ProjectState state = StateFromOptions(options);

    const auto app = StartGui();
    InstallFontSubstitutes();
    const SheetFont font = FontFromOptions(options, state);
    const int height = AreaHeight(options, state, font);
    QFile standardOutput;
    if (toStandardOutput && !standardOutput.open(stdout, QIODevice::WriteOnly)) {
        throw FileError("Unable to write to standard output");
    }
    if (vector) {
        VectorSheet sheet{options.width, height, options.width * 25.4 / 96, font, false};
        if (options.scaleTrue) sheet.widthMm = state.Design().ReadDesign().Scale;
        if (!toStandardOutput) {
            WriteVectorSheet(options.output, vectorFormat, state.Design(), sheet,
                             options.decimalSeparator);
        } else if (!WriteVectorSheet(standardOutput, vectorFormat, state.Design(), sheet,
                                     options.decimalSeparator)) {
            throw FileError("Unable to write to standard output");
        }
        return 0;
    }
    QImage image(options.width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterSurface surface(image);
    surface.SetFont(font);
    {
        const RasterSurface::Batch batch(surface);
        DrawScheme(surface, state.Design(), options.decimalSeparator);
    }
    const char* format = kind == "bmp" ? "BMP" : "PNG";
    if (toStandardOutput) {
        if (!image.save(&standardOutput, format)) {
            throw FileError("Unable to write to standard output");
        }
    } else if (!image.save(QString::fromStdString(options.output), format)) {
        throw FileError("Cannot create file " + options.output);
    }
    return 0;
}

}  // namespace tandem
