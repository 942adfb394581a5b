#pragma once
// The drawing surface as vector strokes on a QPainter over a PDF or SVG
// writer: lines stay lines (one sheet pixel wide, dotted and dash-dot
// patterns kept, their gaps in the brush colour), rectangles and fills stay
// shapes, and texts stay text in the sheet's font, selectable in a viewer.
// Coordinates are the sheet's pixels; the painter's transform takes them to
// the page. A line is clipped exactly as the raster surface clips it
// (LineSteps) and joins the first and last pixels it would paint, so far
// coordinates never reach the file. For an SVG, texts are held to the
// characters XML can write.

#include <QFont>
#include <QPainter>
#include <QString>
#include <string>

#include "Surface.h"
#include "font/SheetFont.h"

namespace tandem {

// The characters a text may keep in the file. An SVG is XML 1.0, which has
// no way to write most control characters, not even escaped: a reader
// refuses the whole file. A PDF keeps any.
enum class TextCharacters { Any, Xml };

// `text` as XML 1.0 can hold it: each character it cannot (a C0 control but
// tab, LF and CR; U+FFFE, U+FFFF; a lone surrogate) becomes U+FFFD.
QString XmlCharacters(const QString& text);

class VectorSurface final : public Surface {
  public:
    // `painter` is active on its device and maps sheet pixels to the page;
    // the surface's area is `width` x `height` sheet pixels.
    VectorSurface(QPainter& painter, int width, int height, TextCharacters characters);

    void SetFont(const SheetFont& font);

    Rect ClipRect() const override { return m_clip; }
    int AreaWidth() const override { return m_width; }
    int AreaHeight() const override { return m_height; }
    FontMetrics Font() const override { return {m_font.size, m_font.height}; }

    void SetPen(const Pen& pen) override { m_pen = pen; }
    void SetBrush(const Color& color) override { m_brush = color; }

    void FillRect(const Rect& rect) override;
    void MoveTo(int64_t x, int64_t y) override;
    void LineTo(int64_t x, int64_t y) override;
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void TextOut(int64_t x, int64_t y, std::string_view utf8) override;

  private:
    void Stroke(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Pen& pen);

    QPainter& m_painter;
    int m_width;
    int m_height;
    Rect m_clip;
    TextCharacters m_characters;
    SheetFont m_font;
    QFont m_qFont;
    Pen m_pen;
    Color m_brush = kWhite;
    int64_t m_x = 0;
    int64_t m_y = 0;
};

}  // namespace tandem
