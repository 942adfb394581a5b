/*
 * Checks the plan command by running it and reading its CSV, JSON, chart and messages. CsvRows
 * turns the CSV into rows keyed by header name, so the worked table does not depend on column
 * order; separate tests pin the exact JSON and CSV text. Further tests cover the order of
 * precedence between project file and options, refused commands, and output that cannot be
 * written. The chart test lays out the same chart in the test process and looks for the bar colour
 * where the bands must be.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "DrawCoverageChart.h"
#include "TestRowName.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// The 60 mm plate of the worked plans, both prisms at 36 degrees.
const std::string kThickPlate = "--set DHeight=60 --set Angle1=36 --set Angle2=36 ";

using CsvRow = std::map<std::string, std::string>;

// The zones' rows of a plan's CSV, each cell under its header's name.
std::vector<CsvRow> CsvRows(const std::string& text) {
    // A plain split without quoting, enough because flags are joined by a bar and no cell holds a
    // comma.
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    // Only text ended by a line break counts as a line; a last line without one would be dropped.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        auto& cells = lines.emplace_back();
        std::size_t from = 0;
        for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos;
             from = comma + 1)
            cells.push_back(line.substr(from, comma - from));
        // What follows the last comma is a cell too, even an empty one: a row ending in "61.138,"
        // still gets its Flags cell.
        cells.push_back(line.substr(from));
    }
    std::vector<CsvRow> rows;
    // Row 0 is the header. Without any lines the loop does not run, so lines[0] is never touched.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), lines[0].size()) << "row " << i;
        CsvRow& row = rows.emplace_back();
        // A row of the wrong length is reported above, and the smaller size keeps the copy within
        // both rows.
        for (std::size_t j = 0; j < std::min(lines[i].size(), lines[0].size()); ++j)
            row[lines[0][j]] = lines[i][j];
    }
    return rows;
}

// For n spacings a row needs 2n band limits and n flags texts, since the test indexes all three by
// zone.
struct WorkedPlan {
    const char* what;
    std::string arguments;
    std::vector<double> spacings;  // top down
    std::vector<double> bands;     // from, to of each zone, top down
    std::vector<std::string> flags;
};

void PrintTo(const WorkedPlan& c, std::ostream* os) { *os << c.what; }

// A suite name of its own, as the plain TESTs already use PlanCommand with another fixture.
class PlanCommandWorked : public testing::TestWithParam<WorkedPlan> {};

TEST_P(PlanCommandWorked, GivesTheWorkedNumbers) {
    const WorkedPlan& c = GetParam();
    const CliResult result = RunCli("plan --format csv " + c.arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<CsvRow> rows = CsvRows(result.out);
    // Must stop the test on a mismatch: the loop indexes the expected values by the number of
    // printed rows.
    ASSERT_EQ(rows.size(), c.spacings.size()) << result.out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A copy, because operator[] of a map may insert and so cannot be used on the const rows.
        // A missing column gives an empty cell, and std::stod throws on it, which fails the test.
        CsvRow row = rows[i];
        EXPECT_EQ(row["Zone"], std::to_string(i + 1));
        EXPECT_NEAR(std::stod(row["L"]), c.spacings[i], 1e-3) << "zone " << i + 1;
        // Zone i has its limits at 2i and 2i + 1: for the third zone, elements 4 and 5.
        EXPECT_NEAR(std::stod(row["BandFrom"]), c.bands[2 * i], 1e-3) << "zone " << i + 1;
        EXPECT_NEAR(std::stod(row["BandTo"]), c.bands[2 * i + 1], 1e-3) << "zone " << i + 1;
        EXPECT_EQ(row["Flags"], c.flags[i]) << "zone " << i + 1;
    }
}

// Four equal zones of 60 mm are 15 mm each, so the first centre lies at 7.5 and its spacing is 2 *
// (60 - 7.5) * tan 45.21 = 105.773. That centre is above the dead zone's end at 9.927, hence its
// flag. In the automatic plan each band starts 2 mm above the end of the one before: 14.384 gives
// 12.384. The cap of 10 adds 10 / tan 45.21 to the dead zone, which makes 19.854 and cuts only the
// first band. With --flush the bands reach the surface at 0.
INSTANTIATE_TEST_SUITE_P(
    ThickSection, PlanCommandWorked,
    testing::Values(
        WorkedPlan{"equal 4 zones",
                   kThickPlate + "--zones 4",
                   {105.773, 75.552, 45.331, 15.110},
                   {9.927, 17.288, 12.591, 31.482, 28.443, 45.676, 44.294, 59.870},
                   {"spacing-beyond-field|centre-in-top-dead-zone|band-short-of-zone|near-field-1",
                    "near-field-1", "", "band-short-of-zone"}},
        WorkedPlan{
            "automatic overlap 2",
            kThickPlate + "--overlap 2",
            {111.956, 75.947, 43.704, 14.833},
            {9.927, 14.384, 12.384, 31.296, 29.296, 46.440, 44.440, 60},
            {"spacing-beyond-field|centre-in-top-dead-zone|near-field-1", "near-field-1", "", ""}},
        WorkedPlan{"fixed 70 45 20",
                   kThickPlate + "--spacings 70,45,20",
                   {70, 45, 20},
                   {15.504, 34.089, 28.617, 45.831, 41.729, 57.573},
                   {"", "", ""}},
        WorkedPlan{"fixed with a cap half width of 10",
                   kThickPlate + "--spacings 70,45,20 --cap 10",
                   {70, 45, 20},
                   {19.854, 34.089, 28.617, 45.831, 41.729, 57.573},
                   {"", "", ""}},
        WorkedPlan{"default plate flush twice reflected",
                   "--flush --bounces 2 --zones 2",
                   {31.805, 22.718},
                   {0, 12, 0, 12},
                   {"near-field-1", "near-field-1"}}),
    RowNameFromWhat());

// Covers three plans: equal zones, a given spacing and one where nothing can be covered. Several
// numbers are cut short in the expected text, so only their leading digits are pinned.
TEST(PlanCommand, JsonNamesEveryValueAndNullsWhatDoesNotExist) {
    const CliResult equal = RunCli("plan " + kThickPlate + "--zones 4");
    ASSERT_EQ(equal.exitCode, 0) << equal.err;
    const std::string& json = equal.out;
    EXPECT_TRUE(json.starts_with(
        "{\"plan\": {\"Kind\": \"equal\", \"From\": 0, \"To\": 60, \"Bounces\": 1, \"LevelDb\": "
        "-6, \"CapHalfWidth\": 0, \"Flush\": false, \"Barrier\": 0, \"TiltDeg\": 0, "
        "\"TopDeadZone\": 9.92"))
        << json;
    EXPECT_NE(json.find("\"MinSpacing\": 14.83"), std::string::npos);
    EXPECT_NE(json.find("\"Zones\": [{\"Zone\": 1, \"TargetFrom\": 0, \"TargetTo\": 15, \"L\": "
                        "105.77"),
              std::string::npos);
    EXPECT_NE(json.find(", \"CentreDepth\": 7.5"), std::string::npos);
    EXPECT_NE(json.find("\"Flags\": [\"spacing-beyond-field\", \"centre-in-top-dead-zone\", "
                        "\"band-short-of-zone\", \"near-field-1\"]}"),
              std::string::npos);
    // The last zone has no next one to overlap, so its value is null. The sound path is 2 * 60 /
    // cos 45.21, the same for every spacing.
    EXPECT_NE(json.find("\"OverlapNext\": null, \"SoundPath\": 170.33"), std::string::npos);
    // The gaps are what the bands leave of 0 to 60: above the first band's start at 9.927 and
    // below the last one's end at 59.870.
    EXPECT_TRUE(
        json.ends_with("\"Uncovered\": [[0, 9.9269060016305311], [59.869600610571773, 60]]}}\n"))
        << json;

    // A spacing given by hand has no part of the plate assigned to it, so its target limits are
    // null while its band is still worked out.
    const CliResult fixed = RunCli("plan " + kThickPlate + "--spacings 70");
    ASSERT_EQ(fixed.exitCode, 0) << fixed.err;
    EXPECT_NE(fixed.out.find("\"Kind\": \"fixed\""), std::string::npos);
    EXPECT_NE(fixed.out.find("\"TargetFrom\": null, \"TargetTo\": null, \"L\": 70,"),
              std::string::npos);
    EXPECT_NE(fixed.out.find("\"Flags\": []"), std::string::npos);

    // The default 12 mm plate lies wholly in the top dead zone.
    const CliResult empty = RunCli("plan");
    ASSERT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_NE(empty.out.find("\"TopDeadZone\": 13.205"), std::string::npos);
    // One brace opens the whole text, one the plan and three the zones.
    EXPECT_EQ(std::count(empty.out.begin(), empty.out.end(), '{'), 5) << "the plan and 3 zones";
    EXPECT_NE(empty.out.find("\"BandFrom\": null, \"BandTo\": null, \"OverlapNext\": null"),
              std::string::npos);
    // A plan that covers nothing is still a valid answer: exit status 0, with the full thickness
    // listed as uncovered.
    EXPECT_TRUE(empty.out.ends_with("\"Uncovered\": [[0, 12]]}}\n"));
}

TEST(PlanCommand, CsvHasTheJsonNamesAndOneRowAZone) {
    // The spacings are typed out of order and the rows come top down: the widest, 70, crosses
    // highest and is zone 1. Its SecondToPlane is 70 + 25.442, and OverlapNext is the end of its
    // band less the start of the next, near 34.089 - 28.617.
    const CliResult result = RunCli("plan --format csv " + kThickPlate + "--spacings 20,70,45");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with(
        "Zone,TargetFrom,TargetTo,L,CentreDepth,CentreX,SecondToPlane,BandFrom,BandTo,"
        "OverlapNext,SoundPath,TransitTime,Flags\n"
        "1,,,70.000,25.256,25.442,95.442,15.504,34.089,5.473,170.332,61.138,\n"))
        << result.out;

    // Written to a file, the name's ending says CSV; --format says otherwise.
    const TempDir dir;
    // The ending counts in capitals too.
    ASSERT_EQ(RunCli("plan -o " + dir / "zones.CSV").exitCode, 0);
    EXPECT_TRUE(ReadBytes(dir / "zones.CSV").starts_with("Zone,TargetFrom,"));
    // Here the ending and --format disagree, and the option must win.
    ASSERT_EQ(RunCli("plan --format json -o " + dir / "zones.csv").exitCode, 0);
    EXPECT_TRUE(ReadBytes(dir / "zones.csv").starts_with("{\"plan\": "));
    // With a file named, standard output stays empty, and the file holds the same bytes that "-o
    // -" prints.
    const CliResult toFile = RunCli("plan -o " + dir / "plan.json");
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadBytes(dir / "plan.json"), RunCli("plan -o -").out);
}

TEST(PlanCommand, TheProjectsPlanUnlessAnOptionSaysOtherwise) {
    const TempDir dir;
    const std::string project = dir / "thick.tnd";
    // The design keys and the plan keys stand in sections of their own. The values repeat the
    // thick plate and the automatic row above, with a cap added.
    WriteBytes(project,
               "[Project]\r\nDHeightSpinEdit=60\r\nAngle1SpinEdit=36\r\nAngle2SpinEdit=36\r\n"
               "[Scan_Plan]\r\nKind=auto\r\nOverlap=2\r\nCapHalfWidth=10\r\n");
    const CliResult own = RunCli("plan --format csv --project " + project);
    ASSERT_EQ(own.exitCode, 0) << own.err;
    // Automatic, overlapping by 2, below a cap 10 mm wide each side: the
    // band of 75.947 reaches the top dead zone, 19.854 mm deep.
    EXPECT_NE(own.out.find("\n1,,,75.947,22.304,22.468,98.415,19.854,31.296,2.000,"),
              std::string::npos)
        << own.out;
    // Without the cap the same plan needs four zones; the deeper dead zone leaves room for three.
    EXPECT_EQ(CsvRows(own.out).size(), 3u);

    // The spacings replace both the project's kind and its overlap, since they make the plan a
    // fixed one.
    const CliResult overridden =
        RunCli("plan --format csv --project " + project + " --spacings 70,45,20");
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err;
    // The project's cap stays: the first band starts below it.
    EXPECT_NE(overridden.out.find("\n1,,,70.000,25.256,25.442,95.442,19.854,"), std::string::npos)
        << overridden.out;
}

// The unnamed namespace keeps this type apart from the struct of the same name in the bevel tests,
// which would otherwise clash in one program.
struct Mistake {
    const char* what;
    const char* arguments;
    const char* message;  // a part of the one line on standard error
};

void PrintTo(const Mistake& c, std::ostream* os) { *os << c.what; }

class PlanCommandMistakes : public testing::TestWithParam<Mistake> {};

TEST_P(PlanCommandMistakes, ExitWithTwoAndSayWhyInOneLine) {
    const Mistake& c = GetParam();
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    // Nothing may reach standard output, so a script never reads half a plan.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

// The geometry command answers an impossible design with nulls, but a plan cannot be made from
// one, so here the first three rows are mistakes. Zones are tried at 0 and 51, one step outside
// the range on either side. The last row runs render, which has a --format with other values and
// must not accept those of plan.
INSTANTIATE_TEST_SUITE_P(
    PlanCommand, PlanCommandMistakes,
    testing::Values(
        Mistake{"facing transducers", "plan --set Angle1=-40",
                "transducer 1 sends no ray into the plate (transducer-not-into-plate)"},
        Mistake{"transducer 2 past the second critical angle", "plan --set Angle2=60",
                "transducer 2 lies past the second critical angle"},
        Mistake{"no ray at a steep tilt", "plan --tilt 46", "no-rays-at-tilt"},
        Mistake{"no zones", "plan --zones 0", "--zones 0: must lie in 1..50"},
        Mistake{"too many zones", "plan --zones 51", "--zones 51"},
        Mistake{"zones not a number", "plan --zones three", "not an integer"},
        Mistake{"two kinds", "plan --zones 3 --spacings 70", "give one of --zones"},
        Mistake{"an empty spacing", "plan --spacings 70,,20", "--spacings"},
        Mistake{"three bounces", "plan --bounces 3", "expected 1 or 2"},
        Mistake{"a level in words", "plan --level low", "not a number of decibels"},
        Mistake{"a negative cap", "plan --cap -1", "must not be negative"},
        Mistake{"an infinite tilt", "plan --tilt 1e999", "--tilt"},
        Mistake{"a picture format", "plan --format png", "--format png: expected json or csv"},
        Mistake{"a range upside down", "plan --from 20 --to 10", "--from must not lie below --to"},
        Mistake{"a chart of another type", "plan --chart zones.gif", "--chart zones.gif"},
        Mistake{"an option of another command", "plan --depth 3", "--depth"},
        Mistake{"render takes no json", "render --format json -o -",
                "expected bmp, png, pdf or svg"}),
    RowNameFromWhat());

// The chart in a file: bars where the bands are, to the scale of its area.
TEST(PlanCommand, WritesTheChartAsAPictureOrADrawing) {
    const TempDir dir;
    const std::string png = dir / "chart.png";
    const CliResult result = RunCli("plan " + kThickPlate + "--zones 4 --chart " + png);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The chart comes in addition to the plan, which still goes to standard output.
    EXPECT_TRUE(result.out.starts_with("{\"plan\": "));
    const QImage image(QString::fromStdString(png));
    // An image that failed to load has a width of 0 and stops here, before any pixel is read.
    ASSERT_EQ(image.width(), kCoverageChartWidth);
    ASSERT_EQ(image.height(), kCoverageChartHeight);
    // The layout must get the same area, thickness, zone count and language as the command used,
    // or the points below miss the bars. The command ran without --language, hence Russian.
    const Rect area{0, 0, kCoverageChartWidth, kCoverageChartHeight};
    const CoverageChartLayout layout =
        LayoutCoverageChart(area, {8, -11}, 60, 4, ".", Language::Russian);
    const QColor bar(kCoverageBarColor.r, kCoverageBarColor.g, kCoverageBarColor.b);
    // The middle of each band in the table of four equal zones: 9.927 to 17.288 gives 13.6. A
    // point well inside a bar stays clear of its edges.
    const double middles[] = {13.6, 22, 37, 52};
    for (int i = 0; i < 4; ++i) {
        const auto x = layout.barsLeft + i * layout.columnStep + layout.barWidth / 2;
        EXPECT_EQ(
            image.pixelColor(static_cast<int>(x), static_cast<int>(layout.DepthY(middles[i]))), bar)
            << "zone " << i + 1;
    }

    // The ending picks the format whatever its case; the first bytes of each file are checked
    // below.
    for (const char* name : {"chart.svg", "chart.PDF"}) {
        ASSERT_EQ(RunCli("plan " + kThickPlate + "--chart " + dir / name).exitCode, 0) << name;
    }
    EXPECT_NE(ReadBytes(dir / "chart.svg").find("<svg"), std::string::npos);
    EXPECT_TRUE(ReadBytes(dir / "chart.PDF").starts_with("%PDF"));

    // A file that cannot be created is a failure at run time, so the status is 1 and not the 2 of
    // a mistake in the command.
    const CliResult unwritable = RunCli("plan --chart /nonexistent-dir/chart.png");
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err, "tandem-cli: Cannot create file /nonexistent-dir/chart.png.\n");
}

TEST(PlanCommand, HelpAndAFullStandardOutput) {
    const CliResult help = RunCli("plan --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--format json|csv"), std::string::npos);
    // Both plan and render have --format, and the help of each must list its own values only.
    EXPECT_EQ(help.out.find("bmp|png"), std::string::npos);
    EXPECT_NE(help.out.find("--chart FILE"), std::string::npos);
    EXPECT_EQ(RunCli("render --help").out.find("json|csv"), std::string::npos);
    EXPECT_NE(RunCli("--help").out.find("  plan "), std::string::npos);

    const TempDir dir;
    // RunCli sends standard output to a file of its own, so this command is put together by hand.
    // On Linux each write to /dev/full fails as on a full disk.
    const std::string line =
        std::string("'") + TANDEM_CLI_PATH + "' plan >/dev/full 2>" + dir / "err";
    const int status = std::system(line.c_str());
    // The exit status has a meaning only after a normal end, so WIFEXITED is tested first and a
    // crash fails the check.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(ReadBytes(dir / "err").find("Unable to write to standard output."),
              std::string::npos);
}

}  // namespace
}  // namespace tandem
