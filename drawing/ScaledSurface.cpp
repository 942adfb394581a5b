#include "ScaledSurface.h"

#include <cmath>

namespace tandem {

int64_t ScaledSurface::Scale(int64_t v) const {
    // The sheet's far coordinates (up to 4e18) stay exact at a factor of 2;
    // the surfaces clip whatever 64-bit coordinate they are given.
    constexpr double kFar = 9.0e18;
    const double scaled = std::trunc(static_cast<double>(v) * m_factor);
    if (scaled >= kFar) return static_cast<int64_t>(kFar);
    if (scaled <= -kFar) return -static_cast<int64_t>(kFar);
    return static_cast<int64_t>(scaled);
}

void ScaledSurface::FillRect(const Rect& rect) {
    m_device.FillRect({Scale(rect.left), Scale(rect.top), Scale(rect.right), Scale(rect.bottom)});
}

void ScaledSurface::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    m_device.Rectangle(Scale(x1), Scale(y1), Scale(x2), Scale(y2));
}

}  // namespace tandem
