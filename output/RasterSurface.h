#pragma once
// The drawing surface on the pixels of an RGB32 image: lines by our own
// writer (exact end-point rule, patterns, clipping), rectangles and fills
// clipped before they touch memory, and texts on opaque cells. Texts are
// rendered once per face, colour, string and visible part and then copied,
// because every keystroke redraws the whole sheet; only the part of a text
// inside the clip rectangle is ever rendered.

#include <QFont>
#include <QImage>
#include <optional>
#include <string>
#include <unordered_map>

#include "SheetFont.h"
#include "Surface.h"

namespace tandem {

class RasterSurface final : public Surface {
  public:
    // Draws on `image`, which must outlive the surface and stay RGB32.
    explicit RasterSurface(QImage& image);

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
        int width;
        Rect part;
        QImage image;
    };

    Rect PaintBox() const;  // the clip rectangle within the image
    const TextMetrics& Metrics();

    QImage& m_image;
    Rect m_clip;
    SheetFont m_font;
    Pen m_pen;
    Color m_brush = kWhite;
    int64_t m_x = 0;
    int64_t m_y = 0;
    std::optional<TextMetrics> m_metrics;
    std::unordered_map<std::string, TextCell> m_textCells;
    int64_t m_cachedPixels = 0;
};

}  // namespace tandem
