/*
 * Checks the report on tandem results word for word: designs go through ComputeTandemResults, the
 * results through TandemReport, and the tests look in the returned rows for exact texts with their
 * kinds. The warnings are tested from one table of designs that feeds two tests, the first
 * comparing the Russian texts in full, the second holding the English report against the Russian
 * one row by row. The legends of both transducers come straight from the design through
 * LegendReport and are read by row index. The expected numbers are rounded to three decimals, so a
 * change in a formula, a default or a wording shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CyrillicText.h"
#include "TestRowName.h"
#include "probe/LegendReport.h"
#include "tandem/TandemReport.h"

namespace tandem {
namespace {

using Kind = ReportRow::Kind;

// Passes no target depth, so the results take half the plate: 6 mm for the default 12 mm plate.
std::vector<ReportRow> Report(const DesignParameters& design, std::string_view separator = ".") {
    return TandemReport(ComputeTandemResults(design), separator, Language::Russian);
}

// Matches the kind and the whole text, so a warning with the right words but listed as a value is
// not found. It tells neither where the row stands nor how often it occurs, which matters for rows
// that both transducers or both paths have.
bool Has(const std::vector<ReportRow>& rows, Kind kind, std::string_view text) {
    return std::find(rows.begin(), rows.end(), ReportRow{kind, std::string(text)}) != rows.end();
}

TEST(TandemReport, TheDefaultDesignInTheUsersSeparator) {
    const auto rows = Report(DesignParameters{}, ",");
    // The arcsine of the prism's speed over the plate's, 2700 / 3260, is 55.916 degrees.
    EXPECT_EQ(rows.front(), (ReportRow{Kind::Value, "Второй критический угол 55,916 град"}));
    // The housing's shift over the tangent of the refracted angle: 10 / tan(37.136) = 13.205 mm.
    EXPECT_TRUE(Has(rows, Kind::Value,
                    "Мёртвая зона у поверхности (плоскость дефекта под корпусом ПЭП 1): 0 … "
                    "13,205 мм"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Границы зон, озвучиваемых обоими лучами, по уровню -6 дБ"));
    EXPECT_TRUE(Has(rows, Kind::Heading, "ПЭП 1"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Полушаг 9,087 мм"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Ближняя зона в изделии 38,366 мм"));
    EXPECT_TRUE(Has(rows, Kind::Heading, "Луч ПЭП 2 с одним отражением от дна"));
    // A negative depth is a crossing above the surface, and it is still shown as a number: 12 - 30
    // / (2 tan 37.136) = -7.808 mm on the path with one reflection.
    EXPECT_TRUE(Has(rows, Kind::Value, "Глубина пересечения лучей -7,808 мм"));
    // Equal to the half skip only because the target is half the plate: 2 (12 - 6) tan 37.136 and
    // 12 tan 37.136 are both 9.087 mm.
    EXPECT_TRUE(Has(rows, Kind::Value, "Расстояние между ПЭП для глубины 6 мм: 9,087 мм"));
    // The top dead zone lies below the bottom: no band is left.
    EXPECT_TRUE(Has(rows, Kind::Value, "Зона, озвучиваемая обоими лучами: нет"));
    // This comes from the path with two reflections, whose axes cross at 4.192 mm. The other path
    // crosses outside the plate and has no time.
    EXPECT_TRUE(Has(rows, Kind::Value, "Время пробега от ПЭП до ПЭП 27,358 мкс"));
}

// Drops headings and values but keeps the report's order and its repeats, so a warning raised on
// both paths appears twice. Without a target depth the results use half the plate.
std::vector<std::string> WarningRows(const DesignParameters& design,
                                     std::optional<double> targetDepth = std::nullopt) {
    std::vector<std::string> texts;
    for (const ReportRow& row :
         TandemReport(ComputeTandemResults(design, targetDepth), ",", Language::Russian))
        if (row.kind == Kind::Warning) texts.push_back(row.text);
    return texts;
}

// Fields not named keep their defaults. Only numeric fields can be set this way, through the
// member pointer in the field's info; the cladding flag has to be set on the returned design.
DesignParameters Design(std::initializer_list<std::pair<NumericField, int32_t>> values) {
    DesignParameters design;
    for (const auto& [field, value] : values) design.*(FieldInfo(field).member) = value;
    return design;
}

// Every warning in Russian, in the report's order: the design's first, then
// each path's under its heading.
struct WarningTextCase {
    const char* what;
    DesignParameters design;
    std::optional<double> targetDepth;
    // The complete list, repeats included, with the decimal comma that WarningRows asks for.
    std::vector<std::string> texts;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const WarningTextCase& c, std::ostream* os) { *os << c.what; }

class WarningTexts : public testing::TestWithParam<WarningTextCase> {};

TEST_P(WarningTexts, SayWhatIsWrongInRussian) {
    const WarningTextCase& c = GetParam();
    // Whole lists are compared, so an extra, missing or misplaced warning fails as surely as a
    // wrong word.
    EXPECT_EQ(WarningRows(c.design, c.targetDepth), c.texts);
}

// In English the same rows of the same kinds stand in the same order, and not
// one Russian word is left in them.
TEST_P(WarningTexts, InEnglishTheSameRowsWithoutRussian) {
    const WarningTextCase& c = GetParam();
    // Computed once for both reports, so the language is all that can make them differ.
    const TandemResults results = ComputeTandemResults(c.design, c.targetDepth);
    const auto russian = TandemReport(results, ",", Language::Russian);
    const auto english = TandemReport(results, ",", Language::English);
    // Stops the test on a mismatch, since the loop below indexes both reports by the English one's
    // size.
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].kind, russian[i].kind) << english[i].text;
        EXPECT_EQ(CyrillicIn(english[i].text), "");
    }
}

// A std::string rather than a literal, so that the cases can join it to their own literals with +.
const std::string kOverlap = "отпечатки ПЭП перекрываются";
const std::string kDeadZone =
    "лучи пересекаются в мёртвой зоне у поверхности: плоскость дефекта там под корпусом ПЭП 1";
const std::string kNearField1 =
    "лучи пересекаются в ближней зоне ПЭП 1: границы его луча там неприменимы";
const std::string kBelowBottom = "самое глубокое пересечение ниже дна изделия";

// The numbers behind some cases: at L = 10 the axes first cross at 12 - 10 / (2 tan 37.136) =
// 5.397 mm, in the plate but above the dead zone's 13.205 mm, and 6.77 and 23.33 mm from the
// transducers, inside both near fields of 38.37 mm. A target at 30.5 mm asks for 2 (12 - 30.5) tan
// 37.136 = -28.02 mm, and with two reflections for -9.84 mm. In the 60 mm plate a target at 30 mm
// needs 60.442 mm, which fits the field, then 181.325 mm, which does not.
INSTANTIATE_TEST_SUITE_P(
    Designs, WarningTexts,
    testing::Values(
        WarningTextCase{"L below the smallest spacing",
                        Design({{NumericField::L, 10}}),
                        std::nullopt,
                        {"Расстояние между ПЭП L меньше наименьшего (13,856 мм): " + kOverlap,
                         kDeadZone, kNearField1,
                         "лучи пересекаются в ближней зоне ПЭП 2: границы его луча там неприменимы",
                         "расстояние между ПЭП для глубины 6 мм меньше наименьшего: " + kOverlap,
                         std::string(kNoCrossingInPlate.russian), kBelowBottom}},
        WarningTextCase{"past the second critical angle",
                        Design({{NumericField::Angle1, 60}}),
                        std::nullopt,
                        {"ПЭП 1 не работает в паре: он за вторым критическим углом",
                         "ПЭП 1 за вторым критическим углом: преломлённой поперечной волны в "
                         "изделии нет"}},
        WarningTextCase{"turned away",
                        Design({{NumericField::Angle2, -30}}),
                        std::nullopt,
                        {"ПЭП 2 не работает в паре: его угол преломления не больше 0 град"}},
        WarningTextCase{"no speed in the plate",
                        Design({{NumericField::CT, 0}}),
                        std::nullopt,
                        {"Пара не рассчитывается: скорость в изделии или в призме не больше 0"}},
        WarningTextCase{
            "unequal angles with cladding",
            [] {
                // The transducers refract at 50.905 and 24.391 degrees; half the difference is the
                // tilt of 13.257 degrees in the text. Swapping the angles, as the next case does,
                // keeps the size and turns the lower edge towards the probes.
                DesignParameters design = Design({{NumericField::Angle1, 40},
                                                  {NumericField::Angle2, 20},
                                                  {NumericField::L, 20}});
                design.Naplavka = true;
                return design;
            }(),
            std::nullopt,
            {"Углы преломления ПЭП различны: пара лучше всего видит не вертикальный "
             "отражатель, а наклонённый на 13,257 град от вертикали (нижним краем "
             "от ПЭП)",
             "Наплавка в этих результатах не учитывается", std::string(kNoCrossingInPlate.russian),
             "расстояние между ПЭП для глубины 6 мм меньше наименьшего: " + kOverlap, kDeadZone,
             kNearField1, "расстояние между ПЭП для глубины 6 мм меньше наименьшего: " + kOverlap}},
        WarningTextCase{
            "the tilt the other way",
            Design({{NumericField::Angle1, 20}, {NumericField::Angle2, 40}, {NumericField::L, 5}}),
            std::nullopt,
            {"Расстояние между ПЭП L меньше наименьшего (14,218 мм): " + kOverlap,
             "Углы преломления ПЭП различны: пара лучше всего видит не вертикальный "
             "отражатель, а наклонённый на 13,257 град от вертикали (нижним краем к ПЭП)",
             std::string(kNoCrossingInPlate.russian), std::string(kNoCrossingInPlate.russian),
             kBelowBottom}},
        WarningTextCase{"a target below the reach",
                        DesignParameters{},
                        30.5,
                        {std::string(kNoCrossingInPlate.russian),
                         "расстояние между ПЭП для глубины 30,5 мм отрицательно: так ПЭП не "
                         "поставить",
                         kDeadZone, kNearField1,
                         "расстояние между ПЭП для глубины 30,5 мм отрицательно: так ПЭП не "
                         "поставить",
                         kBelowBottom}},
        WarningTextCase{"a spacing beyond the field",
                        Design({{NumericField::DHeight, 60},
                                {NumericField::Angle1, 36},
                                {NumericField::Angle2, 36},
                                {NumericField::L, 40}}),
                        std::nullopt,
                        {std::string(kNoCrossingInPlate.russian),
                         "расстояние между ПЭП для глубины 30 мм больше 89 мм, наибольшего в "
                         "поле L",
                         kBelowBottom}}),
    RowNameFromWhat{});

TEST(TandemReport, ValuesThatDoNotExist) {
    DesignParameters slowProduct;
    // Faster than the plate's 3260, so the ratio of speeds exceeds 1 and has no arcsine.
    slowProduct.UnitSpeed = 3300;
    const auto noCritical = Report(slowProduct);
    EXPECT_EQ(noCritical.front().text,
              "Второй критический угол: нет (скорость в призме не меньше, чем в изделии)");
    EXPECT_TRUE(Has(noCritical, Kind::Value, "Зона, озвучиваемая обоими лучами: нет"));

    DesignParameters turnedAway;
    // Transducer 1 keeps its half skip; the row without one is transducer 2's. The pair's values
    // are lost altogether, yet their rows must stay and say so instead of disappearing.
    turnedAway.Angle2 = -30;
    const auto noPair = Report(turnedAway);
    EXPECT_TRUE(Has(noPair, Kind::Value, "Полушаг: нет"));
    EXPECT_TRUE(Has(noPair, Kind::Value,
                    "Мёртвая зона у поверхности (плоскость дефекта под корпусом ПЭП 1): нет"));
    EXPECT_TRUE(Has(noPair, Kind::Value, "Глубина пересечения лучей: нет"));
    EXPECT_TRUE(
        Has(noPair, Kind::Value, "Самое глубокое пересечение (при наименьшем расстоянии): нет"));
}

TEST(TandemReport, EnglishRows) {
    // The separator is chosen apart from the language: English rows take the comma when asked.
    const auto rows =
        TandemReport(ComputeTandemResults(DesignParameters{}), ",", Language::English);
    EXPECT_EQ(rows.front(), (ReportRow{Kind::Value, "Second critical angle 55,916 deg"}));
    EXPECT_TRUE(Has(rows, Kind::Heading, "Transducer 1"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Half skip 9,087 mm"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Probe spacing for depth 6 mm: 9,087 mm"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Zone covered by both beams: none"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Transit time from probe to probe 27,358 µs"));
    EXPECT_TRUE(Has(rows, Kind::Warning, kNoCrossingInPlate.english));

    // 60 degrees is past the critical 55.916, so transducer 1 has no refracted beam and no half
    // skip.
    const auto past = TandemReport(ComputeTandemResults(Design({{NumericField::Angle1, 60}})), ",",
                                   Language::English);
    EXPECT_TRUE(Has(past, Kind::Warning,
                    "Transducer 1 does not work in a pair: it is past the second critical angle"));
    EXPECT_TRUE(Has(past, Kind::Value, "Half skip: none"));

    const auto legend = LegendReport(DesignParameters{}, ",", Language::English);
    EXPECT_EQ(legend[0], (ReportRow{Kind::Heading, "Transducer 2 legend"}));
    EXPECT_EQ(legend[1].text, "Transducer 2");
    // Row 15 belongs to transducer 1: its heading is row 10, after transducer 2's heading and nine
    // rows.
    EXPECT_EQ(legend[15].text, "Refracted angle 37,136 deg");
}

// The legend rows the window's first size cuts off are readable in the
// results window: every row of both transducers, as the sheet writes them.
TEST(TandemReport, BothLegendsAsTheSheetWritesThem) {
    const std::vector<ReportRow> rows = LegendReport(DesignParameters{}, ",", Language::Russian);
    ASSERT_EQ(rows.size(), 20u);  // a heading and nine rows each, the empty row left out
    EXPECT_EQ(rows[0], (ReportRow{ReportRow::Kind::Heading, "Легенда ПЭП 2"}));
    EXPECT_EQ(rows[1].text, "ПЭП 2");
    EXPECT_EQ(rows[10], (ReportRow{ReportRow::Kind::Heading, "Легенда ПЭП 1"}));
    // The two spaces before the number are part of the expected text.
    EXPECT_EQ(rows[15].text, "Угол ввода  37,136 град");
    EXPECT_EQ(rows[19].text, "Длина ab = 15,464 мм");
}

}  // namespace
}  // namespace tandem
