#pragma once
// A line as the writer must draw it, worked out the slow, obvious way: every
// step of the whole line from its start up to its end, with nothing clipped.
// Tests and the fuzz target hold the line writer's exact clipping to it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Surface.h"

namespace tandem {

// Calls paint(x, y, on) for each pixel of the line, on telling whether the
// pen's pattern paints it (else the gap colour does).
template <typename Paint>
void ForEachReferencePixel(int64_t x0, int64_t y0, int64_t x1, int64_t y1, PenStyle style,
                           Paint&& paint) {
    const int runs[2][4] = {{3, 3, 0, 0}, {9, 6, 3, 6}};
    const int64_t dx = std::llabs(x1 - x0), dy = std::llabs(y1 - y0);
    const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int64_t x = x0, y = y0, error = dx - dy;
    for (int64_t i = 0; i < std::max(dx, dy); ++i) {
        bool on = true;
        if (style != PenStyle::Solid) {
            const int* run = runs[style == PenStyle::Dot ? 0 : 1];
            int phase = static_cast<int>(i % (style == PenStyle::Dot ? 6 : 24));
            int k = 0;
            while (phase >= run[k]) phase -= run[k++];
            on = k % 2 == 0;
        }
        paint(x, y, on);
        const int64_t e2 = 2 * error;
        if (e2 > -dy) error -= dy, x += sx;
        if (e2 < dx) error += dx, y += sy;
    }
}

}  // namespace tandem
