/*
 * Checks the zone plan against worked numbers and against the geometry it stands for. A design and
 * its PlanInputs go into ComputeZonePlan, which gives either zones with spacings, bands and flags
 * or a Refusal with no zones; PlanPairOf gives the PlanPair that the depth and spacing functions
 * take. Tables of cases cover the numbers, the flags and the refusals. The single tests after them
 * treat tilted faces, very wide beams and the directivity function, partly by working the result
 * out again from its definition.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "TestRowName.h"
#include "pair/Directivity.h"
#include "plan/ZonePlan.h"
#include "probe/ProbeGeometry.h"

namespace tandem {
namespace {

// The 60 mm plate of the worked plans, both prisms at 36 degrees.
DesignParameters ThickPlate() {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    return design;
}

// Kind keeps its default, which plans zones of equal height.
PlanInputs Equal(int32_t zones) {
    PlanInputs inputs;
    inputs.Zones = zones;
    return inputs;
}

// The number of zones is not set here: it comes out of the plan, four for an overlap of 2 mm on
// the 60 mm plate.
PlanInputs Automatic(double overlap) {
    PlanInputs inputs;
    inputs.Kind = PlanKind::Automatic;
    inputs.Overlap = overlap;
    return inputs;
}

PlanInputs Fixed(std::vector<double> spacings, double capHalfWidth = 0) {
    PlanInputs inputs;
    inputs.Kind = PlanKind::Fixed;
    inputs.Spacings = std::move(spacings);
    inputs.CapHalfWidth = capHalfWidth;
    return inputs;
}

PlanInputs FlushTwoBounces(int32_t zones) {
    PlanInputs inputs = Equal(zones);
    inputs.Flush = true;
    inputs.Bounces = 2;
    return inputs;
}

// Computes a plan that must not be refused. The check does not stop the test, so a refusal is
// reported and the caller goes on with a plan without zones.
ZonePlan Plan(const DesignParameters& design, const PlanInputs& inputs) {
    const ZonePlan plan = ComputeZonePlan(design, inputs);
    EXPECT_FALSE(plan.Refusal.has_value());
    return plan;
}

// Gives the pair itself, without zones. std::get throws if PlanPairOf returned its other
// alternative, so a refused design ends the test at once.
PlanPair Pair(const DesignParameters& design, const PlanInputs& inputs = {}) {
    return std::get<PlanPair>(PlanPairOf(design, inputs));
}

std::vector<double> Spacings(const ZonePlan& plan) {
    std::vector<double> values;
    for (const PlanZone& zone : plan.Zones) values.push_back(zone.Spacing);
    return values;
}

// Each band's edges, top down; an empty band stands as -1, -1.
std::vector<double> Bands(const ZonePlan& plan) {
    std::vector<double> values;
    for (const PlanZone& zone : plan.Zones) {
        values.push_back(zone.Band ? zone.Band->From : -1);
        values.push_back(zone.Band ? zone.Band->To : -1);
    }
    return values;
}

// Flattens the ranges to From, To, From, To, so that they can be compared as plain numbers.
std::vector<double> Uncovered(const ZonePlan& plan) {
    std::vector<double> values;
    for (const DepthRange& range : plan.Uncovered) {
        values.push_back(range.From);
        values.push_back(range.To);
    }
    return values;
}

// The value is held as a function, so it is computed inside the test that checks it and not while
// the table of cases is being built.
struct WorkedCase {
    const char* what;
    std::function<std::vector<double>()> actual;
    std::vector<double> expected;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.what; }

class WorkedNumbers : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedNumbers, MatchToAMicrometre) {
    const WorkedCase& c = GetParam();
    const std::vector<double> actual = c.actual();
    // Stops on a different count, since the loop indexes both vectors; a wrong number of zones is
    // thus reported as such.
    ASSERT_EQ(actual.size(), c.expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], c.expected[i], 1e-3) << i;
}

// Bands are cut to the plate and to the top dead zone, and Uncovered is what they leave: for four
// equal zones 0 to 9.927 and 59.870 to 60. In the automatic plan each band starts 2 mm above the
// end of the one before, as in 14.384 - 2 = 12.384, and the last spacing is the smallest allowed,
// 14.833. A cap half width of 10 lowers the dead zone by 10 / 1.00736 = 9.927, to 19.854. A second
// bounce adds 2 x 12 x 0.75727 = 18.174 to each spacing, so 13.631 becomes 31.805.
INSTANTIATE_TEST_SUITE_P(
    ThickSection, WorkedNumbers,
    testing::Values(
        WorkedCase{"one way half angle at -3 dB in degrees",
                   [] {
                       const ProbeGeometry g =
                           ComputeProbeGeometry(ThickPlate(), ProbeOf(ThickPlate(), 1));
                       return std::vector{*OneWayHalfAngle(g.EffectiveSize, g.Wavelength, -3) *
                                          180 / std::numbers::pi};
                   },
                   {1.5812}},
        WorkedCase{"smallest spacing",
                   [] { return std::vector{Pair(ThickPlate()).MinSpacing}; },
                   {14.833}},
        WorkedCase{
            "top dead zone", [] { return std::vector{Pair(ThickPlate()).TopDeadZone}; }, {9.927}},
        WorkedCase{"band at L 40",
                   [] {
                       const DepthRange band = *Band(Pair(ThickPlate()), 40);
                       return std::vector{band.From, band.To};
                   },
                   {31.239, 48.180}},
        WorkedCase{"equal 4 zones spacings",
                   [] { return Spacings(Plan(ThickPlate(), Equal(4))); },
                   {105.773, 75.552, 45.331, 15.110}},
        WorkedCase{"equal 4 zones bands",
                   [] { return Bands(Plan(ThickPlate(), Equal(4))); },
                   {9.927, 17.288, 12.591, 31.482, 28.443, 45.676, 44.294, 59.870}},
        WorkedCase{"equal 4 zones uncovered",
                   [] { return Uncovered(Plan(ThickPlate(), Equal(4))); },
                   {0, 9.927, 59.870, 60}},
        WorkedCase{"automatic overlap 2 spacings",
                   [] { return Spacings(Plan(ThickPlate(), Automatic(2))); },
                   {111.956, 75.947, 43.704, 14.833}},
        WorkedCase{"automatic overlap 2 bands",
                   [] { return Bands(Plan(ThickPlate(), Automatic(2))); },
                   {9.927, 14.384, 12.384, 31.296, 29.296, 46.440, 44.440, 60}},
        WorkedCase{"automatic overlap 2 uncovered",
                   [] { return Uncovered(Plan(ThickPlate(), Automatic(2))); },
                   {0, 9.927}},
        WorkedCase{"fixed 70 45 20 bands",
                   [] {
                       return Bands(Plan(ThickPlate(), Fixed({70, 45, 20})));
                   },
                   {15.504, 34.089, 28.617, 45.831, 41.729, 57.573}},
        WorkedCase{"fixed 70 45 20 uncovered",
                   [] {
                       return Uncovered(Plan(ThickPlate(), Fixed({70, 45, 20})));
                   },
                   {0, 15.504, 57.573, 60}},
        WorkedCase{"fixed with a cap half width of 10 starts lower",
                   [] { return std::vector{Bands(Plan(ThickPlate(), Fixed({70}, 10)))[0]}; },
                   {19.854}},
        WorkedCase{"default design top dead zone below the plate",
                   [] { return std::vector{Plan(DesignParameters{}, {}).TopDeadZone}; },
                   {13.205}},
        WorkedCase{"default design every band empty",
                   [] { return Bands(Plan(DesignParameters{}, {})); },
                   {-1, -1, -1, -1, -1, -1}},
        WorkedCase{"flush with two bounces 2 equal zones spacings",
                   [] { return Spacings(Plan(DesignParameters{}, FlushTwoBounces(2))); },
                   {31.805, 22.718}},
        WorkedCase{"flush with two bounces 2 equal zones bands",
                   [] { return Bands(Plan(DesignParameters{}, FlushTwoBounces(2))); },
                   {0, 12, 0, 12}}),
    RowNameFromWhat{});

struct FlagsCase {
    const char* what;
    DesignParameters design;
    PlanInputs inputs;
    std::vector<std::vector<std::string>> flags;  // per zone, top down
};

void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.what; }

class ZoneFlagsCases : public testing::TestWithParam<FlagsCase> {};

TEST_P(ZoneFlagsCases, AreTheExpectedOnes) {
    const FlagsCase& c = GetParam();
    const ZonePlan plan = Plan(c.design, c.inputs);
    std::vector<std::vector<std::string>> flags;
    for (const PlanZone& zone : plan.Zones) {
        flags.emplace_back();
        // Flags are gathered in the order of kZoneFlags, so the expected lists must name them in
        // that order too.
        for (const ZoneFlag flag : kZoneFlags)
            if (HasFlag(zone, flag)) flags.back().emplace_back(ZoneFlagId(flag));
    }
    EXPECT_EQ(flags, c.flags);
}

// A centre lies at 60 - L / (2 x 1.00736). Spacings 80, 10 and 200 thus give centres at 20.29,
// 55.04 and -39.27 mm, and the zone of 200 comes first although it was typed last: its centre is
// above the plate and its band empty. Spacing 10 is below the smallest, 14.833. With an overlap of
// 30 mm the plan ends after one flagged zone, as even the lowest band of this plate, 44.440 to 60,
// is just 15.560 mm tall.
INSTANTIATE_TEST_SUITE_P(
    ThickSection, ZoneFlagsCases,
    testing::Values(FlagsCase{"equal 4 zones",
                              ThickPlate(),
                              Equal(4),
                              {{"spacing-beyond-field", "centre-in-top-dead-zone",
                                "band-short-of-zone", "near-field-1"},
                               {"near-field-1"},
                               {},
                               {"band-short-of-zone"}}},
                    FlagsCase{"automatic overlap 2",
                              ThickPlate(),
                              Automatic(2),
                              {{"spacing-beyond-field", "centre-in-top-dead-zone", "near-field-1"},
                               {"near-field-1"},
                               {},
                               {}}},
                    FlagsCase{"fixed 70 45 20", ThickPlate(), Fixed({70, 45, 20}), {{}, {}, {}}},
                    FlagsCase{"fixed with a gap, a spacing too small and one beyond the plate",
                              ThickPlate(),
                              Fixed({80, 10, 200}),
                              {{"spacing-beyond-field", "centre-outside-plate", "empty-band"},
                               {"gap-below", "near-field-1"},
                               {"spacing-below-minimum"}}},
                    FlagsCase{"automatic with an overlap taller than a band",
                              ThickPlate(),
                              Automatic(30),
                              {{"band-not-taller-than-overlap"}}}),
    RowNameFromWhat{});

struct RefusalCase {
    const char* what;
    DesignParameters design;
    PlanInputs inputs;
    RefusalReason reason;
    int32_t transducer;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayWhyAndWhose) {
    const RefusalCase& c = GetParam();
    const ZonePlan plan = ComputeZonePlan(c.design, c.inputs);
    // Stops here when there is no refusal, because the lines below read through the optional.
    ASSERT_TRUE(plan.Refusal.has_value());
    EXPECT_EQ(RefusalId(plan.Refusal->Reason), RefusalId(c.reason));
    EXPECT_EQ(plan.Refusal->Transducer, c.transducer);
    EXPECT_TRUE(plan.Zones.empty());
}

DesignParameters WithAngles(int32_t angle1, int32_t angle2) {
    DesignParameters design = ThickPlate();
    design.Angle1 = angle1;
    design.Angle2 = angle2;
    return design;
}

// Starts from the default inputs and applies one change, so that a refusal comes from the altered
// value alone.
PlanInputs With(const std::function<void(PlanInputs&)>& change) {
    PlanInputs inputs;
    change(inputs);
    return inputs;
}

// Refusals over a prism angle name the transducer, 1 or 2; those over the plan inputs or the tilt
// carry 0, as neither transducer is to blame. Zero zones and 51 zones stand just outside the
// accepted count. The level that is not a number needs a case of its own, since comparisons with
// NaN are false and a plain test for "too low or too high" would let it through.
INSTANTIATE_TEST_SUITE_P(
    ThickSection, Refusals,
    testing::Values(
        RefusalCase{"facing transducers", WithAngles(-40, 36), {}, RefusalReason::NotIntoPlate, 1},
        RefusalCase{"a prism at 0", WithAngles(36, 0), {}, RefusalReason::NotIntoPlate, 2},
        RefusalCase{"transducer 2 past the second critical angle",
                    WithAngles(36, 60),
                    {},
                    RefusalReason::PastSecondCritical,
                    2},
        RefusalCase{"a tilt of 46 degrees leaves no ray", ThickPlate(),
                    With([](PlanInputs& in) { in.TiltDeg = 46; }), RefusalReason::NoRaysAtTilt, 0},
        RefusalCase{"three bounces", ThickPlate(), With([](PlanInputs& in) { in.Bounces = 3; }),
                    RefusalReason::InputOutOfRange, 0},
        RefusalCase{"no zones", ThickPlate(), Equal(0), RefusalReason::InputOutOfRange, 0},
        RefusalCase{"fifty one zones", ThickPlate(), Equal(51), RefusalReason::InputOutOfRange, 0},
        RefusalCase{"a fixed plan without spacings", ThickPlate(), Fixed({}),
                    RefusalReason::InputOutOfRange, 0},
        RefusalCase{"a range upside down", ThickPlate(),
                    With([](PlanInputs& in) { in.From = 40, in.To = 20; }),
                    RefusalReason::InputOutOfRange, 0},
        RefusalCase{"a level that is no number", ThickPlate(),
                    With([](PlanInputs& in) { in.LevelDb = std::nan(""); }),
                    RefusalReason::InputOutOfRange, 0}),
    RowNameFromWhat{});

// A face tilted by half the difference of the refraction angles returns
// each transducer's axis into the other's: the strongest pair is the axes.
TEST(ZonePlan, AFaceTiltedToTheAxesOfUnequalAngles) {
    const DesignParameters design = WithAngles(40, 32);
    const ProbeGeometry g1 = ComputeProbeGeometry(design, ProbeOf(design, 1));
    const ProbeGeometry g2 = ComputeProbeGeometry(design, ProbeOf(design, 2));
    PlanInputs inputs;
    // Half the difference, because a face tilted by some angle turns the reflected ray by twice
    // that angle. The refraction angles are in radians and TiltDeg in degrees; kPiApprox is used
    // for the conversion because the tolerance of 1e-10 below leaves no room for a different pi on
    // the way back.
    inputs.TiltDeg = (g1.RefractionAngle - g2.RefractionAngle) / 2 * 180 / kPiApprox;
    const PlanPair p = Pair(design, inputs);
    EXPECT_NEAR(p.Strongest1, g1.RefractionAngle, 1e-10);
    EXPECT_NEAR(p.Strongest2, g2.RefractionAngle, 1e-10);
    EXPECT_NEAR(PairAmplitude(p.Reflector, p.Strongest1), 1, 1e-12);
    const double t1 = std::tan(g1.RefractionAngle);
    const double t2 = std::tan(g2.RefractionAngle);
    // The general form for unequal angles. With t1 = t2 = t it becomes 60 - L / (2t), which for
    // the plate at 36 degrees and L = 40 gives 40.146.
    EXPECT_NEAR(CentreDepth(p, 40), (2 * 60 * t2 - 40) / (t1 + t2), 1e-9);
    // SpacingForCentre must undo CentreDepth, so going there and back returns the spacing of 40.
    EXPECT_NEAR(SpacingForCentre(p, CentreDepth(p, 40)), 40, 1e-9);
}

// The band of a tilted face against its definition, evaluated on a fine grid
// of angles: every theta1 above the level, both ends of the footprints.
TEST(ZonePlan, ATiltedBandFollowsItsDefinition) {
    PlanInputs inputs;
    inputs.TiltDeg = 1;
    const PlanPair p = Pair(ThickPlate(), inputs);
    ASSERT_TRUE(p.Admissible.has_value());
    // -6 dB as a ratio of amplitudes, about 0.501. The inputs set nothing but the tilt, so this
    // has to agree with the default level of a plan.
    const double floor = std::pow(10.0, -6.0 / 20);
    double shallow = 1e9;
    double deep = -1e9;
    double lowest = 1e9;
    double highest = -1e9;
    // Walks 0.2 radians to either side of the strongest ray, about 200000 angles. The edges found
    // can miss the true ones by a step, hence the tolerance of two steps, 4e-6, on Admissible.
    for (double theta = p.Strongest1 - 0.2; theta < p.Strongest1 + 0.2; theta += 2e-6) {
        if (PairAmplitude(p.Reflector, theta) < floor) continue;
        lowest = std::min(lowest, theta);
        highest = std::max(highest, theta);
        const double t1 = std::tan(theta);
        // The ray returns from the tilted face at theta less twice the tilt, so one angle fixes
        // both legs.
        const double t2 = std::tan(theta - 2 * p.Reflector.Tilt);
        // The ends of the footprints move the crossing depth: adding FootprintSum gives the
        // deepest point for this angle, subtracting it the shallowest. 120 is twice the plate
        // thickness and 40 the spacing.
        deep = std::max(deep, (120 * t2 - 40 + p.FootprintSum) / (t1 + t2));
        shallow = std::min(shallow, (120 * t2 - 40 - p.FootprintSum) / (t1 + t2));
    }
    EXPECT_NEAR(p.Admissible->From, lowest, 4e-6);
    EXPECT_NEAR(p.Admissible->To, highest, 4e-6);
    EXPECT_NEAR(PairAmplitude(p.Reflector, p.Admissible->From), floor, 1e-12);
    EXPECT_NEAR(PairAmplitude(p.Reflector, p.Admissible->To), floor, 1e-12);
    // The grid knows nothing of the plate's surfaces or the dead zone, so its limits are compared
    // with RawBand and not with Band.
    const DepthRange raw = *RawBand(p, 40);
    EXPECT_NEAR(raw.From, shallow, 1e-3);
    EXPECT_NEAR(raw.To, deep, 1e-3);
    // The deep edge must lead back to the spacing it came from, as the automatic plan's spacings
    // follow from the edges of its bands.
    EXPECT_NEAR(*SpacingForDeepEdge(p, raw.To), 40, 1e-9);
}

// Rays whose main lobes never meet: the pair stays below -6 dB at any angle,
// so every band is empty while the centres still exist.
TEST(ZonePlan, AFaceTiltedBeyondTheLobesGivesNoBand) {
    PlanInputs inputs = Equal(3);
    // A tilt of 5 degrees turns the returning ray by 10, while the one-way half angle at -3 dB is
    // just 1.58 degrees on this plate, so the two lobes cannot meet.
    inputs.TiltDeg = 5;
    const ZonePlan plan = Plan(ThickPlate(), inputs);
    ASSERT_EQ(plan.Zones.size(), 3u);
    for (const PlanZone& zone : plan.Zones) EXPECT_TRUE(HasFlag(zone, ZoneFlag::EmptyBand));
    // With no band to split it, what is uncovered is a single range.
    ASSERT_EQ(plan.Uncovered.size(), 1u);
}

// Wide beams whose -6 dB edge lies past 90 degrees: the rays stop short of
// the surface and the bands stay within the plate.
TEST(ZonePlan, ABeamWiderThanTheQuadrantStaysInThePlate) {
    DesignParameters design = WithAngles(46, 46);
    // At F = 500 the wavelength is ten times that of F = 5000, 6.52 mm, longer than the 5 mm
    // elements, which is what makes the beams so wide.
    design.F = 500;
    design.PEPSize1 = 5;
    design.PEPSize2 = 5;
    const ZonePlan plan = Plan(design, Equal(3));
    ASSERT_EQ(plan.Zones.size(), 3u);
    for (const PlanZone& zone : plan.Zones) {
        ASSERT_TRUE(zone.Band.has_value());
        // Each zone gets the same band, from the dead zone down to the bottom of the plate,
        // because the beam fills the whole depth at any of the three spacings.
        EXPECT_DOUBLE_EQ(zone.Band->From, plan.TopDeadZone);
        EXPECT_NEAR(zone.Band->To, 60, 1e-6);
    }
    ASSERT_EQ(plan.Uncovered.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.Uncovered[0].To, plan.TopDeadZone);
}

TEST(Directivity, IsOneOnTheAxisAndNothingAtTheFirstZero) {
    EXPECT_DOUBLE_EQ(*Directivity(10, 0.65, 0), 1);
    // The first zero lies where the sine of the angle equals wavelength over size, 0.65 / 10 =
    // 0.065.
    EXPECT_NEAR(*Directivity(10, 0.65, std::asin(0.065)), 0, 1e-15);
    // A wavelength of zero gives no value, not an infinite argument. In the same way a level of 0
    // dB, reached on the axis itself, has no half angle.
    EXPECT_EQ(Directivity(10, 0, 0.1), std::nullopt);
    EXPECT_EQ(OneWayHalfAngle(10, 0.65, 0), std::nullopt);
}

}  // namespace
}  // namespace tandem
