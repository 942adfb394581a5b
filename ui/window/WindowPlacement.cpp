/*
 * Rectangle arithmetic that keeps windows within reach, with no state between calls. A wanted size
 * is clamped to the ceiling found over the screens, and the resulting frame is then either passed
 * unchanged or swapped for the designed one. Tool windows take another path: a home screen is
 * picked first, then places are tried on it in turn. Edges are half-open: left + width is the
 * first pixel past a rectangle.
 */
#include "window/WindowPlacement.h"

#include <algorithm>

namespace tandem {

namespace {

// The part of a window that must lie on a screen for the user to reach it.
constexpr int64_t kGrip = 32;

}  // namespace

int32_t HoldPosition(int64_t position) {
    return static_cast<int32_t>(std::clamp<int64_t>(position, -kFarPosition, kFarPosition));
}

// `largest` is itself held to at least 1 first, because std::clamp is undefined when its upper
// bound is below its lower.
int32_t HoldSize(int64_t size, int64_t largest) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(size, 1, std::clamp<int64_t>(largest, 1, kFarPosition)));
}

// Width and height are maximised separately, so 1920x1080 and 1080x1920 screens together allow
// 1920x1920.
ScreenRect LargestSize(std::span<const ScreenRect> screens, const ScreenRect& designed) {
    ScreenRect largest{0, 0, designed.width, designed.height};
    for (const ScreenRect& screen : screens) {
        largest.width = std::max(largest.width, screen.width);
        largest.height = std::max(largest.height, screen.height);
    }
    return largest;
}

ScreenRect VisibleFrame(const ScreenRect& frame, std::span<const ScreenRect> screens,
                        const ScreenRect& designed) {
    const ScreenRect corner{10, 10, designed.width, designed.height};
    if (frame.width < kMinUsableSize || frame.height < kMinUsableSize) return corner;
    for (const ScreenRect& screen : screens) {
        // Negative when the two lie apart. On a screen spanning 0 to 1920, an 800 wide frame at
        // 1900 shows 20, under the grip of 32, while at 1880 it shows 40 and may stay.
        const int64_t across = std::min(frame.left + frame.width, screen.left + screen.width) -
                               std::max(frame.left, screen.left);
        const int64_t down = std::min(frame.top + frame.height, screen.top + screen.height) -
                             std::max(frame.top, screen.top);
        if (across >= std::min(frame.width, kGrip) && down >= std::min(frame.height, kGrip)) {
            return frame;
        }
    }
    return corner;
}

namespace {

int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
    const int64_t w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int64_t h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    // Both signs are tested because two negative spans would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

bool Contains(const ScreenRect& screen, const ScreenRect& r) {
    return r.left >= screen.left && r.top >= screen.top &&
           r.left + r.width <= screen.left + screen.width &&
           r.top + r.height <= screen.top + screen.height;
}

}  // namespace

ScreenRect BesideOrOver(const ScreenRect& window, int64_t width, int64_t height,
                        std::span<const ScreenRect> screens) {
    constexpr int64_t kGap = 8;
    const ScreenRect right{window.left + window.width + kGap, window.top, width, height};
    if (screens.empty()) return right;
    const int64_t midX = window.left + window.width / 2;
    const int64_t midY = window.top + window.height / 2;
    const ScreenRect* home = &screens.front();
    int64_t most = -1;
    for (const ScreenRect& screen : screens) {
        // The screen holding the middle wins at once, even over one with a larger overlap met
        // earlier.
        if (Contains(screen, {midX, midY, 1, 1})) {
            home = &screen;
            break;
        }
        if (Overlap(screen, window) > most) {
            most = Overlap(screen, window);
            home = &screen;
        }
    }
    if (Contains(*home, right)) return right;
    const ScreenRect left{window.left - kGap - width, window.top, width, height};
    if (Contains(*home, left)) return left;
    // Over the window's right part, pushed onto the screen.
    const int64_t lastLeft = home->left + std::max<int64_t>(0, home->width - width);
    // The max with 0 keeps the clamp's bounds in order when the tool is larger than the screen; it
    // then starts at the screen's top or left edge.
    const int64_t lastTop = home->top + std::max<int64_t>(0, home->height - height);
    return {std::clamp(window.left + window.width - width, home->left, lastLeft),
            std::clamp(window.top, home->top, lastTop), width, height};
}

}  // namespace tandem
