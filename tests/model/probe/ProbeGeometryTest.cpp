/*
 * Checks the geometry computed for a single transducer, and the legend printed from it, against
 * worked values. Compute fills in a design and a probe and calls ComputeProbeGeometry; ExpectNear
 * compares the fields with a tolerance suited to rounded figures. The first tests follow the
 * default design through each step, a table adds further angles, and the last tests hold the
 * limits: angles past the critical one, a capped divergence, and typed values that make a formula
 * divide by zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestRowName.h"
#include "probe/ProbeGeometry.h"
#include "probe/ProbeLegend.h"

namespace tandem {
namespace {

// The values are given rounded for display; compare to their last digit.
void ExpectNear(double actual, double expected, const char* what, double relative = 2e-8) {
    // Relative for values above 1, absolute below: 15.464098 may be off by about 3.1e-7, while
    // 0.125 may be off by 2e-8. Without the lower limit an expected 0 would allow no error at all.
    const double tolerance = std::max(std::fabs(expected) * relative, relative);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

// The probe is transducer 1 with a 12 mm element and a 12 mm prism axis; a test varies the angle
// and the frequency.
ProbeGeometry Compute(int32_t angle, int32_t f = 5000) {
    DesignParameters design;
    design.F = f;
    return ComputeProbeGeometry(design, {1, angle, 12, 12});
}

TEST(ProbeGeometry, WorkedExampleOfTheDefaultDesign) {
    const ProbeGeometry g = Compute(30);
    // This is 30 x 3.14159 / 180. The exact pi would give 0.523598776, outside the tolerance.
    ExpectNear(g.AngleRad, 0.523598333, "AngleRad");
    ExpectNear(g.SnellRatio, 0.603703241, "SnellRatio");
    ExpectNear(g.RefractionAngle, 0.648138241, "RefractionAngle");
    ExpectNear(g.RefractionDeg, 37.1356171, "RefractionDeg");
    ExpectNear(g.Wavelength, 0.652, "Wavelength");
    // The element as seen along the refracted beam: 12 x cos 37.136 / cos 30 = 11.046. The
    // divergence ratio follows from it as 0.6 x 0.652 / 11.046 = 0.0354.
    ExpectNear(g.EffectiveSize, 11.0464509, "EffectiveSize");
    ExpectNear(g.DivergenceRatio, 0.0354140894, "DivergenceRatio");
    ExpectNear(g.HalfDivergence, 0.035421496, "HalfDivergence");
    ExpectNear(g.BeamWidthDeg, 4.05900788, "BeamWidthDeg");
    ExpectNear(g.CentralRun, 9.08725029, "CentralRun");
    ExpectNear(g.PlusSpreadRun, 9.77479157, "PlusSpreadRun");
    ExpectNear(g.MinusSpreadRun, 8.43564487, "MinusSpreadRun");
    ExpectNear(g.FootprintHalf, 6.92820146, "FootprintHalf");
    ExpectNear(g.AxisRun, 5.9999954, "AxisRun");
    ExpectNear(g.AxisRise, 10.3923075, "AxisRise");
    ExpectNear(g.HalfSizeRun, 5.19615375, "HalfSizeRun");
    ExpectNear(g.HalfSizeRise, 2.9999977, "HalfSizeRise");
    ExpectNear(g.PlateRun, 0.124999904, "PlateRun");
    ExpectNear(g.PlateRise, 0.216506406, "PlateRise");
    EXPECT_DOUBLE_EQ(g.AngleDeg, 30);
    EXPECT_DOUBLE_EQ(g.AngleBA, 60);
    // The prism axis plus the rise over half the element: 12 + 6 x tan 30 = 15.464. At -30 degrees
    // the second part is subtracted, giving 8.536.
    ExpectNear(g.LengthAB, 15.464098, "LengthAB");
}

TEST(ProbeGeometry, LegendOfTheWorkedExample) {
    const ProbeGeometry g = Compute(30);
    const LegendRows expected1{"ПЭП 1",
                               "Размер пъзоэлемента 12 мм",
                               "Длина призмы по оси 12 мм",
                               "Угол призмы 30 град",
                               "Угол ввода  37.136 град",
                               "Эффективный размер ПЭП 11.046 мм",
                               "Ширина диаграммы направленности 4.06 град",
                               "",
                               "Угол 1ba = 60 град",
                               "Длина ab = 15.464 мм"};
    EXPECT_EQ(ProbeLegend({1, 30, 12, 12}, g, ".", Language::Russian), expected1);
    LegendRows expected2 = expected1;
    // The transducer number appears in two rows of the legend, the title and the angle of the
    // prism.
    expected2[0] = "ПЭП 2";
    expected2[8] = "Угол 2ba = 60 град";
    EXPECT_EQ(ProbeLegend({2, 30, 12, 12}, g, ".", Language::Russian), expected2);
    EXPECT_EQ(ProbeLegend({1, 30, 12, 12}, g, ",", Language::Russian)[4],
              "Угол ввода  37,136 град");
}

struct FurtherCase {
    const char* what;
    int32_t angle;
    int32_t f;
    double refractionDeg;
    double effectiveSize;
    double beamWidthDeg;
    double centralRun;
    double plusSpreadRun;
    double minusSpreadRun;
    double lengthAB;
};

void PrintTo(const FurtherCase& c, std::ostream* os) {
    *os << "angle " << c.angle << ", F " << c.f;
}

class FurtherCases : public testing::TestWithParam<FurtherCase> {};

// The further cases are given to six significant digits.
constexpr double kSix = 1e-6;

TEST_P(FurtherCases, MatchTheirWorkedValues) {
    const FurtherCase& c = GetParam();
    const ProbeGeometry g = Compute(c.angle, c.f);
    ExpectNear(g.RefractionDeg, c.refractionDeg, "RefractionDeg", kSix);
    // An expected size of 0 is not compared: past the critical angle the cosine leaves a tiny
    // remainder, which TheCapsHold bounds instead.
    if (c.effectiveSize >= 1e-9)
        ExpectNear(g.EffectiveSize, c.effectiveSize, "EffectiveSize", kSix);
    ExpectNear(g.BeamWidthDeg, c.beamWidthDeg, "BeamWidthDeg", kSix);
    if (!std::isnan(c.centralRun)) ExpectNear(g.CentralRun, c.centralRun, "CentralRun", kSix);
    // One NaN here skips both spread runs, so the two are given together or not at all.
    if (!std::isnan(c.plusSpreadRun)) {
        ExpectNear(g.PlusSpreadRun, c.plusSpreadRun, "PlusSpreadRun", kSix);
        ExpectNear(g.MinusSpreadRun, c.minusSpreadRun, "MinusSpreadRun", kSix);
    }
    if (!std::isnan(c.lengthAB)) ExpectNear(g.LengthAB, c.lengthAB, "LengthAB", kSix);
}

// Marks a value that a case leaves open. NaN equals nothing, itself included, so the test looks
// for it with isnan.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

// At 55 degrees the sine of refraction is 0.989; at 56 it passes 1 and is held there. The angle is
// then 90 degrees, shown as 90.000076 because of the shortened pi, and the beam width is 2 x asin
// 0.7 = 88.854 degrees. The plus edge lies beyond 90 degrees, so its run turns negative.
INSTANTIATE_TEST_SUITE_P(
    Angles, FurtherCases,
    testing::Values(FurtherCase{"normal incidence", 0, 5000, 0, 12, 3.73635, 0, 0.391408, -0.391408,
                                12},
                    FurtherCase{"just short of the second critical angle", 55, 5000, 81.5131891,
                                3.08763228, 14.5577782, 80.4198435, kAny, kAny, kAny},
                    FurtherCase{"just past the second critical angle", 56, 5000, 90.000076, 0,
                                88.8540831, kAny, -12.2424487, 12.2424487, kAny},
                    FurtherCase{"a negative angle", -30, 5000, -37.1356171, 11.0464509, 4.05900788,
                                -9.08725029, -8.43564487, -9.77479157, 8.53590192}),
    RowNameFromWhat{});

TEST(ProbeGeometry, TheCapsHold) {
    const ProbeGeometry g = Compute(56);
    EXPECT_GT(g.SnellRatio, 1);
    EXPECT_EQ(g.RefractionAngle, std::asin(1.0));
    EXPECT_GT(g.EffectiveSize, 0);
    EXPECT_LT(g.EffectiveSize, 1e-14);
    EXPECT_EQ(g.HalfDivergence, std::asin(0.7));
    // The double nearest to a right angle is slightly off it, so its tangent is about 1.63e16 and
    // not infinite.
    EXPECT_GT(g.CentralRun, 1.6e16 * 12);
    // The mirror cap: a negative angle beyond the critical one mirrors +56.
    const ProbeGeometry m = Compute(-56);
    EXPECT_EQ(m.RefractionAngle, -g.RefractionAngle);
    EXPECT_EQ(m.HalfDivergence, g.HalfDivergence);
    // Mirroring swaps the edges of the beam: the plus edge of one side is the negated minus edge
    // of the other.
    EXPECT_EQ(m.PlusSpreadRun, -g.MinusSpreadRun);
}

TEST(ProbeGeometry, DivergenceRatioOfExactlyTheCapTakesTheCappedBranch) {
    // Wavelength 7 mm at angle 0: 0.6 x 7 / 6 = 0.7.
    DesignParameters design;
    design.CT = 7000;
    design.UnitSpeed = 7000;
    design.F = 1000;
    // At angle 0 the effective size stays the full 6 mm, which the ratio in the comment above
    // relies on.
    const ProbeGeometry g = ComputeProbeGeometry(design, {1, 0, 6, 12});
    EXPECT_NEAR(g.DivergenceRatio, 0.7, 1e-15);
    EXPECT_EQ(g.HalfDivergence, std::asin(0.7));
}

TEST(ProbeGeometry, FrequencyZeroIsTakenAsOneHundred) {
    const ProbeGeometry g = Compute(30, 0);
    ExpectNear(g.Wavelength, 32.6, "Wavelength");
    // The plate leans with the prism, so its thickness is the hypotenuse of run and rise: 0.25 mm
    // at F = 5000, and fifty times that at 100.
    ExpectNear(std::hypot(g.PlateRun, g.PlateRise), 12.5, "plate thickness");
}

TEST(ProbeGeometry, ValuesTypedOutOfRangeGiveDoublesNotFaults) {
    DesignParameters design;
    design.UnitSpeed = 0;
    // The sine of 0 divided by a speed of 0 is 0 / 0, which gives NaN in floating point.
    EXPECT_TRUE(std::isnan(ComputeProbeGeometry(design, {1, 0, 12, 12}).SnellRatio));
    design = DesignParameters{};
    design.F = -1;
    const ProbeGeometry negativeF = ComputeProbeGeometry(design, {1, 30, 12, 12});
    // F = -1 makes the wavelength -3260 mm and the ratio about -177. The cap works from above
    // only, so the arcsine gets a value outside its range.
    EXPECT_TRUE(std::isnan(negativeF.HalfDivergence));
    const ProbeGeometry zeroSize = ComputeProbeGeometry(DesignParameters{}, {1, 30, 0, 12});
    // An element of size 0 makes the ratio infinite, and the cap turns that into asin 0.7.
    EXPECT_EQ(zeroSize.HalfDivergence, std::asin(0.7));
    const LegendRows rows = ProbeLegend({1, 30, 12, 12}, negativeF, ".", Language::Russian);
    // The legend prints a value that is NaN as a short word in place of the number.
    EXPECT_EQ(rows[6], "Ширина диаграммы направленности н/д град");
}

}  // namespace
}  // namespace tandem
