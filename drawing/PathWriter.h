#pragma once
// MoveTo/LineTo runs whose points may be missing: a NaN from values typed out
// of range skips its own primitive, and the run goes on from the next point.

#include <cstdint>
#include <optional>

#include "Surface.h"

namespace tandem {

struct PixelPoint {
    std::optional<int64_t> x;
    std::optional<int64_t> y;
    bool Valid() const { return x && y; }
};

// MoveTo/LineTo runs on a surface where a missing point skips its own
// primitive: a LineTo to it draws nothing, and the next LineTo starts afresh
// from its own end point.
class PathWriter {
  public:
    explicit PathWriter(Surface& surface) : m_surface(surface) {}

    void MoveTo(const PixelPoint& p) {
        m_valid = p.Valid();
        if (m_valid) m_surface.MoveTo(*p.x, *p.y);
    }
    void LineTo(const PixelPoint& p) {
        if (!p.Valid()) {
            m_valid = false;
        } else if (m_valid) {
            m_surface.LineTo(*p.x, *p.y);
        } else {
            MoveTo(p);
        }
    }

  private:
    Surface& m_surface;
    bool m_valid = false;
};

}  // namespace tandem
