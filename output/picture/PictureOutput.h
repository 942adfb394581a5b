#pragma once
// The sheet leaving the program: printed on one page, copied to the
// clipboard, or written as a BMP file. Each takes a snapshot, the pixels the
// last redraw left on the drawing area, and never draws the sheet anew.

#include <QImage>
#include <QRect>
#include <string>

class QPrinter;

namespace tandem {

// Where the snapshot lands on the printed page: the top-left corner of the
// printable area, as wide as that area's shorter side, its height following
// the snapshot's ratio (the product whole, the division real).
QRect DestinationRect(const QRect& page, int snapshotWidth, int snapshotHeight);

// Writes `snapshot` as an uncompressed 24-bit BMP, whatever the name's
// extension, creating or overwriting the file; a failure leaves no file
// behind and throws FileError("Cannot create file <name>").
void WriteBmp(const QImage& snapshot, const std::string& fileName);

// Prints `snapshot` on one page of the printer's next document. Throws
// FileError with the print system's message when the page cannot be drawn;
// a begun document is then aborted.
void PrintSnapshot(QPrinter& printer, const QImage& snapshot);

// Hands `snapshot` to the clipboard in place of what it held.
void CopyToClipboard(const QImage& snapshot);

}  // namespace tandem
