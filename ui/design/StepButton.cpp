/*
 * Turns the left mouse button into steps: a press starts a timer, each timeout emits `stepped`,
 * and a release over the button emits one more.
 */
#include "design/StepButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace tandem {

StepButton::StepButton(bool up, QWidget* parent) : QWidget(parent), m_up(up) {
    setFocusPolicy(Qt::NoFocus);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // The first timeout comes after 400 ms and shortens the interval; the next press sets it
        // back through start(). Held for 650 ms, the button steps at 400, 500 and 600 ms and once
        // on release, four in all.
        m_repeat.setInterval(kRepeatMs);
        emit stepped();
    });
}

void StepButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton button;
    button.initFrom(this);
    button.state |= m_down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = rect().adjusted(3, 2, -3, -2);
    if (m_down) arrow.rect.translate(1, 1);
    style()->drawPrimitive(m_up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &arrow, &painter, this);
}

void StepButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    emit pressed();
    m_down = true;
    update();
    m_repeat.start(kFirstRepeatMs);
}

void StepButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_down) return;
    m_repeat.stop();
    m_down = false;
    update();
    // Leaving the button before release drops only this last step; those made by the timer stand.
    if (rect().contains(event->position().toPoint())) emit stepped();
}

}  // namespace tandem
