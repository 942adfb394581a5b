#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CliRunner.h"
#include "CyrillicText.h"
#include "TestFiles.h"
#include "TestRowName.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// The default design's designation: the user's own text, which no language
// changes.
const std::string kDesignation = "П122-5,0-14*14";
// A plate thick enough for zones whose bands and flags all show.
const std::string kThickPlate = "--set DHeight=60 --set Angle1=36 --set Angle2=36 ";

struct LanguageCase {
    const char* what;
    std::string arguments;  // after the command's name; DIR stands for a fresh folder
    std::string file;       // a PDF the command writes into DIR, read as text; else its output
    std::string english;    // a text the English output holds
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.what; }

class EnglishOutput : public testing::TestWithParam<LanguageCase> {};

// With --language en a command writes no Russian word: only the designation
// stays as typed.
TEST_P(EnglishOutput, HoldsNoCyrillicButTheDesignation) {
    const LanguageCase& c = GetParam();
    const TempDir dir;
    std::string arguments = c.arguments;
    if (const auto at = arguments.find("DIR"); at != std::string::npos)
        arguments.replace(at, 3, std::string(dir.Path()));
    const CliResult result =
        RunCli(arguments + " --language en", "export SOURCE_DATE_EPOCH=1700000000");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string text =
        c.file.empty() ? result.out : CommandOutput("pdftotext '" + (dir / c.file) + "' -");
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) read nothing";
    EXPECT_EQ(CyrillicIn(WithoutBlanks(text), kDesignation), "");
    EXPECT_NE(WithoutBlanks(text).find(WithoutBlanks(c.english)), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EnglishOutput,
    testing::Values(LanguageCase{"geometry", "geometry", "", "\"Refracted angle 37.136 deg\""},
                    LanguageCase{"trace with the crossing marks", "trace --marks --set L=9", "",
                                 "text 535 241 6.06 mm"},
                    LanguageCase{"plan as JSON", "plan " + kThickPlate, "",
                                 "\"band-short-of-zone\", \"gap-below\""},
                    LanguageCase{"plan as CSV, its flags ids", "plan --format csv " + kThickPlate,
                                 "", "Zone,TargetFrom,TargetTo"},
                    LanguageCase{"the coverage chart", "plan --chart DIR/chart.pdf " + kThickPlate,
                                 "chart.pdf", "Hatched: not covered"},
                    LanguageCase{"report", "report -o DIR/report.pdf " + kThickPlate, "report.pdf",
                                 "Date: 2023-11-14"}),
    RowNameFromWhat{});

// A language the program does not have is a mistake in the command.
TEST(LanguageOption, UnknownLanguageExitsWith2) {
    for (const char* command :
         {"geometry", "trace", "render -o x.png", "plan", "report -o x.pdf"}) {
        const CliResult result = RunCli(std::string(command) + " --language xx");
        EXPECT_EQ(result.exitCode, 2) << command;
        EXPECT_EQ(result.err, "tandem-cli: --language xx: expected en or ru\n") << command;
        EXPECT_TRUE(result.out.empty()) << command;
    }
}

}  // namespace
}  // namespace tandem
