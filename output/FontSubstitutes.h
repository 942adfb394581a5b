#pragma once
// The sheet and the window ask for "MS Sans Serif", which Linux lacks; this
// maps it to the metric-close "Liberation Sans" while the requested name is
// kept wherever a font's name is stored or shown.

namespace tandem {

void InstallFontSubstitutes();

}  // namespace tandem
