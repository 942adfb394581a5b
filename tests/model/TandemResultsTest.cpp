/*
 * Checks the geometry, times and near fields computed for a pair of transducers on a plate.
 * ComputeTandemResults takes a design and an optional target depth; its results hold an entry for
 * each transducer and one for each path, the first with one bounce and the second with two.
 * Ordinary designs are compared with tables of expected numbers, where nullopt stands for a value
 * that must be absent. Degenerate designs are held to a looser rule: what is present must be
 * finite, also once it is written as report rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TandemResults.h"
#include "TestRowName.h"
#include "model/TandemResultsChecks.h"

namespace tandem {
namespace {

// Hand-computed values (the formulas evaluated one by one, outside the
// program), to 1e-9 relative.
void ExpectValue(std::optional<double> actual, std::optional<double> expected, const char* what) {
    // An expected nullopt requires the value to be absent; a computed 0 in its place fails.
    if (!expected) {
        EXPECT_EQ(actual, std::nullopt) << what;
        return;
    }
    // Leaves the helper before the dereference below; the calling test goes on with its other
    // values.
    ASSERT_TRUE(actual.has_value()) << what;
    // The 1e-12 keeps some tolerance where the expected value is 0, as for CoveredFrom, because
    // the relative part vanishes there. For 60.21 the relative part allows about 6e-8.
    EXPECT_NEAR(*actual, *expected, std::fabs(*expected) * 1e-9 + 1e-12) << what;
}

// Rows fill these fields by position, so their order must match the tables. In the tables sound
// and time are present only where inPlate is true: at L = 9 the first path crosses at 6.058 of 12
// and has both, the second crosses at 18.058 and has neither. The covered range does not follow
// inPlate: the default's first path crosses at -7.808, above the plate, yet covers 0 to 2.244.
struct PathCase {
    std::optional<double> depth, x;
    bool inPlate;
    std::optional<double> spacing, deepest, from, to, sound, time;
};

struct ResultsCase {
    const char* what;
    DesignParameters design;
    // With nullopt the target is half the plate, 6 for the default height of 12.
    std::optional<double> targetDepth;
    std::optional<double> secondCritical;
    double minSpacing;
    double halfSkip1, halfSkip2;
    PathCase paths[2];
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ResultsCase.
void PrintTo(const ResultsCase& c, std::ostream* os) {
    const DesignParameters& d = c.design;
    *os << "Angle1 " << d.Angle1 << ", Angle2 " << d.Angle2 << ", L " << d.L << ", UnitSpeed "
        << d.UnitSpeed << ", target depth ";
    if (c.targetDepth)
        *os << *c.targetDepth;
    else
        *os << "half the plate";
}

// Fields not set here keep their defaults, so the expected numbers also rest on a plate of 12 and
// a plate speed of 3260.
DesignParameters Design(int32_t angle1, int32_t angle2, int32_t l, int32_t unitSpeed = 2700) {
    DesignParameters design;
    design.Angle1 = angle1;
    design.Angle2 = angle2;
    design.L = l;
    design.UnitSpeed = unitSpeed;
    return design;
}

class TandemResultsCases : public testing::TestWithParam<ResultsCase> {};

TEST_P(TandemResultsCases, MatchTheHandComputedValues) {
    const ResultsCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const TandemResults r = ComputeTandemResults(c.design, c.targetDepth);
    ExpectValue(r.SecondCriticalDeg, c.secondCritical, "SecondCriticalDeg");
    ExpectValue(r.MinSpacing, c.minSpacing, "MinSpacing");
    ExpectValue(r.Probes[0].HalfSkip, c.halfSkip1, "HalfSkip 1");
    ExpectValue(r.Probes[1].HalfSkip, c.halfSkip2, "HalfSkip 2");
    // With equal angles the additional bounce moves the crossing down by one plate height: -7.808
    // + 12 = 4.192.
    for (int k = 0; k < 2; ++k) {
        const PathResults& p = r.Paths[k];
        const PathCase& e = c.paths[k];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(p.Bounces, k + 1);
        // With t1 and t2 as half skip over plate height H, the depth after n bounces is (2 * n * H
        // * t2 - L) / (t1 + t2). The unequal angles give t1 = 1.2307 and t2 = 0.4534, so two
        // bounces lead to (21.764 - 20) / 1.684 = 1.048.
        ExpectValue(p.CrossingDepth, e.depth, "CrossingDepth");
        // Depth times the slope of beam 1: 4.192 * 0.757 = 3.175 for the default's second path.
        ExpectValue(p.CrossingX, e.x, "CrossingX");
        EXPECT_EQ(p.InPlate, e.inPlate);
        // Depends on neither L nor MinSpacing. For the target depth of 9 at 30 degrees the first
        // path needs (12 - 9) * 1.5145 = 4.544, which stays as it is although MinSpacing is
        // 13.856.
        ExpectValue(p.SpacingForDepth, e.spacing, "SpacingForDepth");
        // The crossing depth at MinSpacing in place of L: 12 - 13.856 / 1.5145 = 2.851 for the
        // default's first path.
        ExpectValue(p.DeepestCrossing, e.deepest, "DeepestCrossing");
        ExpectValue(p.CoveredFrom, e.from, "CoveredFrom");
        ExpectValue(p.CoveredTo, e.to, "CoveredTo");
        ExpectValue(p.SoundPath, e.sound, "SoundPath");
        // Includes the time spent in the prisms. On the default's second path 60.210 mm at 3.26
        // mm/µs take 18.469 µs, and the remaining 8.889 µs correspond to 24 mm at the prism speed
        // of 2.7 mm/µs.
        ExpectValue(p.TransitTime, e.time, "TransitTime");
    }
}

// asin(2700 / 3260) in degrees; it rests on the two speeds alone and so serves rows with different
// angles.
constexpr double kCritical = 55.91645584502581;
// 12 * tan(37.136°), where a prism angle of 30 degrees refracts to 37.136° because 0.5 * 3260 /
// 2700 = 0.6037. An angle of -30 gives the same length with a minus.
constexpr double kSkip30 = 9.087250289764278;

// For parallel beams t1 + t2 is 0 and no crossing exists, yet a spacing remains: it no longer
// depends on the depth and is 24 * -0.757 = -18.175 for one bounce. The faster prism shortens the
// half skips from 9.087 to 6.817 but leaves MinSpacing at 13.856.
INSTANTIATE_TEST_SUITE_P(
    Designs, TandemResultsCases,
    testing::Values(
        ResultsCase{"the default design",
                    DesignParameters{},
                    std::nullopt,
                    kCritical,
                    13.856402922433551,
                    kSkip30,
                    kSkip30,
                    {{-7.807972077400454, -5.9127497102357225, false, 9.087250289764278,
                      2.8510919273075386, 0, 2.2444180726266043, std::nullopt, std::nullopt},
                     {4.192027922599545, 3.1745005795285546, true, 27.261750869292833,
                      14.851091927307538, 0, 12, 60.21004804234203, 27.358228779177853}}},
        ResultsCase{"L = 9, a target depth of 9",
                    Design(30, 30, 9),
                    9,
                    kCritical,
                    13.856402922433551,
                    kSkip30,
                    kSkip30,
                    {{6.057608376779863, 4.5872502897642775, true, 4.543625144882139,
                      2.8510919273075386, 0, 12, 30.105024021171012, 18.12355883403337},
                     {18.057608376779864, 13.674500579528557, false, 22.718125724410694,
                      14.851091927307538, 7.173585274390778, 12, std::nullopt, std::nullopt}}},
        ResultsCase{
            "unequal angles",
            Design(40, 20, 20),
            std::nullopt,
            kCritical,
            14.217505810105736,
            14.768846773322618,
            5.441104343543792,
            {{-5.413842671971477, -6.663017739768522, false, 0.7772331286543785,
              -1.9803890293834396, 0, 3.734561850672342, std::nullopt, std::nullopt},
             {1.047652632491123, 1.2893851000774559, true, 11.659441815741962, 4.481106275079161, 0,
              11.01593637609854, 53.21482740130512, 25.212455576405798}}},
        ResultsCase{"a negative angle",
                    Design(-10, 35, 25),
                    std::nullopt,
                    kCritical,
                    13.41720439918975,
                    -2.573159344280692,
                    11.520258903676453,
                    {{-2.628090383444121, 0.5635412773144556, false, 18.566968027655026,
                      12.906949356195247, 0, 12, std::nullopt, std::nullopt},
                     {28.27423856156957, -6.062843429760351, false, 41.607485835007935,
                      43.80927830120894, 6.138471856558033, 12, std::nullopt, std::nullopt}}},
        ResultsCase{"parallel beams never cross",
                    Design(30, -30, 30),
                    std::nullopt,
                    kCritical,
                    13.856402922433551,
                    kSkip30,
                    -kSkip30,
                    {{std::nullopt, std::nullopt, false, -18.174500579528555, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                     {std::nullopt, std::nullopt, false, -36.34900115905711, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt}}},
        ResultsCase{"a prism as fast as the product: no critical angle",
                    Design(30, 30, 30, 3300),
                    std::nullopt,
                    std::nullopt,
                    13.856402922433551,
                    6.816896735196145,
                    6.816896735196145,
                    {{-14.404976779338112, -8.183103264803854, false, 6.816896735196145,
                      -0.19593324706702311, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                     {-2.404976779338114, -1.3662065296077106, false, 20.450690205588433,
                      11.804066752932977, 0, 11.624287611836515, std::nullopt, std::nullopt}}}),
    RowNameFromWhat{});

TEST(TandemResults, EachTransducerOfTheDefaultDesign) {
    const TandemResults r = ComputeTandemResults(DesignParameters{});
    EXPECT_DOUBLE_EQ(r.TargetDepth, 6);
    for (const ProbeResults& p : r.Probes) {
        EXPECT_FALSE(p.BeyondSecondCritical);
        ExpectValue(p.FullSkip, 18.174500579528555, "FullSkip");
        // One pass through the plate along the beam: 12 / cos(37.136°) = 15.053.
        ExpectValue(p.LegPath, 15.052512010585508, "LegPath");
        ExpectValue(p.ApertureNearField, 46.78837339449375, "ApertureNearField");
        ExpectValue(p.WedgeProductPath, 8.421907211008877, "WedgeProductPath");
        // The aperture's near field less the part used up in the prism: 46.788 - 8.422 = 38.366.
        ExpectValue(p.NearField, 38.366466183484874, "NearField");
    }
    EXPECT_EQ(r.Probes[0].Index, 1);
    EXPECT_EQ(r.Probes[1].Index, 2);
}

// A prism of 60 degrees is past the second critical angle: the refraction
// is capped at 90 degrees, its beam runs along the surface.
TEST(TandemResults, APrismPastTheSecondCriticalAngle) {
    const TandemResults r = ComputeTandemResults(Design(60, 30, 30));
    EXPECT_TRUE(r.Probes[0].BeyondSecondCritical);
    EXPECT_FALSE(r.Probes[1].BeyondSecondCritical);
    // This is 12 * tan(90°) in double arithmetic. Pi / 2 is rounded there, so the tangent is about
    // 1.633e16 and not infinite, and the value is present.
    ExpectValue(r.Probes[0].HalfSkip, 1.9597487223834445e+17, "HalfSkip");
    ExpectValue(r.Probes[0].NearField, 6.7903026269686175e-31, "NearField");
    // One beam along the surface is enough to leave both paths without a covered zone, though
    // transducer 2 is still below its critical angle.
    EXPECT_EQ(r.Paths[0].CoveredFrom, std::nullopt);
    EXPECT_EQ(r.Paths[1].CoveredFrom, std::nullopt);
}

// Designs typed out of range, where speeds, sizes or the plate are zero or
// extreme: a value that cannot be computed is nothing from the start, never a
// NaN or an infinity, in the results and in the report.
struct DegenerateCase {
    const char* what;
    DesignParameters design;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.what; }

DesignParameters With(std::initializer_list<std::pair<NumericField, int32_t>> values) {
    DesignParameters design;
    // Writes through the member pointer without applying the field's limits, which is how a CT of
    // 0 gets in although the field's minimum is 10.
    for (const auto& [field, value] : values) design.*(FieldInfo(field).member) = value;
    return design;
}

class DegenerateDesigns : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateDesigns, GiveNothingWhereAValueDoesNotExist) {
    const TandemResults r = ComputeTandemResults(GetParam().design);
    // Comparing with an empty list makes a failure print the entries found.
    EXPECT_EQ(NonFiniteResults(r), std::vector<std::string>{});
    EXPECT_EQ(RowsWithoutANumber(TandemReport(r, ".")), std::vector<std::string>{});
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The speed rows meet different divisions: CT = 0 makes the ratio CT / UnitSpeed zero, UnitSpeed =
// 0 divides by zero, and both at 0 give 0 / 0. In the last row int32 steps such as 2 * kMax or
// -kMin would overflow, so they need a wider type.
INSTANTIATE_TEST_SUITE_P(
    Designs, DegenerateDesigns,
    testing::Values(DegenerateCase{"no speed in the plate", With({{NumericField::CT, 0}})},
                    DegenerateCase{"no speed anywhere",
                                   With({{NumericField::CT, 0}, {NumericField::UnitSpeed, 0}})},
                    DegenerateCase{"no speed in the prism", With({{NumericField::UnitSpeed, 0}})},
                    DegenerateCase{"negative speeds", With({{NumericField::CT, -3260},
                                                            {NumericField::UnitSpeed, -2700}})},
                    DegenerateCase{"no frequency", With({{NumericField::F, 0}})},
                    DegenerateCase{"no plate", With({{NumericField::DHeight, 0}})},
                    DegenerateCase{"no elements", With({{NumericField::PEPSize1, 0},
                                                        {NumericField::PEPSize2, 0}})},
                    DegenerateCase{"right-angled prisms",
                                   With({{NumericField::Angle1, 90}, {NumericField::Angle2, -90}})},
                    DegenerateCase{"extremes", With({{NumericField::CT, kMax},
                                                     {NumericField::UnitSpeed, 1},
                                                     {NumericField::DHeight, kMax},
                                                     {NumericField::L, kMin},
                                                     {NumericField::Angle1, kMax},
                                                     {NumericField::Angle2, kMin},
                                                     {NumericField::F, kMax},
                                                     {NumericField::PEPSize1, kMax},
                                                     {NumericField::PEPHeit2, kMin}})}),
    RowNameFromWhat{});

TEST(TandemResults, NoSpeedInThePlateLeavesTheNearFieldsOut) {
    const TandemResults r = ComputeTandemResults(With({{NumericField::CT, 0}}));
    EXPECT_EQ(r.SecondCriticalDeg, std::nullopt);
    for (const ProbeResults& p : r.Probes) {
        // At CT = 0 the wavelength CT / F is 0, and a near field, which divides by it, has no
        // finite value. NearField goes missing together with the two values it is made from.
        EXPECT_EQ(p.ApertureNearField, std::nullopt);
        EXPECT_EQ(p.WedgeProductPath, std::nullopt);
        EXPECT_EQ(p.NearField, std::nullopt);
        ExpectValue(p.LegPath, 12, "LegPath");  // straight down: the speed ratio is zero
    }
}

}  // namespace
}  // namespace tandem
