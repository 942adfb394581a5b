#include "window/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "base/DesignedSizes.h"

namespace tandem {

std::vector<ScreenRect> AvailableScreens() {
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return screens;
}

WindowFrame::WindowFrame(QWidget& window, QSize clientSize)
    : m_window(window), m_clientSize(clientSize) {}

QSize WindowFrame::OuterSize() const { return m_window.size() + m_frameExtra; }

Placement WindowFrame::Current() const {
    const QRect frame = m_window.frameGeometry();
    const QSize outer = OuterSize();
    return {frame.top(), frame.left(), outer.width(), outer.height()};
}

ScreenRect WindowFrame::DesignedFrame() const {
    return {10, 10, m_clientSize.width() + m_frameExtra.width(),
            m_clientSize.height() + m_frameExtra.height()};
}

void WindowFrame::SetOuterSize(const QSize& outer) {
    // Before the window is shown its decorations are unknown; the outer
    // size it is designed for is allowed all the same.
    ScreenRect designed = DesignedFrame();
    designed.width = std::max<int64_t>(designed.width, kDesignedOuterWidth);
    designed.height = std::max<int64_t>(designed.height, kDesignedOuterHeight);
    const ScreenRect largest = LargestSize(AvailableScreens(), designed);
    const int width = HoldSize(outer.width(), largest.width) - m_frameExtra.width();
    const int height = HoldSize(outer.height(), largest.height) - m_frameExtra.height();
    m_window.resize(std::max(1, width), std::max(1, height));
}

void WindowFrame::MoveFrame(int64_t left, int64_t top) {
    m_window.move(HoldPosition(left), HoldPosition(top));
}

void WindowFrame::Apply(const Placement& placement) {
    MoveFrame(placement.left, placement.top);
    SetOuterSize({placement.width, placement.height});
    KeepOnSomeScreen();
}

void WindowFrame::PlaceFromProject(const Placement& placement) {
    Apply(placement);
    // Opened before a window manager has decorated the window (a project
    // named on the command line), the place is applied again once it has.
    if (m_frameExtra.isNull()) {
        m_placementToRestore = QRect(m_window.frameGeometry().topLeft(), OuterSize());
    }
}

void WindowFrame::PlaceAtStart(const Placement& placement) {
    const QSize designed = OuterSize();
    Apply(placement);
    // A size from the file is the outer frame's; it is applied again once the
    // decorations are known. Without one the window keeps its designed size.
    if (OuterSize() != designed) {
        m_placementToRestore = QRect(m_window.frameGeometry().topLeft(), OuterSize());
    }
}

void WindowFrame::KeepOnSomeScreen() {
    const Placement now = Current();
    const ScreenRect frame{now.left, now.top, now.width, now.height};
    const ScreenRect placed = VisibleFrame(frame, AvailableScreens(), DesignedFrame());
    if (placed == frame) return;
    SetOuterSize(QSize(static_cast<int>(placed.width), static_cast<int>(placed.height)));
    m_window.move(static_cast<int>(placed.left), static_cast<int>(placed.top));
}

void WindowFrame::PlaceBeside(QWidget& tool) const {
    const QRect frame = m_window.frameGeometry();
    const ScreenRect placed =
        BesideOrOver({frame.left(), frame.top(), frame.width(), frame.height()}, tool.width(),
                     tool.height(), AvailableScreens());
    tool.move(static_cast<int>(placed.left), static_cast<int>(placed.top));
}

void WindowFrame::Shown() {
    QTimer::singleShot(0, &m_window, [this] { MeasureFrame(); });
}

void WindowFrame::MeasureFrame() {
    // A window manager puts its decorations around the window some time after
    // it is shown; until then the frame is the client area. The place and
    // size read from a file were meant for the outer frame: they are applied
    // again each time the decorations turn out other than thought, until
    // there are some.
    if (!m_window.isVisible()) return;
    const QSize extra = m_window.frameGeometry().size() - m_window.size();
    if (extra == m_frameExtra || extra.width() < 0 || extra.height() < 0) return;
    m_frameExtra = extra;
    if (!m_placementToRestore.isValid()) return;
    const QRect placement = m_placementToRestore;
    if (!extra.isNull()) m_placementToRestore = QRect();
    SetOuterSize(placement.size());
    m_window.move(placement.topLeft());
}

void WindowFrame::Moved() { MeasureFrame(); }

void WindowFrame::Resized() {
    MeasureFrame();
    // Keep the window's top-left corner on the screen.
    const QRect frame = m_window.frameGeometry();
    if (frame.top() < 0) m_window.move(frame.left(), 0);
    if (m_window.frameGeometry().left() < 0) m_window.move(0, m_window.frameGeometry().top());
}

}  // namespace tandem
