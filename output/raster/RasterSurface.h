#pragma once
// The drawing surface on the pixels of an RGB32 image: lines by our own
// writer (exact end-point rule, patterns, clipping), rectangles and fills
// clipped before they touch memory, and texts on opaque cells. Texts are
// rendered once per face, colour, string and visible part and then copied,
// large or small (a large one's long runs of the brush colour filled, not
// read), because every keystroke redraws the whole sheet; only the
// part of a text inside the clip rectangle is ever rendered, and the cells
// kept are bounded in bytes: those no recent redraw drew go first, and a
// text with no room left is drawn straight onto the image.
//
// Within a Batch all is held and written when the batch ends: first the
// first fill and the solid lines along either axis that follow it (the
// sheet's background and its grid), in one pass over the image instead of
// one pass per line wherever that is the faster, but not under the texts
// and fills held after them, which cover it; then the rest in the order
// drawn, a large text or fill but where a later one covers it (at a large
// font the texts' cells cover one another many times). The pixels are those
// of drawing each operation at once.
//
// A batch on the background and grid of the batch before, on an image that
// nothing else has changed since (its cacheKey() the same, no painter
// open), writes the background only where that batch drew over it and
// nothing drawn now paints the same pixels again: a key that moves a few
// lines and texts rewrites those, not the whole image. KeptBackground says
// exactly when, and what it writes again.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Surface.h"
#include "font/SheetFont.h"

namespace tandem {

class RasterSurface final : public Surface {
  public:
    // Draws on `image`, which must outlive the surface and stay RGB32;
    // whatever else writes its pixels does so through QImage or QPainter,
    // which mark the change.
    explicit RasterSurface(QImage& image);
    ~RasterSurface() override;
    RasterSurface(const RasterSurface&) = delete;
    RasterSurface& operator=(const RasterSurface&) = delete;

    // While one lives, what is drawn may be held back; all is written when
    // the last one ends.
    class Batch {
      public:
        explicit Batch(RasterSurface& surface) : m_surface(surface) { m_surface.BeginBatch(); }
        ~Batch() { m_surface.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        RasterSurface& m_surface;
    };

    // The bytes the text cells and glyphs hold, which stay under a few MB.
    std::size_t CachedBytes() const;

    void SetFont(const SheetFont& font);
    const SheetFont& GetFont() const;
    void SetClipRect(const Rect& clip);
    // After the image was replaced or resized: the whole image again.
    void ResetClip();

    Rect ClipRect() const override;
    int AreaWidth() const override;
    int AreaHeight() const override;
    FontMetrics Font() const override;
    FormatMemo* KeptTexts() override;

    void SetPen(const Pen& pen) override;
    void SetBrush(const Color& color) override;

    void FillRect(const Rect& rect) override;
    void MoveTo(int64_t x, int64_t y) override;
    void LineTo(int64_t x, int64_t y) override;
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void TextOut(int64_t x, int64_t y, std::string_view utf8) override;

  private:
    // The text cells, glyphs and held lines, out of this header so that its
    // includers compile without the font and glyph headers they need.
    struct Impl;

    void BeginBatch();
    void EndBatch();

    std::unique_ptr<Impl> m_impl;
};

}  // namespace tandem
