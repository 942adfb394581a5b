#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestRowName.h"
#include "model/tandem/TandemResultsChecks.h"
#include "plan/ZonePlan.h"
#include "probe/ProbeGeometry.h"
#include "tandem/TandemReport.h"
#include "tandem/TandemResults.h"

namespace tandem {
namespace {

// Hand-computed values (the formulas evaluated one by one, outside the
// program), to 1e-9 relative.
void ExpectValue(std::optional<double> actual, std::optional<double> expected, const char* what) {
    if (!expected) {
        EXPECT_EQ(actual, std::nullopt) << what;
        return;
    }
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(*actual, *expected, std::fabs(*expected) * 1e-9 + 1e-12) << what;
}

struct PathCase {
    std::optional<double> depth, x;
    bool inPlate;
    std::optional<double> spacing, deepest, from, to, sound, time;
};

struct ResultsCase {
    const char* what;
    DesignParameters design;
    std::optional<double> targetDepth;
    std::optional<double> secondCritical;
    double minSpacing;
    std::optional<double> halfSkip1, halfSkip2;
    PathCase paths[2];
};

void PrintTo(const ResultsCase& c, std::ostream* os) {
    const DesignParameters& d = c.design;
    *os << "Angle1 " << d.Angle1 << ", Angle2 " << d.Angle2 << ", L " << d.L << ", UnitSpeed "
        << d.UnitSpeed << ", target depth ";
    if (c.targetDepth)
        *os << *c.targetDepth;
    else
        *os << "half the plate";
}

DesignParameters Design(int32_t angle1, int32_t angle2, int32_t l, int32_t unitSpeed = 2700) {
    DesignParameters design;
    design.Angle1 = angle1;
    design.Angle2 = angle2;
    design.L = l;
    design.UnitSpeed = unitSpeed;
    return design;
}

// The 60 mm plate of the zone plans, both prisms at 36 degrees.
DesignParameters ThickPlate(int32_t l = 30) {
    DesignParameters design = Design(36, 36, l);
    design.DHeight = 60;
    return design;
}

constexpr PathCase kNoPath{std::nullopt, std::nullopt, false,        std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt};

class TandemResultsCases : public testing::TestWithParam<ResultsCase> {};

TEST_P(TandemResultsCases, MatchTheHandComputedValues) {
    const ResultsCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const TandemResults r = ComputeTandemResults(c.design, c.targetDepth);
    ExpectValue(r.SecondCriticalDeg, c.secondCritical, "SecondCriticalDeg");
    ExpectValue(r.MinSpacing, c.minSpacing, "MinSpacing");
    ExpectValue(r.Probes[0].HalfSkip, c.halfSkip1, "HalfSkip 1");
    ExpectValue(r.Probes[1].HalfSkip, c.halfSkip2, "HalfSkip 2");
    for (int k = 0; k < 2; ++k) {
        const PathResults& p = r.Paths[k];
        const PathCase& e = c.paths[k];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(p.Bounces, k + 1);
        ExpectValue(p.CrossingDepth, e.depth, "CrossingDepth");
        ExpectValue(p.CrossingX, e.x, "CrossingX");
        EXPECT_EQ(p.InPlate, e.inPlate);
        ExpectValue(p.SpacingForDepth, e.spacing, "SpacingForDepth");
        ExpectValue(p.DeepestCrossing, e.deepest, "DeepestCrossing");
        ExpectValue(p.CoveredFrom, e.from, "CoveredFrom");
        ExpectValue(p.CoveredTo, e.to, "CoveredTo");
        ExpectValue(p.SoundPath, e.sound, "SoundPath");
        ExpectValue(p.TransitTime, e.time, "TransitTime");
    }
}

constexpr double kCritical = 55.91645584502581;
constexpr double kSkip30 = 9.087250289764278;

// The default plate's top dead zone (13.205 mm) lies below its bottom, so
// none of its bands is left; the thick plate's are those of the zone plan.
INSTANTIATE_TEST_SUITE_P(
    Designs, TandemResultsCases,
    testing::Values(
        ResultsCase{
            "the default design",
            DesignParameters{},
            std::nullopt,
            kCritical,
            13.856402922433551,
            kSkip30,
            kSkip30,
            {{-7.807972077400454, -5.9127497102357225, false, 9.087250289764278, 2.8510919273075386,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt},
             {4.192027922599545, 3.1745005795285546, true, 27.261750869292833, 14.851091927307538,
              std::nullopt, std::nullopt, 60.21004804234203, 27.358228779177853}}},
        ResultsCase{
            "L = 9, a target depth of 9",
            Design(30, 30, 9),
            9,
            kCritical,
            13.856402922433551,
            kSkip30,
            kSkip30,
            {{6.057608376779863, 4.5872502897642775, true, 4.543625144882139, 2.8510919273075386,
              std::nullopt, std::nullopt, 30.105024021171012, 18.12355883403337},
             {18.057608376779864, 13.674500579528557, false, 22.718125724410694, 14.851091927307538,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt}}},
        // 13 degrees apart, the beams' main lobes barely meet: the pair's
        // amplitude stays below -6 dB at every angle.
        ResultsCase{
            "unequal angles",
            Design(40, 20, 20),
            std::nullopt,
            kCritical,
            14.217505810105736,
            14.768846773322618,
            5.441104343543792,
            {{-5.413842671971477, -6.663017739768522, false, 0.7772331286543785,
              -1.9803890293834396, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
             {1.047652632491123, 1.2893851000774559, true, 11.659441815741962, 4.481106275079161,
              std::nullopt, std::nullopt, 53.21482740130512, 25.212455576405798}}},
        ResultsCase{"transducer 1 turned back: not a pair",
                    Design(-10, 35, 25),
                    std::nullopt,
                    kCritical,
                    13.41720439918975,
                    std::nullopt,
                    11.520258903676453,
                    {kNoPath, kNoPath}},
        ResultsCase{"transducer 2 turned away: not a pair",
                    Design(30, -30, 30),
                    std::nullopt,
                    kCritical,
                    13.856402922433551,
                    kSkip30,
                    std::nullopt,
                    {kNoPath, kNoPath}},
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
                      11.804066752932977, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}},
        // The band's edges by the closed form of equal transducers.
        ResultsCase{
            "the thick plate at L = 40",
            ThickPlate(40),
            std::nullopt,
            kCritical,
            14.832810010628704,
            60.441793233606504,
            60.441793233606504,
            {{40.14618799673894, 40.441793233606504, true, 60.441793233606504, 52.63780446422222,
              31.239102971749602, 48.17963431355401, 170.33156336151018, 61.13783470530306},
             {100.14618799673893, 100.88358646721301, false, 181.3253797008195, 112.63780446422223,
              std::nullopt, std::nullopt, std::nullopt, std::nullopt}}}),
    RowNameFromWhat{});

TEST(TandemResults, EachTransducerOfTheDefaultDesign) {
    const TandemResults r = ComputeTandemResults(DesignParameters{});
    EXPECT_DOUBLE_EQ(r.TargetDepth, 6);
    for (const ProbeResults& p : r.Probes) {
        EXPECT_FALSE(p.BeyondSecondCritical);
        ExpectValue(p.FullSkip, 18.174500579528555, "FullSkip");
        ExpectValue(p.LegPath, 15.052512010585508, "LegPath");
        ExpectValue(p.ApertureNearField, 46.78837339449375, "ApertureNearField");
        ExpectValue(p.WedgeProductPath, 8.421907211008877, "WedgeProductPath");
        ExpectValue(p.NearField, 38.366466183484874, "NearField");
    }
    EXPECT_EQ(r.Probes[0].Index, 1);
    EXPECT_EQ(r.Probes[1].Index, 2);
}

// A prism of 60 degrees is past the second critical angle: the refraction
// is capped at 90 degrees and its beam would run along the surface, so it has
// no skips and no near field in the plate, and the pair has no crossing.
TEST(TandemResults, APrismPastTheSecondCriticalAngle) {
    const TandemResults r = ComputeTandemResults(Design(60, 30, 30));
    EXPECT_TRUE(r.Probes[0].BeyondSecondCritical);
    EXPECT_FALSE(r.Probes[1].BeyondSecondCritical);
    EXPECT_EQ(r.Probes[0].HalfSkip, std::nullopt);
    EXPECT_EQ(r.Probes[0].LegPath, std::nullopt);
    EXPECT_EQ(r.Probes[0].NearField, std::nullopt);
    ExpectValue(r.Probes[1].HalfSkip, kSkip30, "HalfSkip 2");
    ASSERT_TRUE(r.PairRefusal.has_value());
    EXPECT_EQ(r.PairRefusal->Reason, RefusalReason::PastSecondCritical);
    EXPECT_EQ(r.PairRefusal->Transducer, 1);
    for (const PathResults& path : r.Paths) {
        EXPECT_EQ(path.CrossingDepth, std::nullopt);
        EXPECT_EQ(path.SpacingForDepth, std::nullopt);
        EXPECT_EQ(path.CoveredFrom, std::nullopt);
    }
}

// Transducer 1 turned back towards transducer 2 (a negative prism angle): its
// axis and transducer 2's once-reflected one met 3.856 mm deep, as though the
// two made a pair. They do not; every value of the pair is nothing, beside
// the warning that says why.
TEST(TandemResults, FacingTransducersAreNotAPair) {
    DesignParameters design = Design(-40, 30, 20);
    const TandemResults r = ComputeTandemResults(design);
    EXPECT_EQ(r.Warnings, std::vector{TandemWarning::NotATandemPair});
    ASSERT_TRUE(r.PairRefusal.has_value());
    EXPECT_EQ(r.PairRefusal->Reason, RefusalReason::NotIntoPlate);
    EXPECT_EQ(r.PairRefusal->Transducer, 1);
    EXPECT_EQ(r.TopDeadZone, std::nullopt);
    EXPECT_EQ(r.Probes[0].HalfSkip, std::nullopt);
    for (const PathResults& path : r.Paths) {
        EXPECT_FALSE(path.InPlate);
        EXPECT_EQ(path.CrossingDepth, std::nullopt);
        EXPECT_EQ(path.CrossingX, std::nullopt);
        EXPECT_EQ(path.DeepestCrossing, std::nullopt);
        EXPECT_EQ(path.SoundPath, std::nullopt);
        EXPECT_EQ(path.TransitTime, std::nullopt);
        EXPECT_TRUE(path.Warnings.empty());
    }
    const std::vector<ReportRow> rows = TandemReport(r, ".", Language::Russian);
    EXPECT_NE(
        std::find(rows.begin(), rows.end(),
                  ReportRow{ReportRow::Kind::Warning,
                            "ПЭП 1 не работает в паре: его угол преломления не больше 0 град"}),
        rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        ReportRow{ReportRow::Kind::Value, "Глубина пересечения лучей: нет"}),
              rows.end());
}

