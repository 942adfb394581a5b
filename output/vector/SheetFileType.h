#pragma once
// The kinds of file the sheet is written as, and how a name or a word asks
// for one: a picture of its pixels (BMP, PNG) or a drawing whose lines stay
// lines (PDF, SVG).

#include <optional>
#include <string_view>

namespace tandem {

enum class SheetFileType { Bmp, Png, Pdf, Svg };

// The type a file name asks for by its ending (".bmp", ".png", ".pdf",
// ".svg", in any letter case), if any.
std::optional<SheetFileType> SheetFileTypeOf(std::string_view fileName);
// The type a word names ("bmp", "png", "pdf", "svg"), if any.
std::optional<SheetFileType> SheetFileTypeNamed(std::string_view word);

bool IsDrawing(SheetFileType type);

}  // namespace tandem
