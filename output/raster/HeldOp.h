#pragma once
// One operation a raster surface's batch holds after its background and
// grid, to be written when the batch ends, in the order drawn: a fill, a
// patterned or sloped line, a text's rendered piece, or a text drawn glyph
// by glyph.

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "LineSteps.h"
#include "Surface.h"
#include "raster/GlyphText.h"

namespace tandem {

struct HeldOp {
    enum class Kind { Fill, Line, Text, Glyphs };
    Kind kind;
    Rect box;        // the pixels it paints lie in it, within the paint box
    QRgb color = 0;  // of a fill; the brush under a text
    // A line: its steps, its pen and the colour of its gaps.
    std::optional<LineSteps> steps;
    Pen pen;
    Color gap;
    // A text: its piece, shown at `box`, and the piece's runs.
    QImage image;
    std::shared_ptr<const std::vector<uint32_t>> runs;
    // A text no piece holds: its glyphs on the brush, its top-left corner
    // at (x, y).
    GlyphText::Layout layout;
    int x = 0;
    int y = 0;
    QRgb ink = 0;
};

}  // namespace tandem
