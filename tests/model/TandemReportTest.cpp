/*
 * Checks the report rows of a tandem design as exact text. Report computes the results of a design
 * and turns them into rows with the given decimal separator, and Has looks for one row anywhere in
 * that list. The designs are chosen so that values exist, are missing or call for a warning.
 * LegendReport takes the design directly and is checked by row position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TandemReport.h"

namespace tandem {
namespace {

using Kind = ReportRow::Kind;

std::vector<ReportRow> Report(const DesignParameters& design, std::string_view separator = ".") {
    return TandemReport(ComputeTandemResults(design), separator);
}

// Compares the whole row, so the right text under another Kind does not count as found.
bool Has(const std::vector<ReportRow>& rows, Kind kind, std::string_view text) {
    return std::find(rows.begin(), rows.end(), ReportRow{kind, std::string(text)}) != rows.end();
}

TEST(TandemReport, TheDefaultDesignInTheUsersSeparator) {
    const auto rows = Report(DesignParameters{}, ",");
    EXPECT_EQ(rows.front(), (ReportRow{Kind::Value, "Второй критический угол 55,916 град"}));
    EXPECT_TRUE(Has(rows, Kind::Heading, "ПЭП 1"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Полушаг 9,087 мм"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Ближняя зона в изделии 38,366 мм"));
    EXPECT_TRUE(Has(rows, Kind::Heading, "Луч ПЭП 2 с одним отражением от дна"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Глубина пересечения лучей -7,808 мм"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Расстояние между ПЭП для глубины 6 мм: 9,087 мм"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Зона, озвучиваемая обоими лучами: 0 … 2,244 мм"));
    EXPECT_TRUE(Has(rows, Kind::Value, "Время пробега от ПЭП до ПЭП 27,358 мкс"));
    // The first path crosses above the plate, the second inside it.
    EXPECT_EQ(std::count(rows.begin(), rows.end(),
                         ReportRow{Kind::Warning, std::string(kNoCrossingInPlate)}),
              1);
    // Counting from the second path's heading onwards ties the single warning to the first path,
    // which crosses at -7.808 mm, while the second crosses at 4.192 mm in a plate of 12 mm.
    const auto second = std::find(rows.begin(), rows.end(),
                                  ReportRow{Kind::Heading, "Луч ПЭП 2 с двумя отражениями от дна"});
    EXPECT_EQ(std::count_if(second, rows.end(),
                            [](const ReportRow& r) { return r.kind == Kind::Warning; }),
              0);
}

TEST(TandemReport, WarningsAndValuesThatDoNotExist) {
    DesignParameters past;
    // The sine of 60 degrees times 3260 / 2700 is about 1.046, above 1, so no refraction angle
    // exists.
    past.Angle1 = 60;
    EXPECT_TRUE(Has(Report(past), Kind::Warning,
                    "ПЭП 1 за вторым критическим углом: преломлённой поперечной волны в "
                    "изделии нет"));

    DesignParameters slowProduct;
    // The prism is now faster than the plate's 3260, so the sine 3300 / 3260 exceeds 1 and there
    // is no critical angle.
    slowProduct.UnitSpeed = 3300;
    const auto noCritical = Report(slowProduct);
    EXPECT_EQ(noCritical.front().text,
              "Второй критический угол: нет (скорость в призме не меньше, чем в изделии)");
    EXPECT_TRUE(Has(noCritical, Kind::Value, "Зона, озвучиваемая обоими лучами: нет"));

    DesignParameters parallel;
    // Angle1 keeps its default of 30, so the slopes of the two beams cancel out.
    parallel.Angle2 = -30;
    const auto never = Report(parallel);
    EXPECT_TRUE(Has(never, Kind::Warning, "лучи параллельны и не пересекаются"));
    EXPECT_TRUE(Has(never, Kind::Value, "Глубина пересечения лучей: нет"));
    EXPECT_TRUE(
        Has(never, Kind::Value, "Самое глубокое пересечение (при наименьшем расстоянии): нет"));
}

// The legend rows the window's first size cuts off are readable in the
// results window: every row of both transducers, as the sheet writes them.
TEST(TandemReport, BothLegendsAsTheSheetWritesThem) {
    const std::vector<ReportRow> rows = LegendReport(DesignParameters{}, ",");
    ASSERT_EQ(rows.size(), 20u);  // a heading and nine rows each, the empty row left out
    // Transducer 2 comes first, with its heading at 0 and its rows at 1 to 9; transducer 1 has its
    // heading at 10 and its rows at 11 to 19.
    EXPECT_EQ(rows[0], (ReportRow{ReportRow::Kind::Heading, "Легенда ПЭП 2"}));
    EXPECT_EQ(rows[1].text, "ПЭП 2");
    EXPECT_EQ(rows[10], (ReportRow{ReportRow::Kind::Heading, "Легенда ПЭП 1"}));
    EXPECT_EQ(rows[15].text, "Угол ввода  37,136 град");
    EXPECT_EQ(rows[19].text, "Длина ab = 15,464 мм");
}

}  // namespace
}  // namespace tandem
