/*
 * Checks the geometry command, and the help and version texts around it, by running the program
 * and searching its output. Fixed JSON fragments pin key names, order and printed digits, while
 * the reflector table compares numbers within a tolerance. The fragments are sought from the start
 * of the output each time, so a test proves that they are present, not where they stand. Designs
 * that are physically impossible must still exit with 0 and print null; only a mistake in the
 * command line exits with 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CliRunner.h"
#include "TestFiles.h"
#include "TestRowName.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// The shell strips the single quotes, so the program receives a "b" with its double quotes, which
// JSON must escape. RefractionAngle is in radians: 0.64814 is the 37.136 degrees of the legend.
// For the negative Angle2 the legend puts the minus before the words and prints the angle itself
// as 30.
TEST(GeometryCommand, PrintsTheWorkedExampleWithItsLegend) {
    const CliResult result = RunCli("geometry --set Angle2=-30 --set PEPName='a \"b\"'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& json = result.out;
    EXPECT_NE(json.find("\"CT\": 3260"), std::string::npos);
    EXPECT_NE(json.find("\"Naplavka\": false"), std::string::npos);
    EXPECT_NE(json.find("\"PEPName\": \"a \\\"b\\\"\""), std::string::npos);
    EXPECT_NE(json.find("\"RefractionAngle\": 0.64813824058333103"), std::string::npos);
    EXPECT_NE(json.find("\"Угол ввода  37.136 град\", \"Эффективный размер ПЭП 11.046 мм\", "
                        "\"Ширина диаграммы направленности 4.06 град\", \"\", "
                        "\"Угол 1ba = 60 град\""),
              std::string::npos);
    EXPECT_NE(json.find("\"-Угол призмы 30 град\""), std::string::npos);
}

// Odd values are taken, not refused: Scale with no text comes out as 2, and an angle of 99 stays
// 99. With a prism speed of 0 the Snell ratio does not exist, so it is null in the JSON, and the
// legend shows its Russian mark for a missing value.
TEST(GeometryCommand, TypedTextIsReadAsTheFieldReadsIt) {
    const CliResult result = RunCli(
        "geometry --set Scale= --set Angle1=99 --set UnitSpeed=0 --set Angle2=0 "
        "--decimal-separator ,");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"Scale\": 2,"), std::string::npos);
    EXPECT_NE(result.out.find("\"Angle1\": 99,"), std::string::npos);
    EXPECT_NE(result.out.find("\"SnellRatio\": null"), std::string::npos);
    EXPECT_NE(result.out.find("н/д"), std::string::npos);
}

// Covers an unknown name, a --set without a value, an unknown option, a word where Naplavka takes
// none, and an unknown command.
TEST(GeometryCommand, MistakesExitWithTwoAndNameTheCulprit) {
    for (const char* arguments :
         {"geometry --set Foo=1", "geometry --set CT", "geometry --frobnicate",
          "geometry --set Naplavka=yes", "rotate"}) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // The loop checks only status and line count, so these two look for the wrong word itself in
    // the message.
    EXPECT_NE(RunCli("geometry --set Foo=1").err.find("Foo"), std::string::npos);
    EXPECT_NE(RunCli("geometry --frobnicate").err.find("--frobnicate"), std::string::npos);
}

// Pins the nested object for the default design, a 12 mm plate with rays at 37.136 degrees.
// HalfSkip is 12 times tan 37.136, or 9.087.
TEST(GeometryCommand, TheTandemObject) {
    const CliResult result = RunCli("geometry");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& json = result.out;
    EXPECT_NE(
        json.find("\"tandem\": {\"SecondCriticalDeg\": 55.916455845025808, \"TargetDepth\": 6, "
                  "\"MinSpacing\": 13.856402922433551,"),
        std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"Index\": 1, \"BeyondSecondCritical\": false, \"HalfSkip\": "
                        "9.0872502897642775,"),
              std::string::npos);
    // The crossing after one bounce comes out above the plate's surface, at -7.8 mm.
    EXPECT_NE(json.find("{\"Bounces\": 1, \"CrossingDepth\": -7.8079720774004544, "),
              std::string::npos);
    // With no crossing in the plate there is no sound path or time either, hence null and not 0.
    EXPECT_NE(json.find("\"SoundPath\": null, \"TransitTime\": null, \"Warnings\": "
                        "[\"crossing-outside-plate\", \"target-spacing-below-minimum\"], "
                        "\"PathLossDb\": 0}"),
              std::string::npos);
    // After two bounces the sound crosses the plate four times: 4 * 12 / cos 37.136 gives the
    // 60.21 mm.
    EXPECT_NE(json.find("\"SoundPath\": 60.210048042342031, \"TransitTime\": 27.358228779177853, "
                        "\"Warnings\": [\"crossing-in-top-dead-zone\", \"near-field-1\", "
                        "\"deepest-crossing-below-plate\"], \"PathLossDb\": 0}"),
              std::string::npos);
    // The top dead zone lies below the 12 mm plate: no band is left.
    EXPECT_NE(json.find("\"BandLevelDb\": -6, \"TopDeadZone\": 13.205314718266969,\n  "
                        "\"Warnings\": [], \"TiltSeenDeg\": null, \"PairRefusal\": null,"),
              std::string::npos);
    EXPECT_NE(json.find("\"CoveredFrom\": null, \"CoveredTo\": null"), std::string::npos);
    // The existing keys stay as they were.
    EXPECT_TRUE(json.starts_with("{\"design\": {\"CT\": 3260,"));

    // The depth sets TargetDepth alone, while the negative second angle leaves no crossing at all,
    // so its place is null and InPlate false.
    const CliResult deeper = RunCli("geometry --depth 9 --set Angle2=-30");
    ASSERT_EQ(deeper.exitCode, 0) << deeper.err;
    EXPECT_NE(deeper.out.find("\"TargetDepth\": 9,"), std::string::npos);
    EXPECT_NE(deeper.out.find("\"CrossingDepth\": null, \"CrossingX\": null, \"InPlate\": false"),
              std::string::npos);
    // A number too large for a double and a number followed by a unit are both mistakes, not
    // values cut down to something usable.
    EXPECT_EQ(RunCli("geometry --depth 1e999").exitCode, 2);
    EXPECT_EQ(RunCli("geometry --depth 9mm").exitCode, 2);
}

// The 60 mm plate at L = 40: the once-reflected band as the zone plan has it.
TEST(GeometryCommand, TheBandOfAThickPlate) {
    // Prisms of 36 degrees give rays near 45.2, so L = 40 crosses at 60 - 20 / tan 45.2, about
    // 40.1 mm, between the two limits checked below.
    const CliResult result =
        RunCli("geometry --set DHeight=60 --set Angle1=36 --set Angle2=36 --set L=40");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"TopDeadZone\": 9.9269060016305311,"), std::string::npos);
    // No comma ends this text or the one for CoveredTo, so the last printed digits may differ;
    // TopDeadZone above is compared in full.
    EXPECT_NE(result.out.find("\"CoveredFrom\": 31.2391029717496"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"CoveredTo\": 48.1796343135540"), std::string::npos);
    EXPECT_NE(result.out.find("\"Warnings\": [\"crossing-outside-plate\", "
                              "\"target-spacing-beyond-field\", \"deepest-crossing-below-plate\"], "
                              "\"PathLossDb\": 0}"),
              std::string::npos);
}

// Past the second critical angle the refraction is capped at 90 degrees;
// the skip that once came out as 195974872238344450 does not exist, nor does
// anything of the pair.
TEST(GeometryCommand, ValuesThatDoNotExistAreNull) {
    // Each setting brings out a part of the answer: 60 degrees lies past the second critical angle
    // of 55.9, L=10 is too close, and Naplavka=1 adds the cladding warning.
    const CliResult result = RunCli("geometry --set Angle1=60 --set Naplavka=1 --set L=10");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& json = result.out;
    EXPECT_NE(json.find("{\"Index\": 1, \"BeyondSecondCritical\": true, \"HalfSkip\": null, "
                        "\"FullSkip\": null, \"LegPath\": null,"),
              std::string::npos)
        << json;
    // The refusal names its reason and the transducer at fault, so a reader of the JSON need not
    // work it out from the nulls.
    EXPECT_NE(json.find("\"Warnings\": [\"spacing-below-minimum\", \"not-a-tandem-pair\", "
                        "\"cladding-ignored\"], \"TiltSeenDeg\": null, \"PairRefusal\": "
                        "{\"Reason\": \"transducer-past-second-critical\", \"Transducer\": 1},"),
              std::string::npos);
    // Even PathLossDb is null here, since 0 would claim a path without loss.
    EXPECT_NE(json.find("{\"Bounces\": 2, \"CrossingDepth\": null, \"CrossingX\": null, "
                        "\"InPlate\": false, \"SpacingForDepth\": null, \"DeepestCrossing\": null, "
                        "\"CoveredFrom\": null, \"CoveredTo\": null, \"SoundPath\": null, "
                        "\"TransitTime\": null, \"Warnings\": [], \"PathLossDb\": null}"),
              std::string::npos);

    // The tilt seen is half the difference of the two refracted angles: prisms of 40 and 20 give
    // 50.905 and 24.391 degrees, hence 13.257.
    const CliResult tilted = RunCli("geometry --set Angle1=40 --set Angle2=20");
    EXPECT_NE(tilted.out.find("\"Warnings\": [\"unequal-angles\"], \"TiltSeenDeg\": "
                              "13.257344764100678,"),
              std::string::npos)
        << tilted.out;
}

// One design with its expected reflector values. A near entry without a value demands that the key
// print no number; the rough list has no such case.
struct WorkedReflector {
    const char* what;
    const char* arguments;
    std::vector<std::pair<const char*, std::optional<double>>> near;  // to 1e-3
    std::vector<std::pair<const char*, double>> rough;  // to 0.05, the first of the key
    const char* warnings;
    const char* pathLosses;  // as printed
};

void PrintTo(const WorkedReflector& c, std::ostream* os) { *os << c.what; }

class GeometryReflector : public testing::TestWithParam<WorkedReflector> {};

TEST_P(GeometryReflector, GivesTheWorkedNumbers) {
    const WorkedReflector& c = GetParam();
    const CliResult result = RunCli(std::string("geometry ") + c.arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The near keys and the warnings are sought from here on, so a like-named key earlier in the
    // output cannot answer for them.
    const auto at = result.out.find("\"Reflector\": {");
    ASSERT_NE(at, std::string::npos) << result.out;
    const std::string reflector = result.out.substr(at);
    for (const auto& [key, value] : c.near) {
        const auto printed = JsonNumberAt(reflector, key);
        // Stops the test on a mismatch, before the dereference below.
        ASSERT_EQ(printed.has_value(), value.has_value()) << key;
        if (value) {
            EXPECT_NEAR(*printed, *value, 1e-3) << key;
        }
    }
    // Searches the whole output because PathLossDb stands in the bounce objects, ahead of the
    // reflector. A missing key becomes NAN, which is near nothing, so it fails the check without
    // stopping the test.
    for (const auto& [key, value] : c.rough)
        EXPECT_NEAR(JsonNumberAt(result.out, key).value_or(NAN), value, 0.05) << key;
    // The three braces close the reflector, the tandem object and the whole text, so the reflector
    // must stay the last member of both.
    EXPECT_TRUE(reflector.ends_with(std::string("\"Warnings\": [") + c.warnings + "]}}}\n"))
        << reflector;
    // Joins the loss of each bounce object into one text, so their number and order are checked
    // along with the digits.
    std::string losses;
    for (std::size_t from = 0;
         (from = result.out.find("\"PathLossDb\": ", from)) != std::string::npos;) {
        // 14 is the length of the key with its quotes, colon and blank. Stepping over it reaches
        // the value and also moves the next search on. The value runs to the closing brace, which
        // works only while PathLossDb is the last key of its object.
        from += 14;
        losses += result.out.substr(from, result.out.find('}', from) - from) + ";";
    }
    EXPECT_EQ(losses, c.pathLosses);
}

// Prisms of 46 and 36 refract to 60.289 and 45.211 degrees: half the difference is the tilt of
// 7.539, and 90 less their mean is the incidence of 37.250. With both at 46 the incidence is
// 29.711, below the third critical angle asin(3260/5920) = 33.413, so only 0.116 is reflected and
// 20 * log10(0.116) gives the loss near -18.7 dB. At a c_L of 6600 that angle falls to 29.600,
// just under the incidence, and the reflection is whole again.
INSTANTIATE_TEST_SUITE_P(
    WorkedPairs, GeometryReflector,
    testing::Values(
        WorkedReflector{
            "100 mm 46 and 36",
            "--set DHeight=100 --set Angle1=46 --set Angle2=36",
            {{"TiltDeg", 7.539},
             {"IncidenceDeg", 37.250},
             {"ThirdCriticalDeg", 33.413},
             {"FaceReflection", 1},
             {"BottomReflection", 1},
             {"LongitudinalSpeed", 5920}},
            {{"AcceptedFromDeg", 5.8}, {"AcceptedToDeg", 9.3}, {"VerticalFlawDb", -20.8}},
            "\"vertical-flaw-not-seen\", \"tilted-face-seen\"",
            "0;0;"},
        WorkedReflector{"60 mm both 46",
                        "--set DHeight=60 --set Angle1=46 --set Angle2=46",
                        {{"TiltDeg", 0},
                         {"IncidenceDeg", 29.711},
                         {"FaceReflection", 0.116},
                         {"BottomReflection", 1},
                         {"VerticalFlawDb", 0}},
                        {{"PathLossDb", -18.7}},
                        "\"incidence-below-third-critical\"",
                        "-18.679702354816076;-18.679702354816076;"},
        // c_L above 6520 puts the third critical angle below 30 degrees.
        WorkedReflector{
            "60 mm both 46 at a c_L of 6600",
            "--set DHeight=60 --set Angle1=46 --set Angle2=46 --cl 6600",
            {{"ThirdCriticalDeg", 29.600}, {"FaceReflection", 1}, {"LongitudinalSpeed", 6600}},
            {},
            "",
            "0;0;"},
        WorkedReflector{"no pair",
                        "--set Angle1=60",
                        {{"TiltDeg", std::nullopt},
                         {"AcceptedFromDeg", std::nullopt},
                         {"FaceReflection", std::nullopt},
                         {"VerticalFlawDb", std::nullopt},
                         {"ThirdCriticalDeg", 33.413}},
                        {},
                        "",
                        "null;null;"}),
    RowNameFromWhat());

// The project's c_L stands unless --cl says otherwise.
TEST(GeometryCommand, TheProjectsLongitudinalSpeed) {
    const TempDir dir;
    const std::string project = dir / "plate.tnd";
    WriteBytes(project, "[Project]\r\n[Scan_Plan]\r\nLongitudinalSpeed=6500\r\n");
    const CliResult own = RunCli("geometry --project " + project);
    ASSERT_EQ(own.exitCode, 0) << own.err;
    // The optional is compared as it is, so a missing key fails here instead of being read.
    EXPECT_EQ(JsonNumberAt(own.out, "LongitudinalSpeed"), 6500);
    // A speed need not be whole, and half a metre a second has an exact binary form, so equality
    // is enough.
    const CliResult typed = RunCli("geometry --cl 5900.5 --project " + project);
    EXPECT_EQ(JsonNumberAt(typed.out, "LongitudinalSpeed"), 5900.5);
}

// Each command's help lists the options it takes, and only those.
TEST(GeometryCommand, HelpVersionAndExitStatus) {
    // TANDEM_VERSION must come from the build, the same for the tests as for the program.
    const CliResult version = RunCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("tandem-cli ") + TANDEM_VERSION + "\n");
    const CliResult save = RunCli("save --help");
    EXPECT_EQ(save.exitCode, 0);
    EXPECT_EQ(save.out.find("--decimal-separator"), std::string::npos);
    EXPECT_NE(save.out.find("--project FILE"), std::string::npos);
    EXPECT_NE(save.out.find("Exit status: 0 done, 2 a mistake"), std::string::npos);
    // The option missing from the help of save is refused as well, so help and parser agree.
    EXPECT_EQ(RunCli("save --decimal-separator , -o -").exitCode, 2);
    const CliResult render = RunCli("render --help");
    EXPECT_NE(render.out.find("--format bmp|png|pdf|svg"), std::string::npos);
    EXPECT_EQ(render.out.find("--depth"), std::string::npos);
}

// The help must give the units too, because the JSON prints bare numbers.
TEST(GeometryCommand, HelpDescribesTheOptions) {
    const CliResult result = RunCli("geometry --help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("--decimal-separator"), std::string::npos);
    EXPECT_NE(result.out.find("--depth MM"), std::string::npos);
    EXPECT_NE(result.out.find("degrees, TransitTime in microseconds"), std::string::npos);
    EXPECT_NE(result.out.find("\"Warnings\""), std::string::npos);
    EXPECT_EQ(RunCli("--help").exitCode, 0);
}

}  // namespace
}  // namespace tandem
