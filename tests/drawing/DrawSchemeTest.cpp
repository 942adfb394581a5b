/*
 * Checks the complete sheet: grid, plate, cladding, housing, both transducers, title, legend and
 * frame. A sheet is drawn on a recording surface, and the tests compare the resulting lines of
 * text, either whole or cut out by a first line and the beginning of a last one. The default sheet
 * has 972 pixels for 100 mm, so expected positions come from 9.72 pixels per mm with the fraction
 * dropped. Further tests feed in extreme values, switch the language and let a change handler
 * redraw the sheet in the middle of drawing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "CyrillicText.h"
#include "DrawScheme.h"
#include "TestRowName.h"
#include "TraceHelpers.h"

namespace tandem {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The grid step of 2 mm is 19.44 pixels. Lines run from the middle to the left edge and then again
// from the middle to the right, so 486 appears twice: 26 lines on each side make 52. Their x is
// the truncated position from the left edge, as in Trunc(48 * 9.72) = 466. The rows start twice
// from 181 in the same way.
TEST(DrawScheme, GridOfTheDefaultSheet) {
    DesignTexts design;
    const Lines lines = TraceSheet(design);
    std::vector<long long> left{486, 466, 447, 427, 408};
    std::vector<long long> xs = GridXs(lines);
    // The slices below reach up to index 30, so a wrong count has to stop the test first.
    ASSERT_EQ(xs.size(), 52u);
    EXPECT_THAT(std::vector<long long>(xs.begin(), xs.begin() + 5), ElementsAreArray(left));
    EXPECT_THAT(std::vector<long long>(xs.begin() + 23, xs.begin() + 30),
                ElementsAre(38, 19, 0, 486, 505, 524, 544));
    EXPECT_THAT(std::vector<long long>(xs.end() - 3, xs.end()), ElementsAre(933, 952, 972));
    EXPECT_THAT(GridYs(lines), ElementsAre(181, 162, 143, 123, 104, 84, 65, 45, 26, 7, 181, 200,
                                           219, 239, 258, 278, 297, 317, 336, 355));
    // Grid lines run across the whole area.
    EXPECT_THAT(Slice(lines, "moveto 486 0", "lineto"),
                ElementsAre("moveto 486 0", "pen #00ffff solid", "lineto 486 363"));
    // No pen line is expected here, because the pen set for the vertical lines is still in use.
    EXPECT_THAT(Slice(lines, "moveto 0 181", "lineto"),
                ElementsAre("moveto 0 181", "lineto 972 181"));
}

TEST(DrawScheme, PlateHousingTitleLegendAndFrameOfTheDefaultSheet) {
    DesignTexts design;
    const Lines lines = TraceSheet(design);
    EXPECT_EQ(lines[0], "brush #ffffff");
    EXPECT_EQ(lines[1], "fill 0 0 972 363");
    // The bottom surface lies at 181 + Trunc(12 * 9.72) = 297.
    EXPECT_THAT(
        Slice(lines, "pen #000000 solid", "lineto 972 297"),
        ElementsAre("pen #000000 solid", "lineto 972 181", "moveto 0 297", "lineto 972 297"));
    // The right side of the housing stands at the shift of 10 mm from the middle, 486 + 97 = 583.
    // The left side is the length of 55 mm further left, 583 - 534 = 49, and the top is 16 mm up,
    // 181 - 155 = 26.
    EXPECT_THAT(Slice(lines, "moveto 583 181", "lineto 49 181"),
                ElementsAre("moveto 583 181", "pen #000000 solid", "lineto 583 26", "lineto 49 26",
                            "lineto 49 181"));
    // Two title lines, nine legend lines and the five operations of the frame, which is drawn
    // last.
    const Lines tail(lines.end() - 16, lines.end());
    EXPECT_THAT(
        tail,
        ElementsAre(
            "text 10 14 РАСЧЕТ РАЗДЕЛЬНО-СОВМЕЩЕННОГО ПЭП ТИПА ТАНДЕМ   Обозначение П122-5,0-14*14",
            "text 10 28 Ширина изображения 100 мм      Сетка 2 мм",
            "text 648 302 Частота ПЭП 5 МГц", "text 648 316 Длина волны в изделии 0.652 мм",
            "text 648 330 Толщина листа 12 мм", "text 648 344 Скорость звука в листе 3260 м/c",
            "text 648 358 Скорость звука в призме 2700 м/c",
            "text 648 372 Расстояние между ПЭП 30 мм", "text 648 400 Высота корпуса 16 мм",
            "text 648 414 Длина корпуса  55 мм", "text 648 428 Сдвиг ПЭП1 в корпусе  10 мм",
            "moveto 0 0", "lineto 972 0", "lineto 972 363", "lineto 0 363", "lineto 0 0"));
    // No cladding unless it is shown.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "pen #000000 dot"), 0);
}

// At 1000 pixels for 7 mm the middle is 3.5 mm, or x 500; cutting it to whole millimetres would
// give 428. One step of 3 mm fits on each side, at 0.5 mm (71) and 6.5 mm (928).
TEST(DrawScheme, OddScalePutsTheMiddleLineOnAHalfMillimetre) {
    DesignTexts design;
    design.Type(NumericField::Scale, "7");
    design.Type(NumericField::Net, "3");
    EXPECT_THAT(GridXs(TraceSheet(design, 1000, 363)), ElementsAre(500, 71, 500, 928));
}

// The line lies 12 - Q mm below the top surface. Row 258 is 8 mm down, 181 + Trunc(77.76). A Q of
// 20 gives -8 mm, which puts the line above the plate at 181 - 77 = 104.
TEST(DrawScheme, CladdingLineInsideAndAboveThePlate) {
    DesignTexts design;
    design.SetNaplavka(true);
    const Lines inside = TraceSheet(design);
    const auto dot = std::find(inside.begin(), inside.end(), "pen #000000 dot");
    // The iterator is moved both ways below, so it must point at a line that was found.
    ASSERT_NE(dot, inside.end());
    // Starts one line earlier, because the move to the line's beginning is recorded before the
    // pen.
    EXPECT_THAT(Lines(dot - 1, dot + 2),
                ElementsAre("moveto 0 258", "pen #000000 dot", "lineto 972 258"));
    design.Type(NumericField::Q, "20");
    const Lines lines = TraceSheet(design);
    EXPECT_THAT(Slice(lines, "pen #000000 dot", "lineto"),
                ElementsAre("pen #000000 dot", "lineto 972 104"));
    // Transducer 1 starts with its own pen after the dotted line.
    EXPECT_THAT(Slice(lines, "pen #000000 dot", "lineto 428"),
                ElementsAre("pen #000000 dot", "lineto 972 104", "moveto 486 181",
                            "pen #0000ff dashdot", "lineto 428 80"));
}

// A shift of -10 mm puts the right side at 486 - 97 = 389 and the left at 389 - 534 = -145, beyond
// the sheet and not clipped. The legend shows the minus before the label. The frequency is entered
// in kHz and shown in MHz, so 2500 reads 2,5.
TEST(DrawScheme, NegativeHousingShiftAndCommaSeparator) {
    DesignTexts design;
    design.Type(NumericField::HousingShift, "-10");
    design.Type(NumericField::F, "2500");
    RecordingSurface surface(972, 363);
    // Called directly rather than through TraceSheet in order to pass a comma as the decimal
    // separator.
    DrawScheme(surface, design, ",", Language::Russian);
    const Lines& lines = surface.Lines();
    EXPECT_THAT(Slice(lines, "moveto 389 181", "lineto -145 181"),
                ElementsAre("moveto 389 181", "pen #000000 solid", "lineto 389 26",
                            "lineto -145 26", "lineto -145 181"));
    EXPECT_THAT(lines, testing::Contains("text 648 428 -Сдвиг ПЭП1 в корпусе  10 мм"));
    EXPECT_THAT(lines, testing::Contains("text 648 302 Частота ПЭП 2,5 МГц"));
    EXPECT_THAT(lines, testing::Contains("text 648 316 Длина волны в изделии 1,304 мм"));
}

TEST(DrawScheme, EmptyDesignationAndLargerFonts) {
    DesignTexts design;
    design.SetPEPName("");
    // Line spacing grows with the font: the first title line stands at 14 in the default font, at
    // 18 for -13 and at 21 for -16, and the second at twice that distance.
    const Lines lines = TraceSheet(design, 972, 363, {12, -16});
    EXPECT_THAT(lines,
                testing::Contains(
                    "text 10 21 РАСЧЕТ РАЗДЕЛЬНО-СОВМЕЩЕННОГО ПЭП ТИПА ТАНДЕМ   Обозначение "));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("text 10 42 Ширина")));
    EXPECT_THAT(TraceSheet(design, 972, 363, {10, -13}),
                testing::Contains(HasSubstr("text 10 18 РАСЧЕТ")));
}

// Drawing replaces a frequency of 0 with 100, and that change calls the handler while the outer
// drawing is still under way. The inner drawing already finds 100 and changes nothing, so the
// recursion ends after one level.
TEST(DrawScheme, FrequencyZeroIsSetToOneHundredAndTheNestedRedrawIsHarmless) {
    DesignTexts design;
    RecordingSurface surface(972, 363);
    int nested = 0;
    design.Type(NumericField::F, "0");
    design.OnChange([&](NumericField) {
        ++nested;
        // A surface of its own keeps the inner drawing's operations out of the outer trace.
        RecordingSurface inner(972, 363);
        DrawScheme(inner, design, ".", Language::Russian);
    });
    DrawScheme(surface, design, ".", Language::Russian);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(design.Text(NumericField::F), "100");
    EXPECT_THAT(surface.Lines(), testing::Contains("text 648 302 Частота ПЭП 0.1 МГц"));
    EXPECT_THAT(surface.Lines(), testing::Contains("text 648 316 Длина волны в изделии 32.6 мм"));
    // The interrupted sheet must equal, line for line, one drawn from a design that had 100 from
    // the start.
    DesignTexts fresh;
    fresh.Type(NumericField::F, "100");
    EXPECT_EQ(TraceSheet(fresh), surface.Lines());
}

// One field set to an extreme value, and whether the grid and the plate are still expected on the
// sheet. `field` must be a name that NumericFieldByName knows, as its result is dereferenced
// unchecked.
struct DegenerateCase {
    const char* what;
    const char* field;
    const char* text;
    bool grid;
    bool plate;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.field << "=" << c.text; }

// Both lines are needed: the grid also has a "lineto 972 181", and only the black pen just before
// it marks the plate's surface.
const Lines kTopSurface{"pen #000000 solid", "lineto 972 181"};

class DegenerateInputs : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateInputs, EndAndDrawWhatStillMakesSense) {
    const DegenerateCase& c = GetParam();
    DesignTexts design;
    design.Type(*NumericFieldByName(c.field), c.text);
    const Lines lines = TraceSheet(design);
    EXPECT_EQ(!GridXs(lines).empty(), c.grid);
    const auto plate =
        std::search(lines.begin(), lines.end(), kTopSurface.begin(), kTopSurface.end());
    EXPECT_EQ(plate != lines.end(), c.plate);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("Ширина изображения")));
    // The frame is the last thing drawn, so its closing line shows that drawing went through to
    // the end.
    EXPECT_EQ(lines.back(), "lineto 0 0");
    // In English no Russian word is left, "н/д" included; the designation is
    // the user's own and stays as typed.
    for (const std::string& line : TraceSheet(design, 972, 363, {8, -11}, Language::English))
        EXPECT_EQ(CyrillicIn(line, design.ReadDesign().PEPName), "");
}

// Without a positive scale there are no pixels per millimetre, so both grid and plate are absent.
// At the largest scale a grid step is far below one pixel, so the grid is left out, but the
// plate's surface can still be drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateInputs,
    testing::Values(DegenerateCase{"zero grid step", "Net", "0", false, true},
                    DegenerateCase{"a negative grid step", "Net", "-5", false, true},
                    DegenerateCase{"zero scale", "Scale", "0", false, false},
                    DegenerateCase{"a negative scale", "Scale", "-9", false, false},
                    DegenerateCase{"the largest scale", "Scale", "2147483647", false, true},
                    DegenerateCase{"zero speed in the prism", "UnitSpeed", "0", true, true},
                    DegenerateCase{"zero transducer size", "PEPSize1", "0", true, true},
                    DegenerateCase{"a negative frequency", "F", "-1", true, true},
                    DegenerateCase{"the first angle past the limit", "Angle1", "99", true, true},
                    DegenerateCase{"the second angle past the limit", "Angle2", "-99", true, true},
                    DegenerateCase{"the thickest plate", "DHeight", "2147483647", true, true}),
    RowNameFromWhat{});

// Keeps only the text operations, in drawing order and with their coordinates.
Lines TextsOf(const Lines& lines) {
    Lines texts;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(texts),
                 [](const std::string& line) { return line.starts_with("text "); });
    return texts;
}

// The English sheet of the default design: every text in its place, where the
// Russian one stands, and nothing else changed.
TEST(DrawScheme, EnglishSheetOfTheDefaultDesign) {
    DesignTexts design;
    const Lines english = TraceSheet(design, 972, 363, {8, -11}, Language::English);
    EXPECT_THAT(
        TextsOf(english),
        ElementsAre(
            "text 479 51 a", "text 553 181 b", "text 488 183 1", "text 477 33 Transducer 1",
            "text 324 302 Transducer 1", "text 324 316 Element size 12 mm",
            "text 324 330 Wedge length along the axis 12 mm", "text 324 344 Wedge angle 30 deg",
            "text 324 358 Refracted angle 37.136 deg",
            "text 324 372 Effective element size 11.046 mm", "text 324 386 Beam spread 4.06 deg",
            "text 324 414 Angle 1ba = 60 deg", "text 324 428 Length ab = 15.464 mm",
            "text 188 51 a", "text 262 181 b", "text 197 183 2", "text 186 33 Transducer 2",
            "text 5 302 Transducer 2", "text 5 316 Element size 12 mm",
            "text 5 330 Wedge length along the axis 12 mm", "text 5 344 Wedge angle 30 deg",
            "text 5 358 Refracted angle 37.136 deg", "text 5 372 Effective element size 11.046 mm",
            "text 5 386 Beam spread 4.06 deg", "text 5 414 Angle 2ba = 60 deg",
            "text 5 428 Length ab = 15.464 mm",
            "text 10 14 TANDEM DUAL-ELEMENT PROBE DESIGN   Designation П122-5,0-14*14",
            "text 10 28 Picture width 100 mm      Grid 2 mm",
            "text 648 302 Transducer frequency 5 MHz", "text 648 316 Wavelength in plate 0.652 mm",
            "text 648 330 Plate thickness 12 mm", "text 648 344 Sound velocity in plate 3260 m/s",
            "text 648 358 Sound velocity in wedge 2700 m/s", "text 648 372 Probe spacing 30 mm",
            "text 648 400 Housing height 16 mm", "text 648 414 Housing length 55 mm",
            "text 648 428 Transducer 1 shift in housing 10 mm"));

    const Lines russian = TraceSheet(design);
    // The loop reads both lists by the same index, so their lengths must agree first.
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        const std::string& line = russian[i];
        // Finds the space after the y coordinate. In "text 10 14 ABC" the search from index 5
        // finds the space at 7 and the next one at 10, so "text 10 14" is compared. For other
        // operations npos makes substr return the whole line.
        const std::size_t text =
            line.starts_with("text ") ? line.find(' ', line.find(' ', 5) + 1) : std::string::npos;
        // The same operation, and a text at the same place.
        EXPECT_EQ(english[i].substr(0, text), line.substr(0, text)) << i;
    }
}

// With a width of 0 pixels every length in millimetres becomes 0 pixels, so a grid step would
// never advance and no grid line may appear.
TEST(DrawScheme, NoPixelsMeansOnlyTheFillTitleAndFrame) {
    DesignTexts design;
    const Lines lines = TraceSheet(design, 0, 0);
    EXPECT_EQ(lines[1], "fill 0 0 0 0");
    EXPECT_TRUE(GridXs(lines).empty());
    EXPECT_EQ(lines.back(), "lineto 0 0");
}

}  // namespace
}  // namespace tandem