// A wavelength longer than the element (500 kHz, 5 mm elements at 46
// degrees, 60.289 degrees in the plate) spreads the beam so wide that its
// -6 dB edge, 53.927 degrees off the axis, lies past 90 degrees. Only rays
// into the plate count: they reach from 6.362 degrees to the surface, so the
// deep edge is where rays near 90 degrees meet, k t, below the bottom, and the
// shallow edge, k t - (L + U) / (2 tan 6.362), above the top; what is left of
// each band is the plate below the top dead zone, 10 / tan(60.289) = 5.706 mm.
// The edge ray's tangent past 90 degrees gave 9.395 ... 60 and 0 ... 60.
TEST(TandemResults, ABeamEdgePastNinetyDegreesKeepsToTheRaysIntoThePlate) {
    DesignParameters design = Design(46, 46, 30);
    design.DHeight = 60;
    design.F = 500;
    design.PEPSize1 = 5;
    design.PEPSize2 = 5;
    const TandemResults r = ComputeTandemResults(design);
    ExpectValue(r.TopDeadZone, 5.706463916716771, "TopDeadZone");
    for (const PathResults& path : r.Paths) {
        SCOPED_TRACE(path.Bounces);
        ASSERT_TRUE(path.CoveredFrom && path.CoveredTo);
        EXPECT_NEAR(*path.CoveredFrom, 5.706463916716771, 1e-9);
        EXPECT_NEAR(*path.CoveredTo, 60, 1e-6);
    }
}

