#pragma once
// How big the sheet is on paper, for a drawing (PDF, SVG). True to scale it
// is as many millimetres wide as the design's Scale, the width the sheet
// stands for; otherwise its pixels at 96 an inch; the height follows the
// area's ratio. No page is larger than a PDF reader takes. The window's
// export, the command line's render and the drawing's writer take this rule.

#include <cstdint>
#include <optional>
#include <string>

namespace tandem {

// The largest page a PDF reader takes, 200 inches each way. An SVG is held to
// it too: the two drawings of one sheet are alike.
inline constexpr double kLargestPageMm = 5080;

struct PaperSize {
    double widthMm = 0;
    double heightMm = 0;
};

// `pixels` at 96 pixels an inch.
double NominalPaperWidthMm(int pixels);

// An area of `width` x `height` sheet pixels drawn `widthMm` wide; nothing
// when that is no page: a side not positive and finite, or past the largest.
std::optional<PaperSize> PageOfSheet(double widthMm, int width, int height);

// A sheet's size on paper, or, when it has none, why: the refusal names the
// value at fault.
struct SheetOnPaper {
    std::optional<PaperSize> size;
    std::string refusal;
};

// An area of `width` x `height` sheet pixels, true to `scale` when one is
// given. A Scale below 1 mm no drawing can be true to.
SheetOnPaper PaperSizeOf(int width, int height, std::optional<int32_t> scale);

}  // namespace tandem
