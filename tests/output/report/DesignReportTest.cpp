/*
 * Checks design reports by writing them as PDF, reading some back with poppler's pdfinfo and
 * pdftotext, and comparing the text with values computed afresh from the same inputs. A
 * parameterised suite runs one broad check over several designs, while single tests cover overflow
 * past two pages, byte-for-byte repeatability and a refused zone plan. Inputs start in InputsOf,
 * which fixes the time and version so that expected strings can be literal. Two builders add zone
 * plans to them and serve both the suite and the single tests.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstdio>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "TestRowName.h"
#include "design/InputCaptions.h"
#include "files/TempDir.h"
#include "plan/PlanTexts.h"
#include "reflector/ReflectorReport.h"
#include "report/DesignReport.h"
#include "tandem/TandemResults.h"
#include "text/FormatByPattern.h"

namespace tandem {
namespace {

// pdftotext breaks lines where the page does: texts are compared without
// their blanks.
// 14.11.2023 22:13:20 UTC.
constexpr ReportTime kTime{1700000000, 0};

// Fields not listed keep the defaults of ReportInputs, so a case names just what sets it apart.
// FieldInfo gives a pointer to a member of the design, through which the value is assigned; a
// field listed twice keeps its last value.
ReportInputs InputsOf(std::vector<std::pair<NumericField, int32_t>> fields,
                      std::string separator = ".") {
    ReportInputs inputs;
    for (const auto& [field, value] : fields) inputs.design.*(FieldInfo(field).member) = value;
    inputs.decimalSeparator = std::move(separator);
    // The suite looks for this time and version in the printed text as 14.11.2023 and Tandem
    // 1.2.3, so they must change together.
    inputs.time = kTime;
    inputs.version = "1.2.3";
    return inputs;
}

struct ReportCase {
    const char* what;
    ReportInputs inputs;
    std::string scale;  // the note under the sheet
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case;
// without it the case would show as raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.what; }

class DesignReportFile : public testing::TestWithParam<ReportCase> {};

// Whatever the design, the report is an A4 of at most two pages whose text
// holds the designation, every input with its caption, the zone table's
// spacings and every warning of the results.
TEST_P(DesignReportFile, HoldsTheDesignItsResultsAndItsPlan) {
    const ReportCase& c = GetParam();
    const TempDir dir;
    const std::string path = dir / "report.pdf";
    WriteDesignReport(path, c.inputs);

    const std::string info = CommandOutput("pdfinfo '" + path + "'");
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
    const std::size_t pages = info.find("Pages:");
    // Asserted before the count is read: npos + 6 wraps round to 5, and stoi would then parse, or
    // throw on, unrelated text.
    ASSERT_NE(pages, std::string::npos) << "pdfinfo (poppler-utils) read nothing";
    // The 6 is the length of "Pages:", and stoi skips the blanks that pad the number.
    EXPECT_LE(std::stoi(info.substr(pages + 6)), 2) << info;

    // The trailing dash sends the text to standard output for CommandOutput to collect; by default
    // pdftotext writes a file beside the PDF.
    const std::string text = WithoutBlanks(CommandOutput("pdftotext '" + path + "' -"));
    const auto holds = [&](const std::string& what) {
        return text.find(WithoutBlanks(what)) != std::string::npos;
    };
    const DesignParameters& design = c.inputs.design;
    EXPECT_TRUE(holds("Обозначение: " + design.PEPName));
    EXPECT_TRUE(holds("Дата: 14.11.2023"));
    EXPECT_TRUE(holds("Программа: Tandem 1.2.3"));
    for (const InputCaption& input : InputCaptions(Language::Russian)) {
        EXPECT_TRUE(holds(std::string(input.caption))) << input.name;
        // Value and unit are sought as one string, so the same number elsewhere on the page does
        // not pass for this input unless its unit follows.
        EXPECT_TRUE(holds(InputValueText(design, input.name, Language::Russian) + " " +
                          std::string(input.unit)))
            << input.name;
    }
    // The plan is computed again from the same inputs, so the expected spacings follow the design
    // rather than a list kept here. An empty plan stops the test, as the loop would then check
    // nothing.
    const ZonePlan plan = ComputeZonePlan(design, c.inputs.plan);
    ASSERT_FALSE(plan.Zones.empty());
    for (const PlanZone& zone : plan.Zones) {
        EXPECT_TRUE(holds(FormatByPattern("#0.###", zone.Spacing, c.inputs.decimalSeparator)))
            << "zone " << zone.Number;
    }
    const TandemResults results = ComputeTandemResults(design, c.inputs.targetDepth);
    // Counts over both reports below: a case may take its warnings from either, but needs at least
    // one in all.
    std::size_t warnings = 0;
    for (const ReportRow& row :
         TandemReport(results, c.inputs.decimalSeparator, Language::Russian)) {
        if (row.kind != ReportRow::Kind::Warning) continue;
        ++warnings;
        EXPECT_TRUE(holds(row.text)) << row.text;
    }
    for (const ReportRow& row : ReflectorReport(design, c.inputs.piece.LongitudinalSpeed,
                                                c.inputs.decimalSeparator, Language::Russian)) {
        if (row.kind != ReportRow::Kind::Warning) continue;
        ++warnings;
        EXPECT_TRUE(holds(row.text)) << row.text;
    }
    EXPECT_GT(warnings, 0u) << "a case without warnings tests none";
    EXPECT_TRUE(holds(c.scale)) << c.scale;
}

ReportInputs FiftyZones() {
    ReportInputs inputs = InputsOf({{NumericField::DHeight, 60},
                                    {NumericField::Angle1, 36},
                                    {NumericField::Angle2, 36},
                                    {NumericField::Scale, 150}});
    inputs.plan.Kind = PlanKind::Fixed;
    // Runs from 10 to 59, both included: fifty zones, each with a spacing of its own, so a lost
    // row is not hidden by another zone of equal spacing.
    for (int spacing = 10; spacing < 60; ++spacing) inputs.plan.Spacings.push_back(spacing);
    inputs.design.PEPName = "ПЭП-60-36-Т/пятьдесят зон, с обозначением длиннее строки поля";
    return inputs;
}

// Kind stays at its default and just the number of zones is set, unlike the fixed plan above. The
// decimal comma makes the suite search for numbers written with it, and the byte comparison below
// reuses these inputs.
ReportInputs ThickPlateInFourZones() {
    ReportInputs inputs = InputsOf({{NumericField::DHeight, 60},
                                    {NumericField::Angle1, 36},
                                    {NumericField::Angle2, 36},
                                    {NumericField::Scale, 200}},
                                   ",");
    inputs.plan.Zones = 4;
    inputs.design.Naplavka = true;
    inputs.design.PEPName = "Т60-36";
    return inputs;
}

// The expected note depends on the design: Scale 150, 200 and 300 each expect 1:2 here, the
// default design 1:1, and 0 a note that the sheet is not to scale, with the rest of the report
// still complete. The last argument makes the test names, which GoogleTest needs to be unique.
INSTANTIATE_TEST_SUITE_P(
    Designs, DesignReportFile,
    testing::Values(ReportCase{"the default design", InputsOf({}), "Масштаб 1:1"},
                    ReportCase{"a 100 mm plate with unequal angles",
                               InputsOf({{NumericField::DHeight, 100},
                                         {NumericField::Angle1, 46},
                                         {NumericField::Angle2, 36},
                                         {NumericField::Scale, 300}}),
                               "Масштаб 1:2"},
                    ReportCase{"a 60 mm plate seen below the third critical angle",
                               InputsOf({{NumericField::DHeight, 60},
                                         {NumericField::Angle1, 46},
                                         {NumericField::Angle2, 46},
                                         {NumericField::Scale, 200}}),
                               "Масштаб 1:2"},
                    ReportCase{"a 60 mm plate in four zones, a decimal comma",
                               ThickPlateInFourZones(), "Масштаб 1:2"},
                    ReportCase{"fifty zones and a long designation", FiftyZones(), "Масштаб 1:2"},
                    ReportCase{"a sheet of no width", InputsOf({{NumericField::Scale, 0}}),
                               "Схема не в масштабе: ширина изображения 0 мм"}),
    RowNameFromWhat());

// Whatever a report holds, it keeps to two pages: a designation past a few
// lines is cut, and when even the smallest type leaves the zone table too
// long, its last rows give way to a note of how many are left out.
TEST(DesignReport, KeepsToTwoPagesWhateverItHolds) {
    ReportInputs inputs = FiftyZones();
    inputs.design.PEPName.clear();
    // This letter takes two bytes in UTF-8, so the name is 4000 bytes long and the 320 kept below
    // are 160 whole letters. With three-byte letters, substr(0, 320) would end inside one.
    for (int i = 0; i < 2000; ++i) inputs.design.PEPName += "Ж";
    // A separator this long widens the numbers it is put into until the fifty zones no longer fit;
    // with a plain point, the suite above finds every spacing of the same zones.
    inputs.decimalSeparator = "-десятичный-разделитель-";
    const DesignReportContent content = ComposeDesignReport(inputs);
    EXPECT_EQ(content.header.front().text,
              "Обозначение: " + inputs.design.PEPName.substr(0, 320) + "…");

    const TempDir dir;
    const std::string path = dir / "report.pdf";
    WriteDesignReport(path, inputs);
    const std::string info = CommandOutput("pdfinfo '" + path + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    const std::string text = WithoutBlanks(CommandOutput("pdftotext '" + path + "' -"));
    EXPECT_NE(text.find(WithoutBlanks("Ещё зон, не вошедших в отчёт:")), std::string::npos);
}

// The same inputs give the same bytes, dated by the report's time rather
// than the clock's.
TEST(DesignReport, TheSameInputsGiveTheSameBytes) {
    // Writes to memory, so no path takes part in the comparison. EXPECT is used because
    // GoogleTest's ASSERT macros return void and cannot stand in a lambda that returns a value.
    const auto bytes = [](const ReportInputs& inputs) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteDesignReport(buffer, inputs));
        return buffer.data();
    };
    const ReportInputs inputs = ThickPlateInFourZones();
    const QByteArray first = bytes(inputs);
    EXPECT_EQ(first, bytes(inputs));
    EXPECT_TRUE(first.contains("/CreationDate (D:20231114221320Z)"));
    ReportInputs later = inputs;
    // One day in seconds: 14 November becomes 15 November at the same hour, which shows that the
    // date follows the inputs.
    later.time.seconds += 86400;
    EXPECT_TRUE(bytes(later).contains("/CreationDate (D:20231115221320Z)"));
}

// A plan the design cannot make is its reason, in red, and no table; the
// report is still written.
TEST(DesignReport, ARefusedPlanIsItsReason) {
    // The zero Angle1 is what gets the plan refused, as the other fields keep their defaults.
    const ReportInputs inputs = InputsOf({{NumericField::Angle1, 0}});
    const DesignReportContent content = ComposeDesignReport(inputs);
    // Must stop the test on failure, since Refusal is dereferenced below.
    ASSERT_TRUE(content.zonePlan.Refusal);
    EXPECT_TRUE(content.zones.rows.empty());
    // Built with the Warning kind, so the search is for the reason as a warning line and not
    // merely for its words.
    const ReportLine reason{
        ReportRow::Kind::Warning, RefusalText(*content.zonePlan.Refusal, Language::Russian), {}};
    EXPECT_NE(std::find(content.plan.begin(), content.plan.end(), reason), content.plan.end());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteDesignReport(buffer, inputs));
    EXPECT_TRUE(buffer.data().startsWith("%PDF-"));
}

}  // namespace
}  // namespace tandem
