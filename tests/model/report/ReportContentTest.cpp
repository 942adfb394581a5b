#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/DesignParameters.h"
#include "design/InputCaptions.h"
#include "reflector/ReflectorReport.h"
#include "report/ReportContent.h"

namespace tandem {
namespace {

ReportContentInputs InputsOf(std::vector<std::pair<NumericField, int32_t>> fields) {
    ReportContentInputs inputs;
    for (const auto& [field, value] : fields) inputs.design.*(FieldInfo(field).member) = value;
    // 14.11.2023 22:13:20 UTC.
    inputs.time = {1700000000, 0};
    inputs.version = "1.2.3";
    return inputs;
}

// The inputs are listed box by box as the window shows them, each value with
// its unit beside its caption.
TEST(ReportContent, ListsTheInputsBoxByBox) {
    ReportContentInputs inputs =
        InputsOf({{NumericField::CT, 3230}, {NumericField::HousingShift, -5}});
    inputs.design.Naplavka = true;
    const DesignReportContent content = ComposeDesignReport(inputs);
    std::vector<std::string> headings;
    std::vector<ReportLine> values;
    for (const ReportLine& line : content.inputs) {
        if (line.kind == ReportRow::Kind::Heading) {
            headings.push_back(line.text);
        } else {
            values.push_back(line);
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Параметры изделия", "Параметры ПЭП", "ПЭП 2",
                                                  "ПЭП 1", "КОРПУС", "Изображение"}));
    ASSERT_EQ(values.size(), kInputCount);
    EXPECT_EQ(values[0], (ReportLine{ReportRow::Kind::Value, "Скорость звука", "3230 м/с"}));
    EXPECT_EQ(values[2], (ReportLine{ReportRow::Kind::Value, "Наплавка", "да"}));
    EXPECT_EQ(values[15], (ReportLine{ReportRow::Kind::Value, "Сдвиг", "-5 мм"}));
    EXPECT_EQ(values[18], (ReportLine{ReportRow::Kind::Value, "Обозначение", "П122-5,0-14*14"}));
}

// The reflector's block is the results window's rows, with the plan's c_L,
// under the report's own heading.
TEST(ReportContent, TheReflectorIsTheWindows) {
    ReportContentInputs inputs = InputsOf(
        {{NumericField::DHeight, 100}, {NumericField::Angle1, 46}, {NumericField::Angle2, 36}});
    inputs.piece.LongitudinalSpeed = 6000;
    std::vector<ReportRow> rows =
        ReflectorReport(inputs.design, 6000, inputs.decimalSeparator, Language::Russian);
    ASSERT_EQ(rows.front().kind, ReportRow::Kind::Heading);
    rows.erase(rows.begin());
    std::vector<ReportLine> lines;
    for (const ReportRow& row : rows) lines.push_back({row.kind, row.text, {}});
    EXPECT_EQ(ComposeDesignReport(inputs).reflector, lines);
}

// The header names the design, the day and the program, in the reader's
// language, on the report's own clock.
TEST(ReportContent, TheHeaderIsDesignationDateAndProgram) {
    ReportContentInputs inputs = InputsOf({});
    inputs.design.PEPName = "Т60-36";
    inputs.time.utcOffsetSeconds = 3 * 3600;
    inputs.language = Language::English;
    const DesignReportContent content = ComposeDesignReport(inputs);
    EXPECT_EQ(content.title, "Tandem dual-element angle probe design");
    EXPECT_EQ(content.header,
              (std::vector<ReportLine>{{ReportRow::Kind::Value, "Designation: Т60-36", {}},
                                       {ReportRow::Kind::Value, "Date: 2023-11-15", {}},
                                       {ReportRow::Kind::Value, "Program: Tandem 1.2.3", {}}}));
}

}  // namespace
}  // namespace tandem
