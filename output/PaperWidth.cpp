/*
 * Works out a drawing's paper width in millimetres, from its pixels or its scale, and words the
 * refusal of a scale.
 */
#include "PaperWidth.h"

namespace tandem {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kNominalPixelsPerInch = 96;

}  // namespace

// The product is a double, so no fraction is cut: 100 pixels give about 26.46 mm.
double NominalPaperWidthMm(int pixels) { return pixels * kMmPerInch / kNominalPixelsPerInch; }

std::optional<double> TrueToScalePaperWidthMm(int32_t scale) {
    // A scale of 1 passes as 1 mm; 0 and negatives give nullopt.
    if (scale < 1) return std::nullopt;
    return scale;
}

std::string TrueToScaleRefusal(int32_t scale) {
    return "Scale " + std::to_string(scale) +
           ": a drawing true to scale needs a sheet width (Ширина) of at least 1 mm";
}

}  // namespace tandem
