#pragma once
// The sheet's fonts on this system. The sheet and the window ask for "MS Sans
// Serif", which Linux lacks; it is mapped to the metric-close "Liberation
// Sans" while the requested name is kept wherever a font's name is stored or
// shown.

#include <QFont>

#include "font/SheetFont.h"

namespace tandem {

void InstallFontSubstitutes();

// The font the sheet's texts are drawn in: its face and style, its height in
// pixels, held to what a text can sensibly be drawn at whatever a project
// file asks for.
QFont SheetQFont(const SheetFont& font);

}  // namespace tandem
