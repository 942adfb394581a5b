#pragma once
// The drawing surface on the pixels of an RGB32 image: lines by our own
// writer (exact end-point rule, patterns, clipping), rectangles and fills
// clipped before they touch memory, and texts on opaque cells. Texts are
// rendered once per face, colour, string and visible part and then copied,
// because every keystroke redraws the whole sheet; only the part of a text
// inside the clip rectangle is ever rendered, and the cells kept are bounded
// in bytes.
//
// Within a Batch, a fill and the solid vertical lines that follow it (the
// sheet's background and its grid) are held and written together, row by
// row, when anything else is drawn or the batch ends: the same pixels, in one
// pass over the image instead of one pass per line.

#include <QFont>
#include <QImage>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GlyphText.h"
#include "SheetFont.h"
#include "Surface.h"

namespace tandem {

class RasterSurface final : public Surface {
  public:
    // Draws on `image`, which must outlive the surface and stay RGB32.
    explicit RasterSurface(QImage& image);

    // While one lives, fills and vertical lines may be held back; all is
    // written when the last one ends.
    class Batch {
      public:
        explicit Batch(RasterSurface& surface) : m_surface(surface) { ++m_surface.m_batches; }
        ~Batch() {
            if (--m_surface.m_batches == 0) m_surface.Flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        RasterSurface& m_surface;
    };

    // The bytes the text cells and glyphs hold, which stay under a few MB.
    std::size_t CachedBytes() const { return m_cachedBytes + m_glyphs.Bytes(); }

    void SetFont(const SheetFont& font);
    const SheetFont& GetFont() const { return m_font; }
    void SetClipRect(const Rect& clip) { m_clip = clip; }
    // After the image was replaced or resized: the whole image again.
    void ResetClip();

    Rect ClipRect() const override { return m_clip; }
    int AreaWidth() const override { return m_image.width(); }
    int AreaHeight() const override { return m_image.height(); }
    FontMetrics Font() const override { return {m_font.size, m_font.height}; }

    void SetPen(const Pen& pen) override { m_pen = pen; }
    void SetBrush(const Color& color) override { m_brush = color; }

    void FillRect(const Rect& rect) override;
    void MoveTo(int64_t x, int64_t y) override;
    void LineTo(int64_t x, int64_t y) override;
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void TextOut(int64_t x, int64_t y, std::string_view utf8) override;

  private:
    struct TextMetrics {
        QFont font;
        int ascent;
        int height;
    };
    // A text's rendered part: `part` of its cell, relative to its top-left.
    struct TextCell {
        GlyphText::Layout layout;
        Rect part;
        QImage image;
    };

    struct Column {
        int64_t x;
        int64_t top;  // both rows painted
        int64_t bottom;
        QRgb color;
    };

    static std::size_t BytesOf(const std::pair<const std::string, TextCell>& cell);
    Rect PaintBox() const;  // the clip rectangle within the image
    const TextMetrics& Metrics();
    QRgb* Row(int64_t y) { return reinterpret_cast<QRgb*>(m_bits + y * m_stride); }
    // Writes what a batch holds back.
    void Flush();
    void Fill(const Rect& r, QRgb color);  // `r` within the image

    QImage& m_image;
    Rect m_clip;
    SheetFont m_font;
    Pen m_pen;
    Color m_brush = kWhite;
    int64_t m_x = 0;
    int64_t m_y = 0;
    std::optional<TextMetrics> m_metrics;
    GlyphText m_glyphs;
    std::unordered_map<std::string, TextCell> m_textCells;
    std::size_t m_cachedBytes = 0;
    int m_batches = 0;
    std::optional<std::pair<Rect, QRgb>> m_heldFill;
    std::vector<Column> m_heldColumns;
    uchar* m_bits = nullptr;  // the image's pixels while painting
    qsizetype m_stride = 0;
};

}  // namespace tandem
