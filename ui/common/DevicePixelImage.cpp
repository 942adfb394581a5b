/*
 * Draws on a kept image, remade only when its device size changes, through a surface that scales
 * logical pixels by the ratio.
 */
#include "common/DevicePixelImage.h"

#include <cmath>

#include "ScaledSurface.h"

namespace tandem {

void DevicePixelImage::Draw(int width, int height, double ratio, const SheetFont& font,
                            const std::function<void(Surface&)>& draw) {
    // 101 logical pixels at ratio 1.25 are 126.25, so the image gets 127.
    const QSize device(static_cast<int>(std::ceil(width * ratio)),
                       static_cast<int>(std::ceil(height * ratio)));
    if (m_image.size() != device) {
        m_image = QImage(device, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_surface.ResetClip();
    }
    m_image.setDevicePixelRatio(ratio);
    SheetFont fine = font;
    // The raster font is scaled to device pixels; ScaledSurface still gets the logical height.
    fine.height = static_cast<int>(std::lround(font.height * ratio));
    m_surface.SetFont(fine);
    ScaledSurface scaled(m_surface, ratio, width, height, {font.size, font.height});
    const RasterSurface::Batch batch(m_surface);
    draw(scaled);
}

}  // namespace tandem
