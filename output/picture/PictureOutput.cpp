/*
 * Turns one finished image into a BMP, a printed page or clipboard content, keeping no state
 * between calls. Only printing scales the image, through DestinationRect; printing reports its
 * failures by throwing FileError.
 */
#include "picture/PictureOutput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "base/FileError.h"
#include "save/SaveFile.h"

namespace tandem {

QRect DestinationRect(const QRect& page, int snapshotWidth, int snapshotHeight) {
    const int64_t side = std::min<int64_t>(page.width(), page.height());
    // A zero width gives height 0 instead of a division by zero. On a 4000 by 6000 page an 800 by
    // 600 snapshot gets side 4000 and height 4000 * 600 / 800 = 3000.
    const int64_t height = snapshotWidth == 0
                               ? 0
                               : static_cast<int64_t>(std::trunc(
                                     static_cast<double>(side * snapshotHeight) / snapshotWidth));
    // QRect's right and bottom are inclusive.
    return QRect(QPoint(page.left(), page.top()),
                 QSize(static_cast<int>(side), static_cast<int>(height)));
}

void WriteBmp(const QImage& snapshot, const std::string& fileName) {
    SaveFile(fileName, [&snapshot](QIODevice& file) {
        return snapshot.convertToFormat(QImage::Format_RGB888).save(&file, "BMP");
    });
}

void PrintSnapshot(QPrinter& printer, const QImage& snapshot) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw FileError(
            QCoreApplication::translate("Words", "Печать невозможна: принтер не отвечает")
                .toStdString());
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The printer's painter already starts at the printable area's corner, so only the page's size
    // is passed; its offset would count the margins twice.
    const QRect target =
        DestinationRect(QRect(QPoint(0, 0), page.size()), snapshot.width(), snapshot.height());
    painter.drawImage(target, snapshot);
    // Ended explicitly because the destructor would discard the result.
    if (!painter.end()) {
        printer.abort();
        // In the window's language; the command line has no catalogue.
        throw FileError(QCoreApplication::translate("Words", "Печать не удалась").toStdString());
    }
}

void CopyToClipboard(const QImage& snapshot) { QGuiApplication::clipboard()->setImage(snapshot); }

}  // namespace tandem
