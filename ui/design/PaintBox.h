#pragma once
// The drawing area. It keeps an image of its own size on which every redraw
// paints the whole sheet, and shows that image; the picture commands copy
// the image. A paint redraws too, so the sheet always follows the window's
// size and the fields' present values; a paint right after a redraw only
// shows it. On a screen with more device pixels
// than logical ones the sheet shown is drawn again at the device's pixels,
// so its lines and texts are sharp; the image the commands copy stays the
// logical one. Each setter of what the sheet shows (the font, the layers
// over the scheme, the language) draws it again when the value changes.

#include <QImage>
#include <QString>
#include <QWidget>

#include "DrawSheet.h"
#include "common/DevicePixelImage.h"
#include "design/DesignSource.h"
#include "font/SheetFont.h"
#include "raster/RasterSurface.h"

namespace tandem {

class PaintBox final : public QWidget {
    Q_OBJECT
  public:
    // `decimalSeparator` writes the legends' numbers.
    PaintBox(DesignSource& source, std::string decimalSeparator, QWidget* parent);

    // Draws the sheet now, at the area's present size, and shows it: the
    // paint that follows only puts the picture on the screen.
    void Redraw();
    // How many times the sheet has been drawn.
    int DrawCount() const { return m_drawCount; }
    const QImage& Image() const { return m_image; }

    const SheetFont& Font() const { return m_surface.GetFont(); }
    void SetFont(const SheetFont& font);
    const std::string& DecimalSeparator() const { return m_separator; }
    // What is drawn over the scheme; nothing at first.
    const SheetLayers& Layers() const { return m_layers; }
    void SetLayers(const SheetLayers& layers);
    // The language of the sheet's texts; Russian at first.
    Language TextLanguage() const { return m_language; }
    void SetTextLanguage(Language language);

  signals:
    void clicked();  // a left click, on release

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Render();  // the sheet into the image, at the area's size
    // The sheet at the screen's device pixels, when they are finer than the
    // logical ones.
    void RenderFine(double ratio);

    DesignSource& m_source;
    QImage m_image;
    RasterSurface m_surface;
    DevicePixelImage m_fine;
    std::string m_separator;
    SheetLayers m_layers;
    Language m_language = Language::Russian;
    bool m_leftDown = false;
    bool m_fresh = false;  // drawn by Redraw, not yet shown
    int m_drawCount = 0;
};

}  // namespace tandem
