/*
 * Checks the reflector's acoustics and its bevel angles against worked figures. For a pair, the
 * prism angles lead to two refraction angles, these to the tilt seen best and the incidence on it,
 * and the two wave speeds to the reflections, losses and warnings that follow. For a bevel the way
 * is reversed: a tilt and an incidence give the refraction angles, then the prism angles, which
 * are rounded to whole degrees and carried forward again. Tables hold the ordinary cases, while
 * single tests cover absent results, the ends of the accepted tilts and extreme inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "TestRowName.h"
#include "model/reflector/ReflectorChecks.h"
#include "pair/PlanPair.h"
#include "reflector/Reflector.h"
#include "tandem/TandemResults.h"

namespace tandem {
namespace {

constexpr double kSteelShear = 3260;
constexpr double kSteelLongitudinal = 5920;

struct ReflectionCase {
    const char* what;
    double angleDeg;
    double reflection;
};

// Without it GoogleTest would show a failed row as raw bytes.
void PrintTo(const ReflectionCase& c, std::ostream* os) { *os << c.what; }

class ShearReflectionOfSteel : public testing::TestWithParam<ReflectionCase> {};

TEST_P(ShearReflectionOfSteel, MatchesTheTable) {
    const auto r = ShearReflection(GetParam().angleDeg, kSteelShear, kSteelLongitudinal);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, GetParam().reflection, 1e-3);
}

// Along the normal and at grazing incidence no energy goes into a longitudinal wave, so the
// coefficient is 1. Between them it falls from 0.511 at 20 degrees to 0.112 at 30, then is back at
// 1 by 34, which is past the third critical angle.
INSTANTIATE_TEST_SUITE_P(Reflector, ShearReflectionOfSteel,
                         testing::Values(ReflectionCase{"at 20 degrees", 20, 0.511},
                                         ReflectionCase{"at 25 degrees", 25, 0.288},
                                         ReflectionCase{"at 30 degrees", 30, 0.112},
                                         ReflectionCase{"at 34 degrees", 34, 1.000},
                                         ReflectionCase{"along the normal", 0, 1.000},
                                         ReflectionCase{"grazing", 90, 1.000}),
                         RowNameFromWhat());

TEST(Reflector, SteelsReflectionIsLeastJustBelowTheThirdCriticalAngle) {
    // Starts above any coefficient, as none exceeds 1, so the first angle scanned replaces it.
    double least = 2;
    double leastAt = 0;
    for (double angle = 20; angle <= 40; angle += 0.01) {
        const double r = ShearReflection(angle, kSteelShear, kSteelLongitudinal).value();
        if (r < least) {
            least = r;
            leastAt = angle;
        }
    }
    EXPECT_NEAR(least, 0.1065, 1e-4);
    // The tolerance is one step of the scan; the minimum cannot be placed more finely than that.
    EXPECT_NEAR(leastAt, 30.64, 0.01);
    EXPECT_NEAR(ThirdCriticalDeg(kSteelShear, kSteelLongitudinal).value(), 33.41, 5e-3);
    // Past it no longitudinal wave leaves the face: all comes back.
    EXPECT_EQ(ShearReflection(33.42, kSteelShear, kSteelLongitudinal), 1.0);
}

// Equal speeds are refused too, though their ratio of 1 still has an arcsine, 90 degrees. The last
// three calls each spoil one input of the reflection: a longitudinal speed below the shear speed,
// an angle that is NaN and an angle below 0. Each must give no value rather than a NaN or a
// made-up number.
TEST(Reflector, NoThirdCriticalAngleUnlessTheShearWaveIsTheSlower) {
    EXPECT_FALSE(ThirdCriticalDeg(3260, 3260));
    EXPECT_FALSE(ThirdCriticalDeg(0, 5920));
    EXPECT_FALSE(ShearReflection(30, 3260, 3000));
    EXPECT_FALSE(ShearReflection(NAN, 3260, 5920));
    EXPECT_FALSE(ShearReflection(-1, 3260, 5920));
}

struct SpeedCase {
    const char* what;
    double longitudinal;
    double shear;
    // Empty when the speed is accepted.
    std::optional<LongitudinalSpeedFault> fault;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.what; }

class LongitudinalSpeedRule : public testing::TestWithParam<SpeedCase> {};

TEST_P(LongitudinalSpeedRule, RefusesWhatCannotBeThePlates) {
    EXPECT_EQ(LongitudinalSpeedFaultOf(GetParam().longitudinal, GetParam().shear),
              GetParam().fault);
}

// Both ends of the range, 1000 and 20000, are accepted, while the shear speed itself is not: the
// longitudinal one must be strictly greater. The least speed is paired with a shear of 900, and
// 999 with 500, so that the second rule holds and the range alone decides. NaN is neither in the
// range nor above the shear speed, and its row settles which fault is reported then: the range.
INSTANTIATE_TEST_SUITE_P(
    Reflector, LongitudinalSpeedRule,
    testing::Values(
        SpeedCase{"steel", 5920, 3260, std::nullopt},
        SpeedCase{"the least", 1000, 900, std::nullopt},
        SpeedCase{"the most", 20000, 3260, std::nullopt},
        SpeedCase{"below the least", 999, 500, LongitudinalSpeedFault::OutOfRange},
        SpeedCase{"above the most", 20001, 3260, LongitudinalSpeedFault::OutOfRange},
        SpeedCase{"not a number", NAN, 3260, LongitudinalSpeedFault::OutOfRange},
        SpeedCase{"as slow as the shear wave", 3260, 3260, LongitudinalSpeedFault::NotAboveShear},
        SpeedCase{"slower than the shear wave", 3000, 3260, LongitudinalSpeedFault::NotAboveShear}),
    RowNameFromWhat());

// A figure and how near to it a result must come.
struct Near {
    double value;
    double tolerance;
};

// One pair and what must come of it. An empty optional means that the result must be absent, not
// that it goes unchecked. The warnings are compared as a list, so their order counts.
struct PairCase {
    const char* what;
    int32_t thickness;
    int32_t angle1;
    int32_t angle2;
    Near tilt;
    std::optional<Near> acceptedFrom;
    std::optional<Near> acceptedTo;
    Near incidence;
    std::optional<Near> faceReflection;
    // The loss in dB along the path on which transducer 2's ray reflects once from the bottom, the
    // first entry of PathLossDb.
    std::optional<Near> lossOnce;
    Near verticalFlaw;
    std::vector<ReflectorWarning> warnings;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.what; }

class ReflectorOfAPair : public testing::TestWithParam<PairCase> {};

// Presence is compared before the value, so a result that appears where none is due fails as well.
// The ASSERT leaves this helper alone, not the calling test, so the remaining figures are still
// checked; the name tells which one failed.
void ExpectNear(std::optional<double> actual, std::optional<Near> expected, const char* name) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << name;
    if (expected) {
        EXPECT_NEAR(*actual, expected->value, expected->tolerance) << name;
    }
}

// Thickness and prism angles come from the row, the rest of the design from its defaults. No level
// is passed, so -6 dB is the default one.
TEST_P(ReflectorOfAPair, GivesTheWorkedNumbers) {
    const PairCase& c = GetParam();
    DesignParameters design;
    design.DHeight = c.thickness;
    design.Angle1 = c.angle1;
    design.Angle2 = c.angle2;
    const ReflectorResults r = ComputeReflector(design, kSteelLongitudinal);
    EXPECT_EQ(r.LongitudinalSpeed, kSteelLongitudinal);
    EXPECT_EQ(r.LevelDb, -6);
    ExpectNear(r.ThirdCriticalDeg, Near{33.413, 1e-3}, "third critical");
    ExpectNear(r.TiltDeg, c.tilt, "tilt");
    ExpectNear(r.AcceptedFromDeg, c.acceptedFrom, "accepted from");
    ExpectNear(r.AcceptedToDeg, c.acceptedTo, "accepted to");
    ExpectNear(r.IncidenceDeg, c.incidence, "incidence");
    ExpectNear(r.FaceReflection, c.faceReflection, "face reflection");
    ExpectNear(r.PathLossDb[0], c.lossOnce, "loss once off the bottom");
    ExpectNear(r.VerticalFlawDb, c.verticalFlaw, "vertical flaw");
    EXPECT_EQ(r.Warnings, c.warnings);
}

using W = ReflectorWarning;

INSTANTIATE_TEST_SUITE_P(Reflector, ReflectorOfAPair,
                         testing::Values(
                             // The face seen best leans 7.539 degrees; a vertical one is seen by
                             // side lobes only.
                             PairCase{"100 mm 46 and 36",
                                      100,
                                      46,
                                      36,
                                      {7.539, 1e-3},
                                      Near{5.8, 0.05},
                                      Near{9.3, 0.05},
                                      {37.250, 1e-3},
                                      Near{1, 1e-3},
                                      Near{0, 1e-3},
                                      {-20.8, 0.05},
                                      {W::VerticalFlawNotSeen, W::TiltedFaceSeen}},
                             // A vertical face seen at 29.711 degrees, below the third critical
                             // angle: most of the shear wave is converted there.
                             PairCase{"60 mm both 46",
                                      60,
                                      46,
                                      46,
                                      {0, 0},
                                      Near{-1.930, 1e-3},
                                      Near{1.930, 1e-3},
                                      {29.711, 1e-3},
                                      Near{0.116, 1e-3},
                                      Near{-18.7, 0.05},
                                      {0, 1e-9},
                                      {W::IncidenceBelowThirdCritical}},
                             // Transducer 2's ray meets the bottom at 24.391 degrees.
                             PairCase{"60 mm 46 and 20",
                                      60,
                                      46,
                                      20,
                                      {17.949, 1e-3},
                                      Near{16.259, 1e-3},
                                      Near{19.639, 1e-3},
                                      {47.660, 1e-3},
                                      Near{1, 1e-3},
                                      Near{-10.042, 1e-3},
                                      {-28.385, 1e-3},
                                      {W::BounceBelowThirdCritical, W::VerticalFlawNotSeen,
                                       W::TiltedFaceSeen}}),
                         RowNameFromWhat());

// Whether the pair sees a face of `tiltDeg` at `levelDb`: its admissible
// angles are not empty, as the zone plan finds them for a face so tilted.
bool SeenAt(const DesignParameters& design, double tiltDeg, double levelDb) {
    PairInputs inputs;
    inputs.TiltDeg = tiltDeg;
    inputs.LevelDb = levelDb;
    const auto pair = PlanPairOf(design, inputs);
    // Null when the design gives no pair; such a tilt counts as not seen.
    const auto* p = std::get_if<PlanPair>(&pair);
    return p && p->Admissible.has_value();
}

struct EndsCase {
    const char* what;
    int32_t thickness;
    int32_t angle1;
    int32_t angle2;
    double levelDb;
};

void PrintTo(const EndsCase& c, std::ostream* os) { *os << c.what; }

// Checks the ends through the zone plan, a separate way to the same answer: ComputeReflector gives
// the two ends, and SeenAt asks at single tilts around them.
class AcceptedTiltEnds : public testing::TestWithParam<EndsCase> {};

// The ends are the last tilts seen: a scan a ten-thousandth of a degree
// fine finds every tilt near them on the right side, and a ten-millionth of
// a degree past either end is no longer seen. Levels above and below sinc's
// first side lobe take different ways to the pair's strongest rays.
TEST_P(AcceptedTiltEnds, AreWhereAFineScanLeavesTheSeenTilts) {
    const EndsCase& c = GetParam();
    DesignParameters design;
    design.DHeight = c.thickness;
    design.Angle1 = c.angle1;
    design.Angle2 = c.angle2;
    const ReflectorResults r = ComputeReflector(design, kSteelLongitudinal, c.levelDb);
    // Both ends are read just below, so the test must stop here if either is absent.
    ASSERT_TRUE(r.AcceptedFromDeg && r.AcceptedToDeg);
    const double from = *r.AcceptedFromDeg;
    const double to = *r.AcceptedToDeg;
    // The ends belong to the accepted tilts, so each must itself be seen.
    EXPECT_TRUE(SeenAt(design, from, c.levelDb));
    EXPECT_TRUE(SeenAt(design, to, c.levelDb));
    EXPECT_FALSE(SeenAt(design, from - 1e-7, c.levelDb));
    EXPECT_FALSE(SeenAt(design, to + 1e-7, c.levelDb));
    // A hundred steps of 1e-4 cover 0.01 degree on both sides of each end. Inside, every step must
    // be seen and outside none, so a gap or a second seen stretch that close to an end fails.
    constexpr int kSteps = 100;
    constexpr double kFine = 1e-4;
    for (int i = 1; i <= kSteps; ++i) {
        EXPECT_TRUE(SeenAt(design, from + i * kFine, c.levelDb)) << "from + " << i * kFine;
        EXPECT_FALSE(SeenAt(design, from - i * kFine, c.levelDb)) << "from - " << i * kFine;
        EXPECT_TRUE(SeenAt(design, to - i * kFine, c.levelDb)) << "to - " << i * kFine;
        EXPECT_FALSE(SeenAt(design, to + i * kFine, c.levelDb)) << "to + " << i * kFine;
    }
}

// The first side lobe of sinc peaks at about -13.3 dB. The levels -1, -3 and -6 lie above it, -14
// and -20 below; the pair of 30 and 50 degrees is taken on both sides, at -3 and at -14.
INSTANTIATE_TEST_SUITE_P(Reflector, AcceptedTiltEnds,
                         testing::Values(EndsCase{"100 mm 46 and 36 at -6 dB", 100, 46, 36, -6},
                                         EndsCase{"12 mm 38 and 44 at -1 dB", 12, 38, 44, -1},
                                         EndsCase{"40 mm 30 and 50 at -3 dB", 40, 30, 50, -3},
                                         EndsCase{"60 mm 46 and 20 at -20 dB", 60, 46, 20, -20},
                                         EndsCase{"40 mm 30 and 50 at -14 dB", 40, 30, 50, -14}),
                         RowNameFromWhat());

// Each further pass of transducer 2's ray adds two free-surface reflections.
TEST(Reflector, EachPathLosesTheBouncesItMakes) {
    DesignParameters design;
    design.Angle1 = 46;
    design.Angle2 = 20;
    const ReflectorResults r = ComputeReflector(design, kSteelLongitudinal);
    ASSERT_TRUE(r.BottomReflection && r.PathLossDb[0] && r.PathLossDb[1]);
    // One reflection costs 20 log10(R) dB, so two cost 40 log10(R). With R about 0.315, as the
    // -10.042 dB of the 46 and 20 pair gives, the second path loses some 20.1 dB more than the
    // first.
    EXPECT_NEAR(*r.PathLossDb[1] - *r.PathLossDb[0], 40 * std::log10(*r.BottomReflection), 1e-9);
    // Guards the line above: with a coefficient of 1 both sides would be 0, and the number of
    // reflections would go unchecked.
    EXPECT_LT(*r.BottomReflection, 0.5);
}

TEST(Reflector, NothingOfThePairWithoutOne) {
    DesignParameters design;
    design.Angle1 = 60;  // past the second critical angle
    const ReflectorResults r = ComputeReflector(design, kSteelLongitudinal);
    // It depends on the wave speeds alone, so it outlives the pair.
    EXPECT_TRUE(r.ThirdCriticalDeg.has_value());
    EXPECT_FALSE(r.TiltDeg || r.AcceptedFromDeg || r.IncidenceDeg || r.FaceReflection ||
                 r.PathLossDb[0] || r.VerticalFlawDb);
    EXPECT_TRUE(r.Warnings.empty());

    // A c_L no faster than the shear wave reflects nothing it can tell.
    const ReflectorResults slow = ComputeReflector(DesignParameters{}, 3000);
    // The tilt comes from the refraction angles, which need no longitudinal speed; only what rests
    // on the third critical angle is lost.
    EXPECT_TRUE(slow.TiltDeg.has_value());
    EXPECT_FALSE(slow.ThirdCriticalDeg || slow.FaceReflection || slow.PathLossDb[1]);
}

TEST(Reflector, TheTiltIsTheTandemResultsOwn) {
    DesignParameters design;
    design.Angle1 = 40;
    design.Angle2 = 20;
    // Exact equality, with no tolerance: the two results must agree to the last bit.
    EXPECT_EQ(ComputeReflector(design, kSteelLongitudinal).TiltDeg,
              ComputeTandemResults(design).TiltSeenDeg);
}

// A bevel and an incidence, and the angles that must follow. The exact prism angles come from
// beta1 and beta2; angle1 and angle2 are those rounded to whole degrees, and the rounded betas and
// tilt are what the whole degrees really give. An empty optional means that the value must be
// absent.
struct BevelCase {
    const char* what;
    double bevel;
    BevelFace face;
    double incidence;
    double beta1;
    double beta2;
    std::optional<double> angle1Exact;
    std::optional<double> angle2Exact;
    std::optional<int32_t> angle1;
    std::optional<int32_t> angle2;
    std::optional<double> beta1Rounded;
    std::optional<double> beta2Rounded;
    std::optional<double> tiltRounded;
    std::vector<BevelWarning> warnings;
};

void PrintTo(const BevelCase& c, std::ostream* os) { *os << c.what; }

class BevelAnglesOfSteel : public testing::TestWithParam<BevelCase> {};

// The overload for plain figures, all held to 1e-3; the one above takes a tolerance with each
// figure.
void ExpectNear(std::optional<double> actual, std::optional<double> expected, const char* name) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << name;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-3) << name;
    }
}

TEST_P(BevelAnglesOfSteel, GiveTheWorkedAngles) {
    const BevelCase& c = GetParam();
    const BevelAngles a =
        ComputeBevelAngles(DesignParameters{}, c.bevel, c.face, c.incidence, kSteelLongitudinal);
    // The bevel is given as a size and the face supplies the sign: 10 on the near face is a tilt
    // of 10, on the far face of -10.
    const double tilt = c.face == BevelFace::Near ? c.bevel : -c.bevel;
    EXPECT_EQ(a.TiltDeg, tilt);
    // The betas can be compared exactly because the inputs are whole degrees: they are 90 -
    // incidence + tilt and 90 - incidence - tilt, so 10 near at 45 gives 55 and 35.
    EXPECT_EQ(a.Beta1Deg, c.beta1);
    EXPECT_EQ(a.Beta2Deg, c.beta2);
    ExpectNear(a.Angle1Exact, c.angle1Exact, "angle 1 exact");
    ExpectNear(a.Angle2Exact, c.angle2Exact, "angle 2 exact");
    EXPECT_EQ(a.Angle1, c.angle1);
    EXPECT_EQ(a.Angle2, c.angle2);
    ExpectNear(a.Beta1DegRounded, c.beta1Rounded, "beta 1 rounded");
    ExpectNear(a.Beta2DegRounded, c.beta2Rounded, "beta 2 rounded");
    ExpectNear(a.TiltDegRounded, c.tiltRounded, "tilt rounded");
    EXPECT_EQ(a.Warnings, c.warnings);
}

using B = BevelWarning;
constexpr BevelFace kNear = BevelFace::Near;
constexpr BevelFace kFar = BevelFace::Far;

INSTANTIATE_TEST_SUITE_P(
    Reflector, BevelAnglesOfSteel,
    testing::Values(BevelCase{"2 near at 45",
                              2,
                              kNear,
                              45,
                              47,
                              43,
                              37.281,
                              34.392,
                              37,
                              34,
                              46.605,
                              42.468,
                              2.069,
                              {}},
                    BevelCase{"10 near at 45",
                              10,
                              kNear,
                              45,
                              55,
                              35,
                              42.722,
                              28.362,
                              43,
                              28,
                              55.432,
                              34.530,
                              10.451,
                              {}},
                    BevelCase{"10 far at 45",
                              10,
                              kFar,
                              45,
                              35,
                              55,
                              28.362,
                              42.722,
                              28,
                              43,
                              34.530,
                              55.432,
                              -10.451,
                              {}},
                    BevelCase{"10 near at 40",
                              10,
                              kNear,
                              40,
                              60,
                              40,
                              45.829,
                              32.166,
                              46,
                              32,
                              60.289,
                              39.779,
                              10.255,
                              {}},
                    BevelCase{"30 near at 45",
                              30,
                              kNear,
                              45,
                              75,
                              15,
                              53.130,
                              12.378,
                              53,
                              12,
                              74.639,
                              14.539,
                              30.050,
                              {B::BounceBelowThirdCritical, B::PrismBelowFirstCritical2}},
                    BevelCase{"10 near at 30: below the third critical angle",
                              10,
                              kNear,
                              30,
                              70,
                              50,
                              51.103,
                              39.380,
                              51,
                              39,
                              69.773,
                              49.451,
                              10.161,
                              {B::IncidenceBelowThirdCritical}},
                    BevelCase{"50 near at 45: beta2 below 0",
                              50,
                              kNear,
                              45,
                              95,
                              -5,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              {B::ImpossibleAngle}},
                    // The prism angle 55.865 rounds to 56, past the second critical angle.
                    BevelCase{"nearly grazing",
                              0,
                              kNear,
                              2,
                              88,
                              88,
                              55.865,
                              55.865,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              std::nullopt,
                              {B::ImpossibleAngle, B::IncidenceBelowThirdCritical}}),
    RowNameFromWhat());

// Designs at the fields' ends, and speeds anywhere: nothing that is not a
// number, and the accepted tilts around the tilt seen best.
TEST(Reflector, SoundAtTheEndsOfEveryField) {
    DesignParameters lowest;
    DesignParameters highest;
    // Sets all numeric fields at once, so each of the two designs has every field at the same end
    // of its limits.
    for (const auto& info : NumericFields()) {
        lowest.*(info.member) = info.limits.minValue;
        highest.*(info.member) = info.limits.maxValue;
    }
    DesignParameters wideBeams;
    wideBeams.PEPSize1 = 1;
    wideBeams.PEPSize2 = 1;
    wideBeams.F = 1;
    for (const DesignParameters& design : {lowest, highest, wideBeams, DesignParameters{}}) {
        // The two ends of the accepted range, two speeds within it, and two that
        // LongitudinalSpeedFaultOf would refuse: the computation must hold without that check
        // before it.
        for (const double speed : {1000.0, 3260.0, 5920.0, 20000.0, -1.0, 1e308}) {
            const ReflectorResults r = ComputeReflector(design, speed);
            EXPECT_EQ(UnsoundReflector(r), std::vector<std::string>{}) << speed;
            // The huge inputs are finite, but sums of them are not. On the far face a bevel of
            // -1e308 is a tilt of 1e308, and 90 - 1e308 - 1e308 overflows to minus infinity; such
            // an angle must be left out of the result.
            for (const double bevel : {0.0, 10.0, 90.0, -1e308})
                EXPECT_EQ(UnsoundBevelAngles(
                              ComputeBevelAngles(design, bevel, BevelFace::Far, 1e308, speed)),
                          std::vector<std::string>{});
        }
    }
    // Beams as wide as these see every tilt a ray pair can reach.
    const ReflectorResults wide = ComputeReflector(wideBeams, 5920);
    // The limit is geometric: refraction angles stay between 0 and 90 degrees, so half their
    // difference stays between -45 and 45.
    EXPECT_NEAR(wide.AcceptedFromDeg.value(), -45, 1e-3);
    EXPECT_NEAR(wide.AcceptedToDeg.value(), 45, 1e-3);
}

// The incidence of 45 is sound, yet no angle is given, as each depends on the tilt. The impossible
// angle is the only warning.
TEST(Reflector, BevelAnglesOfInputsThatAreNotNumbers) {
    const BevelAngles a = ComputeBevelAngles(DesignParameters{}, NAN, BevelFace::Near, 45, 5920);
    EXPECT_FALSE(a.TiltDeg || a.Beta1Deg || a.Angle1Exact || a.TiltDegRounded);
    EXPECT_EQ(a.Warnings, std::vector<BevelWarning>{BevelWarning::ImpossibleAngle});
}

}  // namespace
}  // namespace tandem
