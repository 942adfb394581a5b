#pragma once
// A picture laid out on logical pixels and drawn at a screen's device pixels,
// so that its lines stay one device pixel wide and its texts are set at the
// screen's resolution. It keeps its image and the raster surface on it
// between drawings, so the surface's kept glyphs serve the next one.

#include <QImage>
#include <functional>

#include "font/SheetFont.h"
#include "raster/RasterSurface.h"

namespace tandem {

class Surface;

class DevicePixelImage final {
  public:
    DevicePixelImage() = default;
    DevicePixelImage(const DevicePixelImage&) = delete;
    DevicePixelImage& operator=(const DevicePixelImage&) = delete;

    // Lets `draw` lay a picture of `width` x `height` logical pixels, in
    // `font` as measured there, on an image of `ratio` device pixels to a
    // logical one (rounded up, so the whole area is covered).
    void Draw(int width, int height, double ratio, const SheetFont& font,
              const std::function<void(Surface&)>& draw);
    // At the device's pixels, and knowing its ratio.
    const QImage& Image() const { return m_image; }

  private:
    QImage m_image;
    RasterSurface m_surface{m_image};
};

}  // namespace tandem
