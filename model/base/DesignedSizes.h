#pragma once
// The sizes the window is laid out for: its outer frame on the desktop and
// the drawing area between its panels. A run without a window (the command
// line, the in-memory project) takes them as its own.

namespace tandem {

inline constexpr int kDesignedOuterWidth = 982;
inline constexpr int kDesignedOuterHeight = 551;
inline constexpr int kDesignedAreaWidth = 972;
inline constexpr int kDesignedAreaHeight = 363;

}  // namespace tandem
