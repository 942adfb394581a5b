#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "TestFiles.h"
#include "TestRowName.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// The spacings of a plan's CSV, as the report writes them: no zeros after
// the last significant decimal.
std::vector<std::string> CsvSpacings(const std::string& csv) {
    std::vector<std::string> spacings;
    std::size_t start = csv.find('\n') + 1;
    for (std::size_t end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = csv.substr(start, end - start);
        const std::size_t from = line.find(',', line.find(',', line.find(',') + 1) + 1) + 1;
        std::string spacing = line.substr(from, line.find(',', from) - from);
        spacing.erase(spacing.find_last_not_of('0') + 1);
        if (spacing.ends_with('.')) spacing.pop_back();
        spacings.push_back(spacing);
    }
    return spacings;
}

const std::string kThickPlate =
    "--set DHeight=60 --set Angle1=36 --set Angle2=36 --set Scale=200 --set PEPName=Т60-36 ";
const std::string kEpoch = "export SOURCE_DATE_EPOCH=1700000000";

// The plan is the project's, each plan option in its place, as `plan` makes
// it, and the reflector takes --cl; the report is an A4 of at most two pages.
TEST(ReportCommand, FilesTheProjectsDesignAndPlan) {
    const TempDir dir;
    const std::string project = dir / "thick.tnd";
    WriteBytes(project, "[Scan_Plan]\r\nKind=fixed\r\nSpacings=70,45,20\r\nTiltDeg=2.5\r\n");
    for (const std::string& plan : {std::string(), std::string("--zones 4 --bounces 2")}) {
        const std::string arguments = "--project " + project + " " + kThickPlate + plan;
        const std::string pdf = dir / "report.pdf";
        // c_L is the reflector's, which `plan` does not take.
        const CliResult report = RunCli("report " + arguments + " --cl 6100 -o " + pdf, kEpoch);
        ASSERT_EQ(report.exitCode, 0) << report.err;
        EXPECT_TRUE(report.out.empty());
        const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
        EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
        EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;

        const std::string text = WithoutBlanks(CommandOutput("pdftotext '" + pdf + "' -"));
        EXPECT_NE(text.find(WithoutBlanks("Обозначение: Т60-36")), std::string::npos);
        EXPECT_NE(text.find(WithoutBlanks("Дата: 14.11.2023")), std::string::npos);
        EXPECT_NE(text.find(WithoutBlanks(plan.empty() ? "Заданные шаги" : "Равные зоны")),
                  std::string::npos);
        EXPECT_NE(text.find(WithoutBlanks("Скорость продольной волны в изделии 6100 м/с")),
                  std::string::npos);
        // A caption and its value stand apart in the text's order.
        EXPECT_NE(text.find(WithoutBlanks("Наклон отражателя")), std::string::npos);
        EXPECT_NE(text.find(WithoutBlanks("2.5 град")), std::string::npos);
        const CliResult csv = RunCli("plan --format csv " + arguments);
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        const std::vector<std::string> spacings = CsvSpacings(csv.out);
        EXPECT_EQ(spacings.size(), plan.empty() ? 3u : 4u) << csv.out;
        for (const std::string& spacing : spacings)
            EXPECT_NE(text.find(spacing), std::string::npos) << spacing;
    }
}

// A project whose plan is refused (its depths upside down) is filed with the
// plan's reason, as the window files it; `plan` refuses it with the same
// reason. Neither blames an option that was not given.
TEST(ReportCommand, FilesAProjectWhosePlanIsRefused) {
    const TempDir dir;
    const std::string project = dir / "upside-down.tnd";
    WriteBytes(project, "[Project]\r\nDHeightSpinEdit=60\r\n[Scan_Plan]\r\nFrom=50\r\nTo=10\r\n");
    const std::string pdf = dir / "report.pdf";
    const CliResult report = RunCli("report --project " + project + " -o " + pdf, kEpoch);
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::string text = WithoutBlanks(CommandOutput("pdftotext '" + pdf + "' -"));
    EXPECT_NE(text.find(WithoutBlanks("План не составить: проверьте глубины")), std::string::npos)
        << text;
    const CliResult plan = RunCli("plan --project " + project);
    EXPECT_EQ(plan.exitCode, 2);
    EXPECT_NE(plan.err.find("input-out-of-range"), std::string::npos) << plan.err;
    EXPECT_EQ(plan.err.find("--from"), std::string::npos) << plan.err;
}

