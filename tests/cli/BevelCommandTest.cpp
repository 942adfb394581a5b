/*
 * Runs the bevel command as a user would and checks exit status, output and messages. Rows of the
 * two tables feed one test for the worked angles and one for refused commands; each row's text
 * goes to RunCli, and RowNameFromWhat names the test after the row. Single numbers are read back
 * through JsonNumberAt within a tolerance, while one test compares the whole output to pin key
 * order and digits. The tests share no state and build what they need, such as a project file in a
 * fresh folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "CliRunner.h"
#include "TestFiles.h"
#include "TestRowName.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// One command line with its expected results. An optional without a value demands that the command
// print no number for that key.
struct WorkedBevel {
    const char* what;
    const char* arguments;
    std::optional<double> angle1Exact;
    std::optional<double> angle2Exact;
    const char* angles;  // the integers, as printed
    std::optional<double> tiltRounded;
    const char* warnings;
};

void PrintTo(const WorkedBevel& c, std::ostream* os) { *os << c.what; }

// A fixture of its own, because GoogleTest wants one fixture class per suite name and BevelCommand
// is taken by the plain TESTs below.
class BevelCommandWorked : public testing::TestWithParam<WorkedBevel> {};

TEST_P(BevelCommandWorked, GivesTheWorkedAngles) {
    const WorkedBevel& c = GetParam();
    const CliResult result = RunCli(std::string("bevel ") + c.arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& json = result.out;
    // ASSERT_EQ returns from this lambda only, so a key that fails here does not keep the next
    // keys from being checked. It also guards the dereference of value below.
    const auto expectNear = [&json](const char* key, std::optional<double> expected) {
        const auto value = JsonNumberAt(json, key);
        ASSERT_EQ(value.has_value(), expected.has_value()) << key << " in " << json;
        if (expected) {
            EXPECT_NEAR(*value, *expected, 1e-3) << key;
        }
    };
    expectNear("Angle1Exact", c.angle1Exact);
    expectNear("Angle2Exact", c.angle2Exact);
    expectNear("TiltDegRounded", c.tiltRounded);
    EXPECT_NE(json.find(c.angles), std::string::npos) << json;
    // Anchored at the end of the output, so a warning too many, a missing one or another order
    // fails.
    EXPECT_TRUE(json.ends_with(std::string("\"Warnings\": [") + c.warnings + "]}\n")) << json;
}

// The two rays lie at 90 minus the incidence, plus and minus the bevel. For a bevel of 10 at an
// incidence of 40 that is 60 and 40 degrees, and Snell's law turns these into prism angles of
// 45.829 and 32.166. The far face swaps the two angles and turns the sign of the tilt. A bevel of
// 50 at 45 would need a ray at 95 degrees, so no angle exists and the command still exits with 0.
INSTANTIATE_TEST_SUITE_P(
    Steel, BevelCommandWorked,
    testing::Values(
        WorkedBevel{"2 near at 45", "--bevel 2 --face near", 37.281, 34.392,
                    "\"Angle1\": 37, \"Angle2\": 34,", 2.069, ""},
        WorkedBevel{"10 near at 45", "--bevel 10 --face near", 42.722, 28.362,
                    "\"Angle1\": 43, \"Angle2\": 28,", 10.451, ""},
        WorkedBevel{"10 far at 45", "--face far --bevel 10 --incidence 45", 28.362, 42.722,
                    "\"Angle1\": 28, \"Angle2\": 43,", -10.451, ""},
        WorkedBevel{"10 near at 40", "--bevel 10 --face near --incidence 40", 45.829, 32.166,
                    "\"Angle1\": 46, \"Angle2\": 32,", 10.255, ""},
        WorkedBevel{"30 near at 45", "--bevel 30 --face near", 53.130, 12.378,
                    "\"Angle1\": 53, \"Angle2\": 12,", 30.050,
                    "\"bounce-below-third-critical\", \"prism-below-first-critical-2\""},
        // Faster longitudinal waves lower both critical angles below the rays.
        WorkedBevel{"30 near at 45 at a c_L of 20000", "--bevel 30 --face near --cl 20000", 53.130,
                    12.378, "\"Angle1\": 53, \"Angle2\": 12,", 30.050, ""},
        WorkedBevel{"50 near", "--bevel 50 --face near", std::nullopt, std::nullopt,
                    "\"Angle1\": null, \"Angle2\": null,", std::nullopt, "\"impossible-angle\""}),
    RowNameFromWhat());

// Compared as one text, so a new key, another order or a changed digit fails. The rounded values
// are worked back from the whole-degree prisms: 39 and 26 degrees give rays at 55.148 and 34.864,
// and half their difference is the tilt of 10.142.
TEST(BevelCommand, PrintsEveryValueInOrder) {
    const CliResult result = RunCli("bevel --bevel 10 --face near --set UnitSpeed=2500");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A slower prism: smaller prism angles for the same rays.
    EXPECT_EQ(result.out,
              "{\"TiltDeg\": 10, \"Beta1Deg\": 55, \"Beta2Deg\": 35, \"Angle1Exact\": "
              "38.916280794224157, \"Angle2Exact\": 26.09490118763895, \"Angle1\": 39, "
              "\"Angle2\": 26, \"Beta1DegRounded\": 55.148277132122729, \"Beta2DegRounded\": "
              "34.864384340347009, \"TiltDegRounded\": 10.14194639588786, \"Warnings\": []}\n");
}

// The project's c_L stands unless --cl says otherwise.
TEST(BevelCommand, TheProjectsLongitudinalSpeed) {
    const TempDir dir;
    const std::string project = dir / "fast.tnd";
    WriteBytes(project, "[Project]\r\n[Scan_Plan]\r\nLongitudinalSpeed=20000\r\n");
    // At 20000 m/s the third critical angle is asin(3260/20000), about 9.4 degrees, under the 15
    // degree ray, so the list must be empty. The path joins the command unquoted and must hold no
    // blanks.
    const CliResult own = RunCli("bevel --bevel 30 --face near --project " + project);
    ASSERT_EQ(own.exitCode, 0) << own.err;
    EXPECT_TRUE(own.out.ends_with("\"Warnings\": []}\n")) << own.out;
    // The typed speed wins although it stands before --project, and brings back both warnings.
    const CliResult typed = RunCli("bevel --bevel 30 --face near --cl 5920 --project " + project);
    EXPECT_TRUE(typed.out.ends_with(
        "\"Warnings\": [\"bounce-below-third-critical\", \"prism-below-first-critical-2\"]}\n"))
        << typed.out;
}

struct Mistake {
    const char* what;
    const char* arguments;
    const char* message;  // a part of the one line on standard error
};

void PrintTo(const Mistake& c, std::ostream* os) { *os << c.what; }

// The rows hold whole command lines, command name included, so geometry can be tested here for the
// options it shares or must refuse.
class BevelCommandMistakes : public testing::TestWithParam<Mistake> {};

TEST_P(BevelCommandMistakes, ExitWithTwoAndSayWhyInOneLine) {
    const Mistake& c = GetParam();
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // Exactly one line break: the message must not be followed by a usage text.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

// The speed rows test both limits: 999 is just under the fixed range, and 3260 equals CT, which is
// refused because c_L must be strictly greater. The row with CT=6000 shows that the comparison
// uses the typed CT, since 5920 passes against 3260.
INSTANTIATE_TEST_SUITE_P(
    BevelCommand, BevelCommandMistakes,
    testing::Values(
        Mistake{"no bevel", "bevel --face near", "bevel needs --bevel DEG"},
        Mistake{"no face", "bevel --bevel 10", "bevel needs --face near|far"},
        Mistake{"a face of another name", "bevel --bevel 10 --face left",
                "--face left: expected near or far"},
        Mistake{"a bevel past 90", "bevel --bevel 91 --face near", "--bevel 91: must lie in 0..90"},
        Mistake{"a negative incidence", "bevel --bevel 10 --face near --incidence -1",
                "--incidence -1: must lie in 0..90"},
        Mistake{"an incidence in words", "bevel --bevel 10 --face near --incidence steep",
                "not a number of degrees"},
        Mistake{"c_L below the range", "bevel --bevel 10 --face near --cl 999",
                "--cl 999: must lie in 1000..20000 m/s"},
        Mistake{"c_L not above c_T", "bevel --bevel 10 --face near --cl 3260",
                "--cl 3260: must be above the plate's shear speed CT, 3260 m/s"},
        Mistake{"c_L below a typed c_T", "geometry --set CT=6000 --cl 5920",
                "--cl 5920: must be above the plate's shear speed CT, 6000 m/s"},
        Mistake{"c_L in words", "geometry --cl fast", "not a number of metres a second"},
        Mistake{"an option of another command", "bevel --bevel 10 --face near --depth 3",
                "--depth"},
        Mistake{"a bevel for geometry", "geometry --bevel 10", "--bevel"}),
    RowNameFromWhat());

TEST(BevelCommand, Help) {
    const CliResult help = RunCli("bevel --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--bevel DEG", "--face near|far", "--incidence DEG", "--cl M/S",
                               "--project FILE", "--set NAME=TEXT"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Matches the mistake row above in which bevel refuses --depth.
    EXPECT_EQ(help.out.find("--depth"), std::string::npos);
    // The blanks around the name pick out the entry in the command list rather than the word
    // inside a sentence.
    EXPECT_NE(RunCli("--help").out.find("  bevel "), std::string::npos);
    EXPECT_NE(RunCli("geometry --help").out.find("--cl M/S"), std::string::npos);
}

}  // namespace
}  // namespace tandem
