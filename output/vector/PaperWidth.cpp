/*
 * Turns a pixel area into a page size in millimetres, or into a sentence saying why there is none.
 * PaperSizeOf takes the width from the scale or from the pixels and leaves the page limits to
 * PageOfSheet, so both answer by the same bounds. Nothing is kept between calls.
 */
#include "vector/PaperWidth.h"

#include <cstdio>

namespace tandem {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kNominalPixelsPerInch = 96;

// At most two decimals, and no zero at the end of them.
std::string Millimetres(double mm) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", mm);
    std::string kept = text;
    // 5080 is printed as "5080.00", loses its zeros back to the point, then the point itself:
    // "5080". The point keeps the erase from reaching the whole number's own zeros.
    kept.erase(kept.find_last_not_of('0') + 1);
    if (kept.back() == '.') kept.pop_back();
    return kept;
}

}  // namespace

double NominalPaperWidthMm(int pixels) { return pixels * kMmPerInch / kNominalPixelsPerInch; }

std::optional<PaperSize> PageOfSheet(double widthMm, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    // Multiplying by widthMm first keeps this in doubles: height / width alone is integer
    // division, and 600 / 800 would give 0.
    const PaperSize size{widthMm, widthMm * height / width};
    // Not a number fails both comparisons.
    const auto fits = [](double mm) { return mm > 0 && mm <= kLargestPageMm; };
    if (!fits(size.widthMm) || !fits(size.heightMm)) return std::nullopt;
    return size;
}

SheetOnPaper PaperSizeOf(int width, int height, std::optional<int32_t> scale) {
    const std::string pixels = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width <= 0 || height <= 0)
        return {std::nullopt, "A drawing of " + pixels + " shows nothing"};
    if (scale && *scale < 1) {
        return {std::nullopt,
                "Scale " + std::to_string(*scale) +
                    ": a drawing true to scale needs a sheet width (Ширина / Width) of at "
                    "least 1 mm"};
    }
    const double widthMm = scale ? *scale : NominalPaperWidthMm(width);
    if (const auto page = PageOfSheet(widthMm, width, height)) return {page, {}};
    const std::string sheet =
        scale ? "Scale " + std::to_string(*scale) + ": a drawing true to scale of " + pixels
              : "A drawing of " + pixels + " at 96 an inch";
    // Both sides are positive by now, so only the upper limit can have failed.
    return {std::nullopt, sheet + " would be " + Millimetres(widthMm) + " x " +
                              Millimetres(widthMm * height / width) +
                              " mm on paper, past the largest page a PDF reader takes, " +
                              Millimetres(kLargestPageMm) + " mm (200 inches) each way"};
}

}  // namespace tandem
