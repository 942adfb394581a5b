#pragma once
// A surface that paints on another one `factor` times as finely: the sheet
// is laid out on the logical pixels (this surface's clip, area and font
// metrics are the logical ones) and every coordinate is multiplied on its
// way to the device surface. On a screen with two device pixels to a logical
// one, lines come out one device pixel wide and texts at the device's
// resolution. The device surface's own font is the caller's to scale.

#include "Surface.h"

namespace tandem {

class ScaledSurface final : public Surface {
  public:
    ScaledSurface(Surface& device, double factor, int width, int height, FontMetrics font)
        : m_device(device), m_factor(factor), m_width(width), m_height(height), m_font(font) {}

    Rect ClipRect() const override { return {0, 0, m_width, m_height}; }
    int AreaWidth() const override { return m_width; }
    int AreaHeight() const override { return m_height; }
    FontMetrics Font() const override { return m_font; }

    void SetPen(const Pen& pen) override { m_device.SetPen(pen); }
    void SetBrush(const Color& color) override { m_device.SetBrush(color); }

    void FillRect(const Rect& rect) override;
    void MoveTo(int64_t x, int64_t y) override { m_device.MoveTo(Scale(x), Scale(y)); }
    void LineTo(int64_t x, int64_t y) override { m_device.LineTo(Scale(x), Scale(y)); }
    void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) override;
    void TextOut(int64_t x, int64_t y, std::string_view utf8) override {
        m_device.TextOut(Scale(x), Scale(y), utf8);
    }

  private:
    // v x factor, truncated; a coordinate too far to be multiplied keeps its
    // sign at the 64-bit limit.
    int64_t Scale(int64_t v) const;

    Surface& m_device;
    double m_factor;
    int m_width;
    int m_height;
    FontMetrics m_font;
};

}  // namespace tandem
