#pragma once
// How wide the sheet is on paper, for a drawing (PDF, SVG). True to scale it
// is as many millimetres as the design's Scale, the width the sheet stands
// for; otherwise its pixels at 96 an inch. The window's export and the
// command line's --scale-true take the same rule.

#include <cstdint>
#include <optional>
#include <string>

namespace tandem {

// `pixels` at 96 pixels an inch.
double NominalPaperWidthMm(int pixels);

// The width true to scale; nothing for a Scale below 1 mm, which no drawing
// can be true to.
std::optional<double> TrueToScalePaperWidthMm(int32_t scale);
// Why a Scale was refused, naming it.
std::string TrueToScaleRefusal(int32_t scale);

}  // namespace tandem
