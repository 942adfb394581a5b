/*
 * Draws the sheet into an off-screen image and copies it to the widget on each paint. Redraw
 * renders and then asks for a paint, which renders again from the design source. Where the pixel
 * ratio is above 1, a second, larger image is drawn through a scaling surface and shown instead. A
 * left press and a release inside the widget together emit clicked.
 */
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "DrawCrossingMarks.h"
#include "DrawScheme.h"
#include "ScaledSurface.h"

namespace tandem {

PaintBox::PaintBox(DesignSource& source, QWidget* parent)
    : QWidget(parent), m_source(source), m_surface(m_image), m_fineSurface(m_fineImage) {
    // Qt then leaves the background unerased, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Render() {
    if (m_image.size() != size()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        // The clip was set for the old image's size and must not outlive it.
        m_surface.ResetClip();
    }
    DrawScheme(m_surface, m_source, m_separator);
    if (m_markCrossings) DrawCrossingMarks(m_surface, m_source.ReadDesign(), m_separator);
}

void PaintBox::RenderFine(double ratio) {
    // Rounded up so that a last part pixel is covered: 801 wide at a ratio of 1.5 is 1201.5, so
    // 1202.
    const QSize device(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (m_fineImage.size() != device) {
        m_fineImage = QImage(device, QImage::Format_RGB32);
        m_fineImage.fill(Qt::white);
        m_fineSurface.ResetClip();
    }
    // Makes drawImage show the larger image at the widget's logical size.
    m_fineImage.setDevicePixelRatio(ratio);
    SheetFont font = Font();
    font.height = static_cast<int>(std::lround(font.height * ratio));
    m_fineSurface.SetFont(font);
    ScaledSurface scaled(m_fineSurface, ratio, width(), height(), {Font().size, Font().height});
    DrawScheme(scaled, m_source, m_separator);
    if (m_markCrossings) DrawCrossingMarks(scaled, m_source.ReadDesign(), m_separator);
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
    const double ratio = devicePixelRatioF();
    if (ratio > 1) {
        RenderFine(ratio);
        painter.drawImage(QPointF(0, 0), m_fineImage);
    } else {
        painter.drawImage(0, 0, m_image);
    }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_leftDown = true;
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only after a press here. The flag is cleared even when the pointer has left
    // the widget, which cancels the click.
    if (event->button() != Qt::LeftButton || !m_leftDown) return;
    m_leftDown = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace tandem
