/*
 * Checks the window placement rules on tables of screens and frames. Each table row holds an input
 * frame and the frame expected back; a parameterised test passes it to VisibleFrame or
 * BesideOrOver and compares the whole rectangle. A last plain test covers the limits on single
 * positions and sizes. Rectangles read left, top, width, height, and the expected numbers follow
 * from the screen constants, so changing a screen means working the tables out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestRowName.h"
#include "window/WindowPlacement.h"

namespace tandem {
namespace {

const ScreenRect kDesigned{10, 10, 982, 551};
// Two screens side by side, the second one higher and taller.
const std::vector<ScreenRect> kScreens{{0, 0, 1920, 1050}, {1920, -200, 1280, 1400}};

struct PlacementCase {
    const char* what;
    ScreenRect frame;
    ScreenRect expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PlacementCase; without it a failing row prints as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    const ScreenRect& f = c.frame;
    *os << "frame " << f.width << "x" << f.height << " at (" << f.left << ", " << f.top << ")";
}

class VisibleFrameCases : public testing::TestWithParam<PlacementCase> {};

TEST_P(VisibleFrameCases, KeepAWindowThatCanBeSeenAndUsed) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(VisibleFrame(c.frame, kScreens, kDesigned), c.expected) << c.what;
}

constexpr ScreenRect kCorner{10, 10, 982, 551};

// Two rows bracket the limit at the left edge: -950 + 982 leaves 32 pixels on screen and is kept,
// -970 + 982 leaves 12 and falls back to the designed frame. The last three rows start on screen,
// so only their size can reject them.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleFrameCases,
    testing::Values(
        PlacementCase{"on the first screen", {200, 150, 1000, 700}, {200, 150, 1000, 700}},
        PlacementCase{"on the second screen, above the first",
                      {2000, -150, 800, 600},
                      {2000, -150, 800, 600}},
        PlacementCase{
            "mostly off, a grip still showing", {-950, 100, 982, 551}, {-950, 100, 982, 551}},
        PlacementCase{"only a sliver showing", {-970, 100, 982, 551}, kCorner},
        PlacementCase{"below every screen", {100, 50000, 982, 551}, kCorner},
        PlacementCase{"far off", {-kFarPosition, kFarPosition, 982, 551}, kCorner},
        PlacementCase{"no size", {10, 10, 1, 1}, kCorner},
        PlacementCase{"too narrow to use", {10, 10, 99, 551}, kCorner},
        PlacementCase{"too low to use", {10, 10, 982, 40}, kCorner}),
    RowNameFromWhat{});

// The results window (440 x 620) opens wholly on the main window's screen.
struct ToolCase {
    const char* what;
    std::vector<ScreenRect> screens;
    ScreenRect window;
    ScreenRect expected;
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.what; }

class ToolWindowCases : public testing::TestWithParam<ToolCase> {};

TEST_P(ToolWindowCases, OpenWhollyOnTheWindowsScreen) {
    const ToolCase& c = GetParam();
    EXPECT_EQ(BesideOrOver(c.window, 440, 620, c.screens), c.expected) << c.what;
}

const std::vector<ScreenRect> kSmall{{0, 0, 1280, 800}};

// The expected places keep a gap of 8 to the window. Right: 10 + 982 + 8 = 1000. Left: 700 - 8 -
// 440 = 252. With room on neither side the right edges line up: 992 - 440 = 552. A tool that would
// pass the bottom moves up: 800 - 620 = 180.
INSTANTIATE_TEST_SUITE_P(
    Places, ToolWindowCases,
    testing::Values(
        ToolCase{"beside where there is room", kScreens, {10, 10, 982, 551}, {1000, 10, 440, 620}},
        ToolCase{
            "over the window on a small screen", kSmall, {10, 10, 982, 551}, {552, 10, 440, 620}},
        ToolCase{"on the left where the right is full",
                 kSmall,
                 {700, 10, 560, 551},
                 {252, 10, 440, 620}},
        ToolCase{"pushed up onto the screen", kSmall, {10, 400, 982, 380}, {552, 180, 440, 620}},
        ToolCase{"on the second screen that holds the window",
                 kScreens,
                 {2600, 0, 560, 400},
                 {2152, 0, 440, 620}},
        ToolCase{"no screens known", {}, {10, 10, 982, 551}, {1000, 10, 440, 620}}),
    RowNameFromWhat{});

TEST(WindowPlacement, PlacesAndSizesAreHeldBeforeTheyAreApplied) {
    EXPECT_EQ(HoldPosition(2147483647), kFarPosition);
    EXPECT_EQ(HoldPosition(-2147483648LL), -kFarPosition);
    EXPECT_EQ(HoldPosition(-40), -40);
    // The two maxima come from different screens: the width from the first, the height from the
    // second.
    const ScreenRect largest = LargestSize(kScreens, kDesigned);
    EXPECT_EQ(largest.width, 1920);
    EXPECT_EQ(largest.height, 1400);
    EXPECT_EQ(HoldSize(2147483647, largest.width), 1920);
    EXPECT_EQ(HoldSize(0, largest.width), 1);
    EXPECT_EQ(HoldSize(-500, largest.width), 1);
    EXPECT_EQ(HoldSize(1200, largest.width), 1200);
    // A small screen never holds the window below its designed size.
    const std::vector<ScreenRect> small{{0, 0, 800, 600}};
    EXPECT_EQ(LargestSize(small, kDesigned).width, 982);
    EXPECT_EQ(LargestSize({}, kDesigned).height, 551);
}

}  // namespace
}  // namespace tandem