// Two runs with the same SOURCE_DATE_EPOCH give the same bytes, whatever the
// local clock's zone and whether the report goes to a file or to standard
// output; the file's own date is the epoch's.
TEST(ReportCommand, TheSameEpochGivesTheSameBytes) {
    const TempDir dir;
    const std::string arguments = "report " + kThickPlate + "--zones 4 -o ";
    ASSERT_EQ(RunCli(arguments + dir / "utc.pdf", kEpoch + "; export TZ=UTC").exitCode, 0);
    ASSERT_EQ(RunCli(arguments + dir / "india.pdf", kEpoch + "; export TZ=Asia/Kolkata").exitCode,
              0);
    const CliResult piped = RunCli(arguments + "-", kEpoch);
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    const std::string utc = ReadBytes(dir / "utc.pdf");
    EXPECT_EQ(utc, ReadBytes(dir / "india.pdf"));
    EXPECT_EQ(utc, piped.out);
    EXPECT_NE(CommandOutput("TZ=UTC pdfinfo '" + dir / "utc.pdf" + "'")
                  .find("CreationDate:    Tue Nov 14 22:13:20 2023 UTC"),
              std::string::npos);
    const CliResult later = RunCli(arguments + "-", "export SOURCE_DATE_EPOCH=1700086400");
    ASSERT_EQ(later.exitCode, 0) << later.err;
    EXPECT_NE(WithoutBlanks(CommandOutput("pdftotext '" + dir / "utc.pdf" + "' -"))
                  .find(WithoutBlanks("Дата: 14.11.2023")),
              std::string::npos);
    EXPECT_NE(later.out, utc);
}

struct MistakeCase {
    const char* what;
    std::string arguments;
    std::string before;
    std::string message;
};

void PrintTo(const MistakeCase& c, std::ostream* os) { *os << c.what; }

class ReportMistakes : public testing::TestWithParam<MistakeCase> {};

// A mistake exits with 2, names what is wrong and writes nothing.
TEST_P(ReportMistakes, AreNamedAndWriteNothing) {
    const MistakeCase& c = GetParam();
    const TempDir dir;
    const CliResult result = RunCli("report " + c.arguments, c.before + "cd " + dir.Path());
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReportMistakes,
    testing::Values(
        MistakeCase{"no output", "", "", "report needs -o FILE.pdf"},
        MistakeCase{"a picture's name", "-o report.png", "", "-o report.png: the report is a PDF"},
        MistakeCase{"an epoch that is no time", "-o report.pdf",
                    "export SOURCE_DATE_EPOCH=yesterday; ", "SOURCE_DATE_EPOCH='yesterday'"},
        MistakeCase{"depths upside down", "--from 10 --to 5 -o report.pdf", "",
                    "--from must not lie below --to"},
        MistakeCase{"no zones", "--zones 0 -o report.pdf", "", "--zones 0"},
        MistakeCase{"a chart of its own", "--chart c.png -o report.pdf", "",
                    "unknown option '--chart'"},
        MistakeCase{"an unknown field", "--set Nothing=1 -o report.pdf", "",
                    "unknown field 'Nothing'"},
        MistakeCase{"a separator of two characters", "--decimal-separator ,, -o report.pdf", "",
                    "--decimal-separator ',,': the report takes one character"},
        MistakeCase{"a longitudinal speed below the shear speed", "--cl 3000 -o report.pdf", "",
                    "--cl 3000: must be above the plate's shear speed"}),
    RowNameFromWhat());

}  // namespace
}  // namespace tandem
