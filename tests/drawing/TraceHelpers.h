#pragma once
// Small helpers for reading a recorded sheet.

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "design/DesignTexts.h"
#include "text/Language.h"

namespace tandem {

using Lines = std::vector<std::string>;

// The sheet of `design` on a 972 x 363 area (or the size given) with an
// 8-point font, its texts in Russian unless told, as recorded lines.
Lines TraceSheet(DesignTexts& design, int width = 972, int height = 363,
                 FontMetrics font = {8, -11}, Language language = Language::Russian);

// The lines from the first that starts with `first` up to and including the
// first after it that starts with `last`.
Lines Slice(const Lines& lines, const std::string& first, const std::string& last);

// The x of each vertical grid line (moveto X 0 while the pen is aqua), and
// the y of each horizontal one (moveto 0 Y), in drawing order.
std::vector<long long> GridXs(const Lines& lines);
std::vector<long long> GridYs(const Lines& lines);

}  // namespace tandem
