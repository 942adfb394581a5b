#pragma once
// Where the main window may stand, whatever a settings or project file says:
// a place and size are held to values the screens can show before they are
// applied, and a window that would not be seen, or could not be used, comes
// back to the corner (10, 10) at its designed size. Plain integers, no
// window: the window applies what these give.

#include <cstdint>
#include <span>

namespace tandem {

// A rectangle on the desktop, in screen pixels.
struct ScreenRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Far beyond any desktop, yet far enough from the 32-bit limits that a
// place plus a size cannot overflow.
inline constexpr int32_t kFarPosition = 1 << 24;
// Smaller than this either way, a window is of no use.
inline constexpr int32_t kMinUsableSize = 100;

// A coordinate held to +-kFarPosition.
int32_t HoldPosition(int64_t position);
// A size held to 1 .. `largest`.
int32_t HoldSize(int64_t size, int64_t largest);

// The largest width and height that any of `screens` offers, and never less
// than `designed`.
ScreenRect LargestSize(std::span<const ScreenRect> screens, const ScreenRect& designed);

// `frame` when a usable window there would show a grip's worth of itself on
// some screen; else `designed` moved to (10, 10).
ScreenRect VisibleFrame(const ScreenRect& frame, std::span<const ScreenRect> screens,
                        const ScreenRect& designed);

// Where a tool window of `width` x `height` goes: wholly on the screen that
// holds the middle of `window` (or most of it), beside the window on the
// right where there is room, else on the left, else over the window.
ScreenRect BesideOrOver(const ScreenRect& window, int64_t width, int64_t height,
                        std::span<const ScreenRect> screens);

}  // namespace tandem
