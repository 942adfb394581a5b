/*
 * Checks the text form of a zone plan: a header line, then a row per zone, with the cells parted
 * by a character the caller picks. The small builders make a design and its plan inputs,
 * ComputeZonePlan turns them into a plan, and PlanTableText writes it out; RowsOf cuts that text
 * back into rows to compare. PlanTableNumber, which formats a single number, has its own table of
 * cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestRowName.h"
#include "plan/PlanTable.h"

namespace tandem {
namespace {

constexpr const char* kHeader =
    "Zone,TargetFrom,TargetTo,L,CentreDepth,CentreX,SecondToPlane,BandFrom,BandTo,OverlapNext,"
    "SoundPath,TransitTime,Flags\n";

DesignParameters ThickPlate() {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    return design;
}

PlanInputs Equal(int32_t zones) {
    PlanInputs inputs;
    inputs.Zones = zones;
    return inputs;
}

PlanInputs Fixed(std::vector<double> spacings) {
    PlanInputs inputs;
    inputs.Kind = PlanKind::Fixed;
    inputs.Spacings = std::move(spacings);
    return inputs;
}

// Cuts the text at its line breaks and drops them: "a\nb\n" gives "a" and "b", with start ending
// at 4, the size of the text. A last row without its break would leave start short of the size and
// fail the check. An empty text gives no rows.
std::vector<std::string> RowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        rows.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every row ends with a line break";
    return rows;
}

struct TableCase {
    const char* what;
    DesignParameters design;
    PlanInputs inputs;
    std::vector<std::string> rows;  // after the header
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.what; }

class PlanTableRows : public testing::TestWithParam<TableCase> {};

TEST_P(PlanTableRows, HeaderThenOneRowPerZoneTopDown) {
    const TableCase& c = GetParam();
    const std::vector<std::string> rows =
        RowsOf(PlanTableText(ComputeZonePlan(c.design, c.inputs), ','));
    // Must stop the test here, since rows[0] and begin() + 1 below need at least the header.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0] + "\n", kHeader);
    EXPECT_EQ(std::vector(rows.begin() + 1, rows.end()), c.rows);
}

// Equal zones of 60 / 4 = 15 mm put the first centre at 7.5. Its spacing is 2 x (60 - 7.5) x tan
// of the refraction angle, about 1.00736, so 105.773, and CentreX is 7.5 x 1.00736 = 7.555;
// SecondToPlane is their sum, 113.328. OverlapNext is this band's lower edge less the next band's
// upper edge, in zone 2 31.482 - 28.443 = 3.039.
INSTANTIATE_TEST_SUITE_P(
    ZonePlan, PlanTableRows,
    testing::Values(
        // The worked plans of the 60 mm plate: targets, flags, no overlap
        // below the last zone.
        TableCase{"equal 4 zones",
                  ThickPlate(),
                  Equal(4),
                  {"1,0.000,15.000,105.773,7.500,7.555,113.328,9.927,17.288,4.696,170.332,61.138,"
                   "spacing-beyond-field|centre-in-top-dead-zone|band-short-of-zone|near-field-1",
                   "2,15.000,30.000,75.552,22.500,22.666,98.218,12.591,31.482,3.039,170.332,"
                   "61.138,near-field-1",
                   "3,30.000,45.000,45.331,37.500,37.776,83.107,28.443,45.676,1.381,170.332,"
                   "61.138,",
                   "4,45.000,60.000,15.110,52.500,52.887,67.997,44.294,59.870,,170.332,61.138,"
                   "band-short-of-zone"}},
        // No targets, and the zones in the order of their bands whatever the
        // order of the spacings typed.
        TableCase{"fixed 20 70 45",
                  ThickPlate(),
                  Fixed({20, 70, 45}),
                  {"1,,,70.000,25.256,25.442,95.442,15.504,34.089,5.473,170.332,61.138,",
                   "2,,,45.000,37.664,37.942,82.942,28.617,45.831,4.102,170.332,61.138,",
                   "3,,,20.000,50.073,50.442,70.442,41.729,57.573,,170.332,61.138,"}},
        // The default 12 mm plate lies wholly in the top dead zone: no band,
        // no overlap.
        TableCase{"default design empty bands",
                  DesignParameters{},
                  Equal(1),
                  {"1,0.000,12.000,9.087,6.000,4.544,13.631,,,,30.105,18.124,"
                   "spacing-below-minimum|centre-in-top-dead-zone|empty-band|band-short-of-zone|"
                   "near-field-1|near-field-2"}},
        TableCase{"refused plan is its header alone", ThickPlate(), Equal(0), {}}),
    RowNameFromWhat());

TEST(PlanTable, TabsForASpreadsheetHoldTheSameCells) {
    const ZonePlan plan = ComputeZonePlan(ThickPlate(), Fixed({70, 45, 20}));
    // Swapping the characters in the finished text works because no cell holds a comma: numbers
    // use a point and flags are joined by a bar.
    std::string commas = PlanTableText(plan, ',');
    for (char& c : commas) {
        if (c == ',') c = '\t';
    }
    EXPECT_EQ(PlanTableText(plan, '\t'), commas);
}

struct NumberCase {
    const char* what;
    double value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.what; }

class PlanTableNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(PlanTableNumbers, PointAndThreeDecimals) {
    EXPECT_EQ(PlanTableNumber(GetParam().value), GetParam().text);
}

// Rounding -0.0004 to three decimals would leave "-0.000", so the sign is dropped, as it is for
// negative zero. Values that are not finite give an empty cell.
INSTANTIATE_TEST_SUITE_P(
    ZonePlan, PlanTableNumbers,
    testing::Values(NumberCase{"whole", 60, "60.000"}, NumberCase{"rounded", 59.86951, "59.870"},
                    NumberCase{"negative", -2.5, "-2.500"},
                    NumberCase{"negative below the last decimal", -0.0004, "0.000"},
                    NumberCase{"negative zero", -0.0, "0.000"},
                    NumberCase{"large", 1e20, "100000000000000000000.000"},
                    NumberCase{"not a number", std::nan(""), ""},
                    NumberCase{"infinite", std::numeric_limits<double>::infinity(), ""}),
    RowNameFromWhat());

}  // namespace
}  // namespace tandem
