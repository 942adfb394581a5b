#include "design/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tandem {

PaintBox::PaintBox(DesignSource& source, std::string decimalSeparator, QWidget* parent)
    : QWidget(parent),
      m_source(source),
      m_surface(m_image),
      m_separator(std::move(decimalSeparator)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives the area the focus, so that the keyboard can open its
    // popup menu.
    setFocusPolicy(Qt::ClickFocus);
}

void PaintBox::SetFont(const SheetFont& font) {
    if (font == Font()) return;
    m_surface.SetFont(font);
    Redraw();
}

void PaintBox::SetLayers(const SheetLayers& layers) {
    if (layers == m_layers) return;
    m_layers = layers;
    Redraw();
}

void PaintBox::SetTextLanguage(Language language) {
    if (language == m_language) return;
    m_language = language;
    Redraw();
}

void PaintBox::Render() {
    if (m_image.size() != size()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_surface.ResetClip();
    }
    {
        const RasterSurface::Batch batch(m_surface);
        DrawSheet(m_surface, m_source, m_layers, m_separator, m_language);
    }
    ++m_drawCount;
    const double ratio = devicePixelRatioF();
    if (ratio > 1) RenderFine(ratio);
}

void PaintBox::RenderFine(double ratio) {
    m_fine.Draw(width(), height(), ratio, Font(), [this](Surface& surface) {
        DrawSheet(surface, m_source, m_layers, m_separator, m_language);
    });
}

void PaintBox::Redraw() {
    Render();
    m_fresh = true;
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    // A paint that follows our own redraw only shows its picture; any other
    // (first showing, uncovering, resizing, another screen) draws anew.
    // Asking for another paint here would never end.
    const double ratio = devicePixelRatioF();
    const bool current =
        m_image.size() == size() && (ratio <= 1 || m_fine.Image().devicePixelRatio() == ratio);
    if (!m_fresh || !current) Render();
    m_fresh = false;
    QPainter painter(this);
    if (ratio > 1) {
        painter.drawImage(QPointF(0, 0), m_fine.Image());
    } else {
        painter.drawImage(0, 0, m_image);
    }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_leftDown = true;
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_leftDown) return;
    m_leftDown = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace tandem