// The worked numbers for the 60 mm plate at L = 40, to a micrometre.
TEST(TandemResults, TheThickPlatesWorkedNumbers) {
    const TandemResults r = ComputeTandemResults(ThickPlate(40));
    EXPECT_EQ(r.BandLevelDb, -6);
    EXPECT_NEAR(*r.MinSpacing, 14.833, 1e-3);
    EXPECT_NEAR(*r.TopDeadZone, 9.927, 1e-3);
    EXPECT_NEAR(*r.Paths[0].CoveredFrom, 31.239, 1e-3);
    EXPECT_NEAR(*r.Paths[0].CoveredTo, 48.180, 1e-3);
}

// Each path's band is the zone plan's band of the design's own spacing.
TEST(TandemResults, TheBandIsThePlansZoneAtTheDesignsSpacing) {
    const DesignParameters design = ThickPlate(70);
    const TandemResults r = ComputeTandemResults(design);
    for (const int32_t k : {1, 2}) {
        PlanInputs inputs;
        inputs.Kind = PlanKind::Fixed;
        inputs.Spacings = {70};
        inputs.Bounces = k;
        const ZonePlan plan = ComputeZonePlan(design, inputs);
        ASSERT_EQ(plan.Zones.size(), 1u);
        const PathResults& path = r.Paths[static_cast<std::size_t>(k - 1)];
        ASSERT_EQ(plan.Zones[0].Band.has_value(), path.CoveredFrom.has_value()) << k;
        if (!path.CoveredFrom) continue;
        EXPECT_EQ(*path.CoveredFrom, plan.Zones[0].Band->From) << k;
        EXPECT_EQ(*path.CoveredTo, plan.Zones[0].Band->To) << k;
    }
}

