#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "DrawCrossingMarks.h"
#include "DrawScheme.h"

namespace tandem {

PaintBox::PaintBox(DesignSource& source, QWidget* parent)
    : QWidget(parent), m_source(source), m_surface(m_image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Render() {
    if (m_image.size() != size()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_surface.ResetClip();
    }
    DrawScheme(m_surface, m_source, m_separator);
    if (m_markCrossings) DrawCrossingMarks(m_surface, m_source.ReadDesign(), m_separator);
}

void PaintBox::Redraw() {
    Render();
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    // A paint redraws the sheet too; asking for another paint here would
    // never end.
    Render();
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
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
