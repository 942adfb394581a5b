#pragma once
// The font in which the sheet's texts are written: the face as the user asked
// for it (a face missing here is drawn with a substitute), the size in points,
// the character height in pixels, the style and the colour.

#include <string>

#include "Surface.h"

namespace tandem {

struct SheetFont {
    std::string family = "MS Sans Serif";
    int size = 8;
    int height = -11;  // negative: chosen by point size, at 96 pixels per inch
    Color color = kBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const SheetFont&, const SheetFont&) = default;
};

// The pixel height of a font chosen by point size at 96 pixels per inch.
inline int HeightForPointSize(int points) { return -((points * 96 + 36) / 72); }

}  // namespace tandem