// For equal transducers and a vertical face the band has a closed form: each
// ray meets its own mirror image, so at -6 dB pitch-catch (-3 dB one way,
// sin(gamma) = 0.44224 lambda / D) the deep edge is where rays at beta +
// gamma leave the far ends of the footprints, z = k t - (L - U) / (2
// tan(beta + gamma)), and the shallow edge where rays at beta - gamma leave the
// near ends, z = k t - (L + U) / (2 tan(beta - gamma)); only rays into the
// plate count, and the band is what lies in the plate below the top dead zone
// HousingShift / tan(beta).
struct ClosedFormCase {
    const char* what;
    DesignParameters design;
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) { *os << c.what; }

class EqualTransducers : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(EqualTransducers, FollowTheClosedForm) {
    const DesignParameters& design = GetParam().design;
    const ProbeGeometry g = ComputeProbeGeometry(design, ProbeOf(design, 1));
    const double pi = std::numbers::pi;
    const double t = design.DHeight;
    const double u = 2 * g.FootprintHalf;
    const double beta = g.RefractionAngle;
    const double gamma = std::asin(std::min(1.0, 0.44224 * g.Wavelength / g.EffectiveSize));
    const double steepest = std::max(0.0, beta - gamma);
    const double flattest = std::min(pi / 2, beta + gamma);
    const double top = design.HousingShift / std::tan(beta);
    const TandemResults r = ComputeTandemResults(design);
    for (const PathResults& path : r.Paths) {
        SCOPED_TRACE(path.Bounces);
        const double kt = path.Bounces * t;
        const double deep = flattest < pi / 2 ? kt - (design.L - u) / (2 * std::tan(flattest)) : kt;
        const double shallow = kt - (design.L + u) / (2 * std::tan(steepest));
        const double from = std::max(shallow, top);
        const double to = std::min(deep, t);
        if (from > to) {
            EXPECT_EQ(path.CoveredFrom, std::nullopt);
            EXPECT_EQ(path.CoveredTo, std::nullopt);
            continue;
        }
        ASSERT_TRUE(path.CoveredFrom && path.CoveredTo);
        EXPECT_NEAR(*path.CoveredFrom, from, 1e-3);
        EXPECT_NEAR(*path.CoveredTo, to, 1e-3);
    }
}

