#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DrawCrossingMarks.h"
#include "RecordingSurface.h"
#include "TraceHelpers.h"

namespace tandem {
namespace {

using testing::ElementsAre;

Lines Marks(const DesignParameters& design) {
    RecordingSurface surface(972, 363, {8, -11});
    DrawCrossingMarks(surface, design, ".", Language::Russian);
    return surface.Lines();
}

// L = 9 puts the once-reflected crossing at 6.058 mm, 4.587 mm beyond
// transducer 1's exit point: 486 + Trunc(44.59), 181 + Trunc(58.88).
TEST(DrawCrossingMarks, ACrossingInThePlateIsMarkedWithItsDepth) {
    DesignParameters design;
    design.L = 9;
    EXPECT_THAT(Marks(design), ElementsAre("moveto 527 236", "pen #008000 solid", "lineto 534 243",
                                           "moveto 533 236", "lineto 526 243", "brush #ffffff",
                                           "text 535 241 6.06 мм"));
}

TEST(DrawCrossingMarks, NothingForCrossingsOutsideThePlateOrASheetWithoutScale) {
    DesignParameters design;
    design.L = 50;  // both paths cross above or below the plate
    EXPECT_TRUE(Marks(design).empty());
    DesignParameters noScale;
    noScale.Scale = 0;
    EXPECT_TRUE(Marks(noScale).empty());
    // The default design's twice-reflected path crosses at 4.19 mm.
    EXPECT_THAT(Marks(DesignParameters{}).back(), "text 521 223 4.19 мм");
}

}  // namespace
}  // namespace tandem
