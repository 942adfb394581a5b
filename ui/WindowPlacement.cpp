/*
 * Bounds window positions and sizes, and decides whether a frame can still be reached on some
 * screen. The sums are done in 64 bits and narrowed only after clamping, so extreme values cannot
 * overflow the 32-bit results.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace tandem {

namespace {

// The part of a window that must lie on a screen for the user to reach it.
constexpr int64_t kGrip = 32;

}  // namespace

int32_t HoldPosition(int64_t position) {
    return static_cast<int32_t>(std::clamp<int64_t>(position, -kFarPosition, kFarPosition));
}

// The inner clamp keeps the upper bound at 1 or more, as std::clamp needs ordered bounds: a
// `largest` of 0 gives size 1.
int32_t HoldSize(int64_t size, int64_t largest) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(size, 1, std::clamp<int64_t>(largest, 1, kFarPosition)));
}

// Width and height grow independently: screens of 1920x1080 and 1200x1920 give 1920x1920, unless
// the designed size is larger.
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
        // The overlap on each axis, negative when apart. A frame at left 1900 on a screen spanning
        // 0 to 1920 overlaps by 20, under the grip of 32, so that screen does not count.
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

}  // namespace tandem
