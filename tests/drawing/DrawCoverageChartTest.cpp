/*
 * Checks the chart of the depths that each zone of a plan covers, by drawing it on a surface that
 * records operations as lines of text. Chart() produces those lines and BoxesIn() picks out the
 * rectangles painted in one brush colour. The layout computed for the same area, font and plate
 * then turns their pixel rows back into millimetres. Other tests cover the cases in which no bar
 * may appear: a refused plan, a dead zone deeper than the plate, and nothing to scale by.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CyrillicText.h"
#include "DrawCoverageChart.h"
#include "RecordingSurface.h"
#include "TestRowName.h"
#include "TraceHelpers.h"

namespace tandem {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Rect kArea{0, 0, 480, 700};

DesignParameters ThickPlate() {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    return design;
}

ZonePlan EqualPlan(const DesignParameters& design, int32_t zones) {
    PlanInputs inputs;
    inputs.Zones = zones;
    return ComputeZonePlan(design, inputs);
}

// The font given here must match the one passed to LayoutCoverageChart in the test below, or the
// computed layout would not describe the recorded picture.
Lines Chart(const ZonePlan& plan, double thickness, Language language = Language::Russian) {
    RecordingSurface surface(kArea.right, kArea.bottom, {8, -11});
    DrawCoverageChart(surface, kArea, plan, thickness, ".", language);
    return surface.Lines();
}

std::string Hex(const Color& c) {
    // Room for exactly "#", six hexadecimal digits and the terminating zero, as in "#008000".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

struct Box {
    long long left, top, right, bottom;
};

// The rectangles ("rect" or "fill", as `operation` says) drawn while the
// brush is `brush`, in drawing order.
std::vector<Box> BoxesIn(const Lines& lines, const std::string& operation, const Color& brush) {
    std::vector<Box> boxes;
    // The colour in force before the first "brush" line. Each such line replaces it, and it then
    // holds for the shapes that follow.
    std::string current = "#ffffff";
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "brush") in >> current;
        // A "brush" line also ends here, after its colour has been stored, as its word is not the
        // wanted operation.
        if (word != operation || current != Hex(brush)) continue;
        Box box{};
        in >> box.left >> box.top >> box.right >> box.bottom;
        boxes.push_back(box);
    }
    return boxes;
}

// Depth of a pixel row boundary, and how far a depth may lie from it.
double DepthAt(const CoverageChartLayout& layout, long long y) {
    return static_cast<double>(y - layout.plateTop) / layout.pixelsPerMm;
}

// The equal 4-zone plan of the 60 mm plate: each bar spans its band, each
// column stands right of the one before, and the strip is hatched where no
// band reaches, all to the scale of the depth axis.
TEST(DrawCoverageChart, BarsAndHatchesStandAtTheirDepthsToScale) {
    const ZonePlan plan = EqualPlan(ThickPlate(), 4);
    ASSERT_FALSE(plan.Refusal);
    const Lines lines = Chart(plan, 60);
    const CoverageChartLayout layout =
        LayoutCoverageChart(kArea, {8, -11}, 60, 4, ".", Language::Russian);
    ASSERT_TRUE(layout.ToScale());
    ASSERT_GT(layout.pixelsPerMm, 8);  // a pixel is finer than the bands' differences
    // Half a pixel for rounding to whole rows, plus a thousandth because the expected depths are
    // given to three decimals. At 8 pixels per mm that is 0.0625 + 0.001 = 0.0635 mm.
    const double pixel = 0.5 / layout.pixelsPerMm + 1e-3;

    const std::vector<Box> bars = BoxesIn(lines, "rect", kCoverageBarColor);
    // Each band starts above the end of the one before, as 12.591 lies above 17.288. The plate is
    // therefore uncovered only above the first band and below the last, which gives the two gaps
    // expected further down.
    const double bands[][2] = {
        {9.927, 17.288}, {12.591, 31.482}, {28.443, 45.676}, {44.294, 59.870}};
    // Stops the test here on a mismatch, since the loop indexes both lists by the same number.
    ASSERT_EQ(bars.size(), std::size(bands));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(DepthAt(layout, bars[i].top), bands[i][0], pixel) << "zone " << i + 1;
        EXPECT_NEAR(DepthAt(layout, bars[i].bottom), bands[i][1], pixel) << "zone " << i + 1;
        EXPECT_EQ(bars[i].left, layout.barsLeft + static_cast<long long>(i) * layout.columnStep);
        EXPECT_GE(bars[i].left, layout.stripRight);
    }

    const std::vector<Box> hatched = BoxesIn(lines, "fill", kCoverageHatchBackground);
    // The lower gap is only 0.13 mm high, which is just over one pixel at 8 pixels per mm. A
    // coarser scale could lose it.
    const double gaps[][2] = {{0, 9.927}, {59.870, 60}};
    ASSERT_EQ(hatched.size(), std::size(gaps));
    for (std::size_t i = 0; i < hatched.size(); ++i) {
        EXPECT_NEAR(DepthAt(layout, hatched[i].top), gaps[i][0], pixel);
        EXPECT_NEAR(DepthAt(layout, hatched[i].bottom), gaps[i][1], pixel);
        EXPECT_EQ(hatched[i].left, layout.stripLeft);
        EXPECT_EQ(hatched[i].right, layout.stripRight);
    }
    for (const char* number : {"1", "2", "3", "4"})
        EXPECT_THAT(lines, Contains(HasSubstr(std::string(" ") + number))) << number;
    EXPECT_THAT(lines, Contains(HasSubstr(" 60")));  // the bottom of the depth scale
    const Lines english = Chart(plan, 60, Language::English);
    EXPECT_THAT(english, Contains(HasSubstr("Hatched: not covered")));
    for (const std::string& line : english) EXPECT_EQ(CyrillicIn(line), "");
}

// One design that yields no bars, with the note expected in Russian and in English. `what` names
// the row in the test's output.
struct NoteCase {
    const char* what;
    DesignParameters design;
    const char* note;
    const char* english;  // the same note
};

// Found by GoogleTest through the type's namespace, so a failing row prints its description
// instead of raw bytes.
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.what; }

class ChartWithoutBars : public testing::TestWithParam<NoteCase> {};

TEST_P(ChartWithoutBars, SaysWhyBesideTheStrip) {
    const NoteCase& c = GetParam();
    const Lines lines = Chart(EqualPlan(c.design, 3), c.design.DHeight);
    EXPECT_TRUE(BoxesIn(lines, "rect", kCoverageBarColor).empty());
    EXPECT_THAT(lines, Contains(HasSubstr(c.note)));
    const Lines english = Chart(EqualPlan(c.design, 3), c.design.DHeight, Language::English);
    EXPECT_THAT(english, Contains(HasSubstr(c.english)));
    for (const std::string& line : english) EXPECT_EQ(CyrillicIn(line), "");
}

// Turning transducer 1 to a negative angle makes the plan a refused one, which is the second case
// below.
DesignParameters Facing() {
    DesignParameters design = ThickPlate();
    design.Angle1 = -40;
    return design;
}

// The first row uses the default design, whose plate is thinner than the 13.205 mm dead zone. The
// second is refused before any depth matters.
INSTANTIATE_TEST_SUITE_P(
    CoverageChart, ChartWithoutBars,
    testing::Values(NoteCase{"top dead zone deeper than the plate", DesignParameters{},
                             "Мёртвая зона сверху 13.205 мм не меньше толщины",
                             "Top dead zone 13.205 mm is not less than the thickness"},
                    NoteCase{"refused plan", Facing(), "Преобразователь 1: луч не входит",
                             "Transducer 1: no ray enters the plate"}),
    RowNameFromWhat());

// The plan itself is valid for a 60 mm plate, so missing bars can only come from the thickness
// passed in or from the tiny area.
TEST(DrawCoverageChart, NothingToScaleDrawsNoBars) {
    const ZonePlan plan = EqualPlan(ThickPlate(), 4);
    for (const double thickness : {0.0, -5.0}) {
        const Lines lines = Chart(plan, thickness);
        EXPECT_TRUE(BoxesIn(lines, "rect", kCoverageBarColor).empty()) << thickness;
    }
    RecordingSurface tiny(20, 20);
    DrawCoverageChart(tiny, {0, 0, 20, 20}, plan, 60, ".", Language::Russian);
    EXPECT_TRUE(BoxesIn(tiny.Lines(), "rect", kCoverageBarColor).empty());
}

}  // namespace
}  // namespace tandem
