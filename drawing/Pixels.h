#pragma once
// Turning millimetre products into pixel coordinates without ever casting a
// value that a 64-bit integer cannot hold.

#include <cmath>
#include <cstdint>
#include <optional>

namespace tandem {

// Far beyond any surface, and far enough from the 64-bit limit that adding an
// anchor cannot overflow. A coordinate pushed to it keeps its sign, so the
// line toward it keeps its visible direction.
inline constexpr double kFarPixels = 4.0e18;

// Trunc(v) as a pixel offset; nothing for a value that is not a number.
inline std::optional<int64_t> TruncPixels(double v) {
    if (std::isnan(v)) return std::nullopt;
    if (v >= kFarPixels) return static_cast<int64_t>(kFarPixels);
    if (v <= -kFarPixels) return -static_cast<int64_t>(kFarPixels);
    return static_cast<int64_t>(std::trunc(v));
}

// anchor + Trunc(v), or nothing.
inline std::optional<int64_t> Offset(int64_t anchor, double v) {
    const auto offset = TruncPixels(v);
    if (!offset) return std::nullopt;
    return anchor + *offset;
}

}  // namespace tandem
