#pragma once
// Everything the sheet shows, put together in one place: the scheme, then
// each layer asked for over it. The window, the picture and vector files and
// the command line all draw through it, so a new layer is added once.

#include <string_view>

#include "Surface.h"
#include "design/DesignSource.h"
#include "text/Language.h"

namespace tandem {

// The layers drawn over the scheme; none at first.
struct SheetLayers {
    bool crossingMarks = false;
    friend bool operator==(const SheetLayers&, const SheetLayers&) = default;
};

// Texts in `language`; numbers with `decimalSeparator`.
void DrawSheet(Surface& surface, DesignSource& source, const SheetLayers& layers,
               std::string_view decimalSeparator, Language language);

}  // namespace tandem
