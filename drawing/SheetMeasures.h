#pragma once
// The measures shared by the sheet and the probe figures, taken from the
// surface's clip rectangle and the design's scale.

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

}  // namespace tandem
