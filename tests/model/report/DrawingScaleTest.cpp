#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "TestRowName.h"
#include "report/DrawingScale.h"

namespace tandem {
namespace {

struct ReductionCase {
    const char* what;
    double widthMm;
    double heightMm;
    std::optional<double> reduction;
};

void PrintTo(const ReductionCase& c, std::ostream* os) {
    RowPrinter(os, c.what).Input("widthMm", c.widthMm).Input("heightMm", c.heightMm);
}

class DrawingReductionTest : public testing::TestWithParam<ReductionCase> {};

// True to scale when the drawing fits its room, else the first standard
// reduction that makes it fit, both ways.
TEST_P(DrawingReductionTest, TakesTheFirstStandardScaleThatFits) {
    const ReductionCase& c = GetParam();
    EXPECT_EQ(DrawingReduction(c.widthMm, c.heightMm, 180, 150), c.reduction);
}

INSTANTIATE_TEST_SUITE_P(Rooms, DrawingReductionTest,
                         testing::Values(ReductionCase{"fits", 100, 55, 1},
                                         ReductionCase{"just fits", 180, 150, 1},
                                         ReductionCase{"a little too wide", 181, 50, 2},
                                         ReductionCase{"too wide for half", 450, 50, 2.5},
                                         ReductionCase{"the widest sheet", 500, 100, 4},
                                         ReductionCase{"too tall", 100, 231, 2},
                                         ReductionCase{"far too tall", 2, 10000, 75},
                                         ReductionCase{"nothing fits", 1e9, 1e9, std::nullopt}),
                         RowNameFromWhat());

TEST(DrawingScale, ScaleTexts) {
    EXPECT_EQ(ScaleText(1, ","), "1:1");
    EXPECT_EQ(ScaleText(2.5, ","), "1:2,5");
    EXPECT_EQ(ScaleText(2.5, "."), "1:2.5");
}

// The note under the drawing says its scale, whether it was reduced, or
// that it is not to scale.
TEST(DrawingScale, ScaleNotes) {
    EXPECT_EQ(ScaleNote(1, 120, ",", Language::English), "Scale 1:1");
    EXPECT_EQ(ScaleNote(2.5, 120, ",", Language::Russian),
              "Масштаб 1:2,5: схема уменьшена, чтобы войти в страницу");
    EXPECT_EQ(ScaleNote(0, 120, ".", Language::English),
              "The drawing is not to scale: picture width 120 mm");
}

}  // namespace
}  // namespace tandem
