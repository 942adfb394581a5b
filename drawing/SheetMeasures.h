#pragma once
// The measures shared by the sheet and the probe figures, taken from the
// surface's clip rectangle and the design's scale.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Surface.h"

namespace tandem {

struct SheetMeasures {
    double pixelsPerMm;  // clip width / Scale
    int64_t clipWidth;
    int64_t clipHeight;
    int64_t centerX;   // clip width div 2
    int64_t surfaceY;  // clip height div 2

    // A sheet without a positive, finite scale or without pixels has nothing
    // to draw to scale.
    bool Drawable() const {
        return std::isfinite(pixelsPerMm) && pixelsPerMm > 0 && clipWidth > 0 && clipHeight > 0;
    }
};

inline SheetMeasures MeasureSheet(const Surface& surface, int32_t scale) {
    const Rect clip = surface.ClipRect();
    const int64_t width = clip.Width();
    const int64_t height = clip.Height();
    const double ppm = scale == 0 ? std::nan("") : static_cast<double>(width) / scale;
    return {ppm, width, height, width / 2, height / 2};
}

// Trunc(size x 1.8), the spacing of legend rows.
inline int64_t LineStep(const FontMetrics& font) { return int64_t{font.size} * 18 / 10; }

inline constexpr int64_t kMaxFullHeight = 20000;

// The height of an area `width` pixels wide on which every legend row lies
// inside: the rows start just below the plate, which lies below the area's
// middle, and each takes a row step. Never less than `height`, and never
// more than kMaxFullHeight.
inline int64_t FullSheetHeight(int32_t scale, int32_t plateHeight, int64_t width, int64_t height,
                               const FontMetrics& font) {
    if (scale <= 0 || width <= 0) return height;
    const double plate = static_cast<double>(width) / scale * plateHeight;
    if (!(plate >= 0 && plate < static_cast<double>(kMaxFullHeight))) return height;
    // Ten rows below the plate and a margin: ceil(H / 2) must hold them.
    const int64_t below = static_cast<int64_t>(std::trunc(plate)) + 5 + 10 * LineStep(font) + 5;
    return std::clamp<int64_t>(2 * below - 1, height, std::max(height, kMaxFullHeight));
}

}  // namespace tandem
