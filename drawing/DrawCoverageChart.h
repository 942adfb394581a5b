#pragma once
// The coverage chart of a zone plan: the plate's thickness to scale as a
// vertical strip with a depth scale in millimetres, each zone's band as a bar
// beside it (one column a zone, numbered, top down as the zones are
// numbered), and the top dead zone and the depths no band covers hatched on
// the strip. A refused plan, or one whose every band is empty, is the strip
// alone with a short note of why. It draws inside the area it is given, so
// the window, a picture file and a page use the same routine.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Surface.h"
#include "plan/ZonePlan.h"
#include "text/Language.h"

namespace tandem {

// The size of the chart in a file when nothing else asks for one.
inline constexpr int kCoverageChartWidth = 480;
inline constexpr int kCoverageChartHeight = 360;

// The fill of each zone's bar, and of the hatched depths under their lines.
inline constexpr Color kCoverageBarColor{160, 200, 255};
inline constexpr Color kCoverageHatchBackground{255, 228, 228};

// Where the chart's parts fall in its area. Depth d lies on the pixel row
// boundary DepthY(d): a band from a to b covers rows DepthY(a) up to, not
// including, DepthY(b).
struct CoverageChartLayout {
    int64_t plateTop = 0;  // depth 0
    double pixelsPerMm = 0;
    double tickStepMm = 0;  // of the depth scale
    int64_t stripLeft = 0;  // the plate's strip, right edge excluded
    int64_t stripRight = 0;
    int64_t barsLeft = 0;    // the first zone's column
    int64_t columnStep = 0;  // from one zone's column to the next
    int64_t barWidth = 0;

    // False when the area or the thickness leaves nothing to draw to scale.
    bool ToScale() const { return pixelsPerMm > 0; }
    int64_t DepthY(double depth) const;
};

CoverageChartLayout LayoutCoverageChart(const Rect& area, const FontMetrics& font, double thickness,
                                        std::size_t zones, std::string_view decimalSeparator,
                                        Language language);

// `thickness` is the plate's, in mm; texts are in `language` and take
// `decimalSeparator`.
void DrawCoverageChart(Surface& surface, const Rect& area, const ZonePlan& plan, double thickness,
                       std::string_view decimalSeparator, Language language);

}  // namespace tandem
