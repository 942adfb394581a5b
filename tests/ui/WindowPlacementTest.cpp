/*
 * Checks the rules that keep a stored window place usable. VisibleFrame either keeps a frame as it
 * is or gives back the designed one, HoldPosition and HoldSize bring single numbers into range,
 * and LargestSize gives the upper limit that HoldSize is called with. The screens are made up, so
 * the results do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestRowName.h"
#include "WindowPlacement.h"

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

void PrintTo(const PlacementCase& c, std::ostream* os) {
    const ScreenRect& f = c.frame;
    *os << "frame " << f.width << "x" << f.height << " at (" << f.left << ", " << f.top << ")";
}

class VisibleFrameCases : public testing::TestWithParam<PlacementCase> {};

TEST_P(VisibleFrameCases, KeepAWindowThatCanBeSeenAndUsed) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(VisibleFrame(c.frame, kScreens, kDesigned), c.expected) << c.what;
}

// Equal to kDesigned: a refused frame is replaced whole, place and size, and not moved until it
// fits.
constexpr ScreenRect kCorner{10, 10, 982, 551};

// The frame at -950 still shows 982 - 950 = 32 columns and is kept, while the one at -970 shows 12
// and is not. The second screen starts at -200, so a top of -150 lies on it.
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

TEST(WindowPlacement, PlacesAndSizesAreHeldBeforeTheyAreApplied) {
    // The ends of a 32-bit int are held to kFarPosition on either side. An ordinary negative place
    // stays, as a screen may lie left of the first one or above it.
    EXPECT_EQ(HoldPosition(2147483647), kFarPosition);
    EXPECT_EQ(HoldPosition(-2147483648LL), -kFarPosition);
    EXPECT_EQ(HoldPosition(-40), -40);
    // Width and height are taken separately: 1920 comes from the first screen, 1400 from the
    // second.
    const ScreenRect largest = LargestSize(kScreens, kDesigned);
    EXPECT_EQ(largest.width, 1920);
    EXPECT_EQ(largest.height, 1400);
    EXPECT_EQ(HoldSize(2147483647, largest.width), 1920);
    // Zero and negative sizes become 1, not the designed size; VisibleFrame then refuses such a
    // frame, as the row "no size" shows.
    EXPECT_EQ(HoldSize(0, largest.width), 1);
    EXPECT_EQ(HoldSize(-500, largest.width), 1);
    EXPECT_EQ(HoldSize(1200, largest.width), 1200);
    // A small screen never holds the window below its designed size.
    const std::vector<ScreenRect> small{{0, 0, 800, 600}};
    EXPECT_EQ(LargestSize(small, kDesigned).width, 982);
    // With no screens at all the designed size is the limit.
    EXPECT_EQ(LargestSize({}, kDesigned).height, 551);
}

}  // namespace
}  // namespace tandem
