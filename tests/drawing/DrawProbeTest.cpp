/*
 * Checks the drawing of a single transducer: its outline, element, rays, labels and legend.
 * TraceProbe() reads the design, draws one transducer on a recording surface and returns the
 * operations as text, which the tests compare with worked coordinates. The sheet is 972 pixels
 * wide for 100 mm, so 1 mm is 9.72 pixels, with the plate's top at row 181 and its bottom at row
 * 297. Drawing can also write to the design, which the last test relies on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DrawProbe.h"
#include "TraceHelpers.h"

namespace tandem {
namespace {

using testing::ElementsAre;

// The design is passed by reference and not const because drawing may correct its frequency.
// `index` is 1 or 2.
Lines TraceProbe(DesignTexts& design, int index) {
    RecordingSurface surface(972, 363);
    DrawProbe(surface, design, ProbeOf(design.ReadDesign(), index), ".", Language::Russian);
    return surface.Lines();
}

// The central ray follows from the numbers in the legend. At 37.136 degrees it moves 12 * tan =
// 9.09 mm sideways across the 12 mm plate, or 88.3 pixels, so it goes from x 486 to 574.
TEST(DrawProbe, WorkedExampleOfTransducerOne) {
    DesignTexts design;
    EXPECT_THAT(
        TraceProbe(design, 1),
        ElementsAre("moveto 486 181", "pen #0000ff dashdot", "lineto 428 80", "moveto 479 51",
                    "pen #0000ff solid", "lineto 553 181", "moveto 378 110", "lineto 419 181",
                    // piezo plate
                    "moveto 378 110", "pen #ff0000 solid", "lineto 479 51", "lineto 477 49",
                    "lineto 376 108", "lineto 378 110",
                    // central ray
                    "moveto 486 181", "lineto 574 297",
                    // beam edges, then divergence rays
                    "moveto 553 181", "pen #c0c0c0 dot", "lineto 641 297", "moveto 419 181",
                    "lineto 506 297", "moveto 553 181", "pen #ff00ff dot", "lineto 648 297",
                    "moveto 419 181", "lineto 500 297",
                    // labels, exit mark, name, legend
                    "brush #ffffff", "text 479 51 a", "text 553 181 b", "pen #ff0000 solid",
                    "rect 484 179 488 183", "text 488 183 1", "text 477 33 ПЭП 1",
                    "text 324 302 ПЭП 1", "text 324 316 Размер пъзоэлемента 12 мм",
                    "text 324 330 Длина призмы по оси 12 мм", "text 324 344 Угол призмы 30 град",
                    "text 324 358 Угол ввода  37.136 град",
                    "text 324 372 Эффективный размер ПЭП 11.046 мм",
                    "text 324 386 Ширина диаграммы направленности 4.06 град",
                    "text 324 414 Угол 1ba = 60 град", "text 324 428 Длина ab = 15.464 мм"));
}

// Transducer 2 stands 30 mm to the left: 486 - Trunc(291.6) = 195. Its rays go on after the bottom
// and return to the top surface, the central one from 195 by 283 to 371, while those of transducer
// 1 stop at the bottom.
TEST(DrawProbe, WorkedExampleOfTransducerTwoWithItsReflections) {
    DesignTexts design;
    const Lines lines = TraceProbe(design, 2);
    // The first 37 operations are the figure up to the exit mark's number. The name and the legend
    // follow from index 37 on.
    const Lines figure(lines.begin(), lines.begin() + 37);
    EXPECT_THAT(figure,
                ElementsAre("moveto 195 181", "pen #0000ff dashdot", "lineto 137 80",
                            "moveto 188 51", "pen #0000ff solid", "lineto 262 181", "moveto 87 110",
                            "lineto 128 181", "moveto 87 110", "pen #ff0000 solid", "lineto 188 51",
                            "lineto 186 49", "lineto 85 108", "lineto 87 110", "moveto 195 181",
                            "lineto 283 297", "lineto 371 181", "moveto 262 181", "pen #c0c0c0 dot",
                            "lineto 350 297", "lineto 438 181", "moveto 128 181", "lineto 215 297",
                            "lineto 304 181", "moveto 262 181", "pen #ff00ff dot", "lineto 357 297",
                            "lineto 452 181", "moveto 128 181", "lineto 209 297", "lineto 291 181",
                            "brush #ffffff", "text 188 51 a", "text 262 181 b", "pen #ff0000 solid",
                            "rect 193 179 197 183", "text 197 183 2"));
    EXPECT_EQ(lines[37], "text 186 33 ПЭП 2");
    EXPECT_EQ(lines[38], "text 5 302 ПЭП 2");
    EXPECT_EQ(lines[45], "text 5 414 Угол 2ba = 60 град");
}

TEST(DrawProbe, NegativeAngleTurnsTheFigureToTheOtherSide) {
    DesignTexts design;
    // The figure is mirrored about the exit point at x 486: the axis ends 58 pixels to the right
    // instead of the left, and the ray 88 pixels to the left. The legend puts the minus before the
    // label and leaves the angle itself unsigned.
    design.Type(NumericField::Angle1, "-30");
    const Lines lines = TraceProbe(design, 1);
    // The element stands up and to the right; the central ray runs left.
    EXPECT_EQ(lines[2], "lineto 544 80");
    EXPECT_THAT(Slice(lines, "moveto 486 181", "lineto"),
                ElementsAre("moveto 486 181", "pen #0000ff dashdot", "lineto 544 80"));
    EXPECT_THAT(lines, testing::Contains("lineto 398 297"));
    EXPECT_THAT(lines, testing::Contains("text 324 344 -Угол призмы 30 град"));
    EXPECT_THAT(lines, testing::Contains("text 324 358 -Угол ввода  37.136 град"));
}

TEST(DrawProbe, AtTheRefractionCapTheFarRaysStayFinite) {
    DesignTexts design;
    // sin 60 * 3260 / 2700 is about 1.046, which no refracted angle can have, so the angle is
    // capped close to 90 degrees and its tangent becomes huge.
    design.Type(NumericField::Angle2, "60");
    const Lines lines = TraceProbe(design, 2);
    // The central ray heads for a bottom point some 10^18 pixels to the right
    // and returns from twice as far; the trace holds the exact integers.
    const Lines ray = Slice(lines, "pen #ff0000 solid", "moveto 262 181");
    ASSERT_GE(ray.size(), 9u);
    // Entries 0 to 4 are the red pen and the four sides of the element, and 5 moves to the exit
    // point. The ray's two segments come next.
    const std::string bottom = ray[6];
    const std::string back = ray[7];
    ASSERT_TRUE(bottom.starts_with("lineto ") && bottom.ends_with(" 297")) << bottom;
    ASSERT_TRUE(back.starts_with("lineto ") && back.ends_with(" 181")) << back;
    // Skips the seven characters of "lineto "; stoll then stops at the space before y. The value
    // needs 64 bits.
    const long long x1 = std::stoll(bottom.substr(7));
    const long long x2 = std::stoll(back.substr(7));
    EXPECT_GT(x1, 1'000'000'000'000'000'000LL);
    EXPECT_GT(x2, x1);
    // The divergence ray from b slants back to the left of b.
    const Lines fuchsia = Slice(lines, "pen #ff00ff dot", "lineto");
    ASSERT_EQ(fuchsia.size(), 2u);
    EXPECT_LT(std::stoll(fuchsia[1].substr(7)), 311);  // b is at x 311
}

TEST(DrawProbe, TheFrequencyGuardWritesOneHundredOnce) {
    DesignTexts design;
    design.Type(NumericField::F, "0");
    int changes = 0;
    // Registered after the zero is typed, so only changes made by drawing are counted. The first
    // drawing replaces 0 with 100 and the second finds 100 and leaves it alone.
    design.OnChange([&](NumericField field) {
        EXPECT_EQ(field, NumericField::F);
        ++changes;
    });
    TraceProbe(design, 1);
    TraceProbe(design, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(design.Text(NumericField::F), "100");
}

}  // namespace
}  // namespace tandem
