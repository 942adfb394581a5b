#pragma once
// One-pixel lines written straight into an RGB32 image: Bresenham steps from
// the start up to, not including, the end point; dotted and dash-dot patterns
// whose gaps take the background colour; everything clipped to a box.
// Clipping is exact (LineSteps): the pixels painted are exactly those of the
// whole line that lie in the box, however far its ends, and the pattern keeps
// its phase from the line's start.

#include <QImage>
#include <cstdint>
#include <span>

#include "LineSteps.h"
#include "Surface.h"

namespace tandem {

// The runs of on and off pixels of a pen, starting with "on"; none for a
// solid pen.
std::span<const int> PenPattern(PenStyle style);

class LineWriter final {
  public:
    // `box` is where painting is allowed, already within the image.
    LineWriter(QImage& image, const Rect& box) : m_image(image), m_box(box) {}

    void Draw(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen, Color gap);
    // The same line, its steps inside the box already found.
    void Draw(const LineSteps& steps, const Pen& pen, Color gap);

  private:
    QImage& m_image;
    Rect m_box;
};

}  // namespace tandem
