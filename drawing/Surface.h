#pragma once
// What the sheet is drawn on: a small canvas with a clip rectangle, one pen,
// one brush and one font, and five operations. Coordinates are whole pixels,
// x to the right and y downward from the area's top-left corner, held in 64
// bits: a ray at the refraction cap ends some 10^17 pixels away, and each
// implementation clips what it draws. The recording, raster and any later
// backends all follow the same rules:
//   - LineTo draws from the current position up to, not including, its end;
//   - Rectangle outlines with the pen and fills with the brush, its right and
//     bottom edges excluded;
//   - TextOut fills the text's cell with the brush colour, then writes;
//   - broken pens paint their gaps in the brush colour;
//   - nothing outside the clip rectangle is painted.

#include <cstdint>
#include <string_view>

#include "base/ColorValue.h"
#include "text/FormatByPattern.h"

namespace tandem {

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kAqua{0, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kFuchsia{255, 0, 255};

enum class PenStyle { Solid, Dot, DashDot };

struct Pen {
    Color color;
    PenStyle style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Rect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;  // just outside the painted part
    int64_t bottom = 0;
    int64_t Width() const { return right - left; }
    int64_t Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The common part of two rectangles. An empty one lies at b's corner, so a
// surface that clips to b never forms a pointer outside it.
inline Rect Intersect(const Rect& a, const Rect& b) {
    const Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                 a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.Empty()) return {b.left, b.top, b.left, b.top};
    return r;
}

// The two font properties that place texts: the size in whole points and the
// character height in pixels (negative for a font chosen by point size).
struct FontMetrics {
    int size = 8;
    int height = -11;
};

class Surface {
  public:
    virtual ~Surface() = default;

    virtual Rect ClipRect() const = 0;
    virtual int AreaWidth() const = 0;
    virtual int AreaHeight() const = 0;
    virtual FontMetrics Font() const = 0;
    // Where the texts of numbers are kept from one drawing to the next, by
    // a surface that draws again and again; none by default.
    virtual FormatMemo* KeptTexts() { return nullptr; }

    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Color& color) = 0;

    virtual void FillRect(const Rect& rect) = 0;
    virtual void MoveTo(int64_t x, int64_t y) = 0;
    virtual void LineTo(int64_t x, int64_t y) = 0;
    virtual void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) = 0;
    virtual void TextOut(int64_t x, int64_t y, std::string_view utf8) = 0;
};

}  // namespace tandem