DesignParameters Plate(int32_t thickness, int32_t angle, int32_t l) {
    DesignParameters design = Design(angle, angle, l);
    design.DHeight = thickness;
    return design;
}

DesignParameters WideBeam() {
    DesignParameters design = Plate(60, 46, 30);
    design.F = 500;
    design.PEPSize1 = 5;
    design.PEPSize2 = 5;
    return design;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, EqualTransducers,
    testing::Values(
        ClosedFormCase{"the thick plate at L = 40", ThickPlate(40)},
        ClosedFormCase{"the thick plate at L = 20", ThickPlate(20)},
        ClosedFormCase{"the thick plate at L = 89, cut by the top dead zone", ThickPlate(89)},
        ClosedFormCase{"a 40 mm plate at 40 degrees, L = 60", Plate(40, 40, 60)},
        ClosedFormCase{"a 100 mm plate at 25 degrees, L = 50", Plate(100, 25, 50)},
        ClosedFormCase{"the default plate, below its top dead zone", DesignParameters{}},
        ClosedFormCase{"a beam edge past 90 degrees", WideBeam()}),
    RowNameFromWhat{});

// Which design raises which warnings, by their ids, in the results' order.
struct WarningCase {
    const char* what;
    DesignParameters design;
    std::optional<double> targetDepth;
    std::vector<std::string> top;
    std::vector<std::string> path1;
    std::vector<std::string> path2;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.what; }

template <class Warning>
std::vector<std::string> Ids(const std::vector<Warning>& warnings,
                             std::string_view (*id)(Warning)) {
    std::vector<std::string> ids;
    for (const Warning warning : warnings) ids.emplace_back(id(warning));
    return ids;
}

class Warnings : public testing::TestWithParam<WarningCase> {};

TEST_P(Warnings, AreRaisedByTheDesignsThatCallForThem) {
    const WarningCase& c = GetParam();
    const TandemResults r = ComputeTandemResults(c.design, c.targetDepth);
    EXPECT_EQ(Ids(r.Warnings, TandemWarningId), c.top);
    EXPECT_EQ(Ids(r.Paths[0].Warnings, PathWarningId), c.path1);
    EXPECT_EQ(Ids(r.Paths[1].Warnings, PathWarningId), c.path2);
}

DesignParameters WithCladding() {
    DesignParameters design;
    design.Naplavka = true;
    return design;
}

