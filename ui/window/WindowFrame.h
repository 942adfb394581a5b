#pragma once
// The main window's outer frame: its designed size, the decorations a window
// manager adds (measured once the window is shown), and every place and size
// from a file held to what the screens can show. It also puts tool windows
// beside the main window. It moves and sizes the window it is given, and
// nothing else.

#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "ProjectRecords.h"
#include "commands/ProjectPlace.h"
#include "window/WindowPlacement.h"

class QWidget;

namespace tandem {

class WindowFrame final : public ProjectPlace {
  public:
    // `window` is laid out for a client area of `clientSize` at first.
    WindowFrame(QWidget& window, QSize clientSize);

    // The outer frame's size, decorations included. A size or place set here
    // is first held to what the screens can show.
    QSize OuterSize() const;
    void SetOuterSize(const QSize& outer);
    void MoveFrame(int64_t left, int64_t top);

    Placement Current() const override;
    void PlaceFromProject(const Placement& placement) override;
    // A place and size from the settings, read before the window is shown.
    void PlaceAtStart(const Placement& placement);

    // Wholly on the window's screen: beside it where there is room, else
    // over it.
    void PlaceBeside(QWidget& tool) const;

    // What the window hears of itself: the frame is measured again, and a
    // place from a file applied again once decorations are known.
    void Shown();
    void Moved();
    void Resized();

  private:
    // A window off every screen, or too small to use, goes back to the
    // corner at its designed size.
    void KeepOnSomeScreen();
    void Apply(const Placement& placement);
    void MeasureFrame();
    ScreenRect DesignedFrame() const;

    QWidget& m_window;
    QSize m_clientSize;
    QSize m_frameExtra{0, 0};    // decorations around the window, once known
    QRect m_placementToRestore;  // from a file, applied again once shown
};

// Where windows may stand: each screen less its panels and docks.
std::vector<ScreenRect> AvailableScreens();

}  // namespace tandem
