#pragma once
// A surface that paints nothing and writes down every operation, one line
// each, in the form tandem-cli trace prints:
//   fill L T R B | pen #rrggbb solid|dot|dashdot | brush #rrggbb |
//   moveto X Y | lineto X Y | rect X1 Y1 X2 Y2 | text X Y TEXT
// A pen or brush line stands right before the first operation that uses a
// pen or brush other than the one last written (fill and text use the brush,
// lineto the pen, rect both).

#include <optional>
#include <string>
#include <vector>

#include "Surface.h"

namespace tandem {

class RecordingSurface final : public Surface {
  public:
    RecordingSurface(int width, int height, FontMetrics font = {});

    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    void SetClipRect(const Rect& clip) { m_clip = clip; }

    Rect ClipRect() const override { return m_clip; }
    int AreaWidth() const override { return m_width; }
    int AreaHeight() const override { return m_height; }
    FontMetrics Font() const override { return m_font; }

    void SetPen(const Pen& pen) override { m_pen = pen; }
    void SetBrush(const Color& color) override { m_brush = color; }

    void FillRect(const Rect& rect) override;
    void MoveTo(int64_t x, int64_t y) override;
    void LineTo(int64_t x, int64_t y) override;
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void TextOut(int64_t x, int64_t y, std::string_view utf8) override;

  private:
    void UsePen();
    void UseBrush();

    int m_width;
    int m_height;
    Rect m_clip;
    FontMetrics m_font;
    Pen m_pen;
    Color m_brush = kWhite;
    std::optional<Pen> m_writtenPen;
    std::optional<Color> m_writtenBrush;
    std::vector<std::string> m_lines;
};

}  // namespace tandem
