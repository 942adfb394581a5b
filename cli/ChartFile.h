#pragma once
// The coverage chart of a zone plan as a file: a PNG or BMP picture of its
// pixels, or a PDF or SVG drawing whose lines stay lines, at the chart's own
// size.

#include <string>

#include "font/SheetFont.h"
#include "plan/ZonePlan.h"
#include "text/Language.h"
#include "vector/SheetFileType.h"

namespace tandem {

// Draws the chart of `plan` on a plate `thickness` mm thick, its texts in
// `language`, and writes it whole or not at all; throws FileError("Cannot
// create file <name>").
void WriteChartFile(const std::string& fileName, SheetFileType type, const ZonePlan& plan,
                    double thickness, const SheetFont& font, Language language);

}  // namespace tandem