// The default design: L = 30, 13.856 mm the smallest spacing, 9.087 and 27.262
// mm the spacings for 6 mm, crossings at -7.808 and 4.192 mm (5.26 and 54.95 mm
// from each transducer, both near fields 38.37 mm), the top dead zone 13.205
// mm, the deepest crossings 2.851 and 14.851 mm.
INSTANTIATE_TEST_SUITE_P(
    Designs, Warnings,
    testing::Values(
        WarningCase{"the default design",
                    DesignParameters{},
                    std::nullopt,
                    {},
                    {"crossing-outside-plate", "target-spacing-below-minimum"},
                    {"crossing-in-top-dead-zone", "near-field-1", "deepest-crossing-below-plate"}},
        // Crossings at 5.397 mm (6.77 and 23.33 mm from the transducers) and
        // 17.397 mm.
        WarningCase{"L below the smallest spacing",
                    Design(30, 30, 10),
                    std::nullopt,
                    {"spacing-below-minimum"},
                    {"crossing-in-top-dead-zone", "near-field-1", "near-field-2",
                     "target-spacing-below-minimum"},
                    {"crossing-outside-plate", "deepest-crossing-below-plate"}},
        WarningCase{"a transducer past the second critical angle",
                    Design(60, 30, 30),
                    std::nullopt,
                    {"not-a-tandem-pair"},
                    {},
                    {}},
        // Spacings for 6 mm of 0.777 and 11.659 mm, below 14.218.
        WarningCase{"unequal angles",
                    Design(40, 20, 20),
                    std::nullopt,
                    {"unequal-angles"},
                    {"crossing-outside-plate", "target-spacing-below-minimum"},
                    {"crossing-in-top-dead-zone", "near-field-1", "target-spacing-below-minimum"}},
        WarningCase{"cladding",
                    WithCladding(),
                    std::nullopt,
                    {"cladding-ignored"},
                    {"crossing-outside-plate", "target-spacing-below-minimum"},
                    {"crossing-in-top-dead-zone", "near-field-1", "deepest-crossing-below-plate"}},
        // Spacings for 30 mm of -27.262 and -9.087 mm.
        WarningCase{"a target below the beams reach",
                    DesignParameters{},
                    30,
                    {},
                    {"crossing-outside-plate", "target-spacing-negative"},
                    {"crossing-in-top-dead-zone", "near-field-1", "target-spacing-negative",
                     "deepest-crossing-below-plate"}},
        // Crossings at 40.146 mm (56.98 and 113.35 mm from the transducers,
        // both near fields 34.33 mm) and 100.146 mm; spacings for 30 mm of
        // 60.442 and 181.325 mm; the deepest crossings 52.638 and 112.638 mm.
        WarningCase{"the thick plate at L = 40",
                    ThickPlate(40),
                    std::nullopt,
                    {},
                    {},
                    {"crossing-outside-plate", "target-spacing-beyond-field",
                     "deepest-crossing-below-plate"}}),
    RowNameFromWhat{});

// Transducer 1 refracts at 50.905 degrees, transducer 2 at 24.391: the pair
// sees best a face tilted by half the difference, its lower end away from the
// probes.
TEST(TandemResults, UnequalAnglesSayWhichTiltThePairSeesBest) {
    const TandemResults r = ComputeTandemResults(Design(40, 20, 20));
    ExpectValue(r.TiltSeenDeg, 13.257344764100678, "TiltSeenDeg");
    EXPECT_EQ(ComputeTandemResults(DesignParameters{}).TiltSeenDeg, std::nullopt);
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
    for (const auto& [field, value] : values) design.*(FieldInfo(field).member) = value;
    return design;
}

class DegenerateDesigns : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateDesigns, GiveNothingWhereAValueDoesNotExist) {
    const TandemResults r = ComputeTandemResults(GetParam().design);
    EXPECT_EQ(NonFiniteResults(r), std::vector<std::string>{});
    EXPECT_EQ(BandsOutsideThePlate(r, GetParam().design.DHeight), std::vector<int32_t>{});
    EXPECT_EQ(UnreadableRows(TandemReport(r, ".", Language::Russian)), std::vector<std::string>{});
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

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
        EXPECT_EQ(p.ApertureNearField, std::nullopt);
        EXPECT_EQ(p.WedgeProductPath, std::nullopt);
        EXPECT_EQ(p.NearField, std::nullopt);
        // Straight down, the speed ratio being zero: no transducer of a pair.
        EXPECT_EQ(p.LegPath, std::nullopt);
    }
    ASSERT_TRUE(r.PairRefusal.has_value());
    EXPECT_EQ(r.PairRefusal->Reason, RefusalReason::SpeedsNotPositive);
}

}  // namespace
}  // namespace tandem
