/*
 * Checks how a drawing's size in pixels becomes a page size in millimetres, or a refusal with its
 * exact message. A given scale is the page width in millimetres and the height follows from the
 * pixel proportions; without one, 96 pixels make an inch. The table pairs sizes on the 5080 mm
 * limit with sizes just past it, and one parameterised test tells drawn rows from refused ones by
 * whether a refusal text is given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "TestRowName.h"
#include "vector/PaperWidth.h"

namespace tandem {
namespace {

struct PaperCase {
    const char* what;
    int width;
    int height;
    // Absent means 96 pixels an inch, whereas 0 is a scale that was given and is refused.
    std::optional<int32_t> scale;
    PaperSize size;       // when drawn
    std::string refusal;  // when refused: the whole message
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " pixels, ";
    if (c.scale)
        *os << "Scale " << *c.scale;
    else
        *os << "96 an inch";
}

class PaperSizeTest : public testing::TestWithParam<PaperCase> {};

TEST_P(PaperSizeTest, DrawsOrRefusesNamingTheValue) {
    const PaperCase& row = GetParam();
    const SheetOnPaper paper = PaperSizeOf(row.width, row.height, row.scale);
    // A refused row must yield no size and the whole message; it returns before the size checks,
    // so its own size member stays unread.
    if (!row.refusal.empty()) {
        EXPECT_FALSE(paper.size);
        EXPECT_EQ(paper.refusal, row.refusal);
        return;
    }
    // Stops when no size came back, since the next lines dereference it, and prints the refusal to
    // tell why.
    ASSERT_TRUE(paper.size) << paper.refusal;
    // Equal within 4 units in the last place, as heights such as 5080 * 363 / 972 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(paper.size->widthMm, row.size.widthMm);
    EXPECT_DOUBLE_EQ(paper.size->heightMm, row.size.heightMm);
}

// Times 363 pixels this no longer fits 32 bits, so its row also holds the height to wider
// arithmetic: 2147483647 * 363 / 972 is 801992349.65.
constexpr int32_t kLargestScale = std::numeric_limits<int32_t>::max();

// At a scale the height is scale * height / width: 254 * 20000 / 1000 gives 5080 and is drawn,
// while 255 gives 5100 and is refused. Without one, each side is pixels * 25.4 / 96, so 19200
// pixels are exactly 5080 and 19201 are 5080.26. Either side alone can cause a refusal. An area
// without pixels has its own message, which leaves out the scale though 100 is given. Expected
// heights are written with 363.0 or 5080.0 because in integers 363 / 972 would be zero.
INSTANTIATE_TEST_SUITE_P(
    PaperWidth, PaperSizeTest,
    testing::Values(
        PaperCase{"Scale 0 is refused",
                  972,
                  363,
                  0,
                  {},
                  "Scale 0: a drawing true to scale needs a sheet width (Ширина / Width) of at "
                  "least 1 mm"},
        PaperCase{"Scale 1 is a millimetre wide", 972, 363, 1, {1, 363.0 / 972}, ""},
        PaperCase{"Scale 5080 is the widest page", 972, 363, 5080, {5080, 5080.0 * 363 / 972}, ""},
        PaperCase{"Scale 5081 is refused",
                  972,
                  363,
                  5081,
                  {},
                  "Scale 5081: a drawing true to scale of 972 x 363 pixels would be 5081 x "
                  "1897.53 mm on paper, past the largest page a PDF reader takes, 5080 mm (200 "
                  "inches) each way"},
        PaperCase{"the largest Scale is refused",
                  972,
                  363,
                  kLargestScale,
                  {},
                  "Scale 2147483647: a drawing true to scale of 972 x 363 pixels would be "
                  "2147483647 x 801992349.65 mm on paper, past the largest page a PDF reader "
                  "takes, 5080 mm (200 inches) each way"},
        PaperCase{"a square of Scale 5080 is the largest page", 100, 100, 5080, {5080, 5080}, ""},
        PaperCase{"a sheet true to scale 5080 mm tall", 1000, 20000, 254, {254, 5080}, ""},
        PaperCase{"a sheet true to scale 5100 mm tall is refused",
                  1000,
                  20000,
                  255,
                  {},
                  "Scale 255: a drawing true to scale of 1000 x 20000 pixels would be 255 x 5100 "
                  "mm on paper, past the largest page a PDF reader takes, 5080 mm (200 inches) "
                  "each way"},
        PaperCase{"the default area at 96 pixels an inch",
                  972,
                  363,
                  std::nullopt,
                  {257.175, 96.04375},
                  ""},
        PaperCase{"19200 pixels at 96 an inch are the widest page",
                  19200,
                  1,
                  std::nullopt,
                  {5080, 5080.0 / 19200},
                  ""},
        PaperCase{"19201 pixels at 96 an inch are refused",
                  19201,
                  1,
                  std::nullopt,
                  {},
                  "A drawing of 19201 x 1 pixels at 96 an inch would be 5080.26 x 0.26 mm on "
                  "paper, past the largest page a PDF reader takes, 5080 mm (200 inches) each "
                  "way"},
        PaperCase{"1 x 20000 pixels at 96 an inch are too tall",
                  1,
                  20000,
                  std::nullopt,
                  {},
                  "A drawing of 1 x 20000 pixels at 96 an inch would be 0.26 x 5291.67 mm on "
                  "paper, past the largest page a PDF reader takes, 5080 mm (200 inches) each "
                  "way"},
        PaperCase{"an area without pixels is refused",
                  0,
                  363,
                  100,
                  {},
                  "A drawing of 0 x 363 pixels shows nothing"}),
    RowNameFromWhat());

}  // namespace
}  // namespace tandem
