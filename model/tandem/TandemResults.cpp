/*
 * Computes the tandem's values by intersecting two straight beams, with transducer 2's beam
 * unfolded at its bottom reflections. The geometry of both probes gives the smallest spacing and
 * the probe results; the reflector pair, when there is one, gives the dead zone, the tilt and the
 * covered bands. The loop over one and two reflections reads all of these, so they must be filled
 * in before it. Missing values travel through the Maybe arithmetic and end as empty fields, and a
 * comparison with one raises no warning.
 */
#include "tandem/TandemResults.h"

#include <cmath>
#include <variant>

#include "numeric/FiniteArithmetic.h"

namespace tandem {

using namespace finite;

std::string_view TandemWarningId(TandemWarning warning) {
    switch (warning) {
        case TandemWarning::SpacingBelowMinimum:
            return "spacing-below-minimum";
        case TandemWarning::NotATandemPair:
            return "not-a-tandem-pair";
        case TandemWarning::UnequalAngles:
            return "unequal-angles";
        case TandemWarning::CladdingIgnored:
            return "cladding-ignored";
    }
    return {};
}

std::string_view PathWarningId(PathWarning warning) {
    switch (warning) {
        case PathWarning::CrossingOutsidePlate:
            return "crossing-outside-plate";
        case PathWarning::CrossingInTopDeadZone:
            return "crossing-in-top-dead-zone";
        case PathWarning::NearField1:
            return "near-field-1";
        case PathWarning::NearField2:
            return "near-field-2";
        case PathWarning::TargetSpacingBelowMinimum:
            return "target-spacing-below-minimum";
        case PathWarning::TargetSpacingNegative:
            return "target-spacing-negative";
        case PathWarning::TargetSpacingBeyondField:
            return "target-spacing-beyond-field";
        case PathWarning::DeepestCrossingBelowPlate:
            return "deepest-crossing-below-plate";
    }
    return {};
}

// The default PairInputs here must match the level reported as BandLevelDb, which is read from a
// default PairInputs too.
TandemResults ComputeTandemResults(const DesignParameters& design,
                                   std::optional<double> targetDepth) {
    return ComputeTandemResults(design, targetDepth, PlanPairOf(design, PairInputs{}));
}

TandemResults ComputeTandemResults(const DesignParameters& design,
                                   std::optional<double> targetDepth,
                                   const std::variant<PlanPair, PlanRefusal>& pairOrRefusal) {
    const ProbeParameters p1 = ProbeOf(design, 1);
    const ProbeParameters p2 = ProbeOf(design, 2);
    const ProbeGeometry g1 = ComputeProbeGeometry(design, p1);
    const ProbeGeometry g2 = ComputeProbeGeometry(design, p2);
    const double t = design.DHeight;
    const double l = design.L;
    const double c = design.CT;
    const double cp = design.UnitSpeed;

    // The braces zero the members that have no initialiser. A path skipped in the loop below
    // relies on this for InPlate being false.
    TandemResults r{};
    // No critical angle unless the prism is slower than the plate.
    if (c > 0 && cp >= 0 && cp < c)
        r.SecondCriticalDeg = IfFinite(std::asin(cp / c) * 180 / kPiApprox);
    r.TargetDepth = targetDepth.value_or(t / 2);
    // At exactly this spacing the footprints touch, and the strict comparison below gives no
    // warning.
    r.MinSpacing = Sum(IfFinite(g1.FootprintHalf), IfFinite(g2.FootprintHalf));
    r.Probes = {ComputeProbeResults(design, p1, g1), ComputeProbeResults(design, p2, g2)};

    // The bands are those of a plan's zone at the design's own spacing: a
    // vertical face, the plan's level, no cap, the probe kept off the flaw
    // plane.
    r.BandLevelDb = PairInputs{}.LevelDb;
    // Both stay empty for a refused pair, which leaves the dead zone, the tilt and the bands empty
    // as well.
    std::array<std::optional<PlanPair>, 2> pairs;
    if (const auto* pair = std::get_if<PlanPair>(&pairOrRefusal)) {
        // The pair's angles do not depend on the path; only its bounces do.
        pairs[0] = *pair;
        pairs[1] = *pair;
        pairs[1]->Bounces = 2;
    } else {
        r.PairRefusal = std::get<PlanRefusal>(pairOrRefusal);
    }
    // The tilt is half the difference of the angles, turned from radians to degrees: 50 and 45
    // degrees give 2.5. Equal angles leave it empty, and that is what keeps the unequal-angles
    // warning off.
    if (pairs[0]) {
        r.TopDeadZone = pairs[0]->TopDeadZone;
        if (g1.RefractionAngle != g2.RefractionAngle)
            r.TiltSeenDeg = (g1.RefractionAngle - g2.RefractionAngle) / 2 * 180 / kPiApprox;
    }

    // Warnings are appended as they are raised, so the calls below must keep the order of the
    // enumeration.
    const auto warn = [&r](TandemWarning warning, bool on) {
        if (on) r.Warnings.push_back(warning);
    };
    warn(TandemWarning::SpacingBelowMinimum, r.MinSpacing && l < *r.MinSpacing);
    warn(TandemWarning::NotATandemPair, r.PairRefusal.has_value());
    warn(TandemWarning::UnequalAngles, r.TiltSeenDeg.has_value());
    warn(TandemWarning::CladdingIgnored, design.Naplavka);

    // When either transducer cannot take part, both paths keep their number of bounces and nothing
    // else.
    const bool crossingsExist = !OutOfPair(g1) && !OutOfPair(g2);
    const Maybe b1 = IfFinite(g1.RefractionAngle);
    const Maybe b2 = IfFinite(g2.RefractionAngle);
    // Setting the two beams' x equal gives z (tan(beta1) + tan(beta2)) = 2k t tan(beta2) - L; this
    // is the factor of z.
    const Maybe den = Sum(Tan(b1), Tan(b2));
    const double longestSpacing = FieldInfo(NumericField::L).limits.maxValue;
    for (int32_t k = 1; k <= 2; ++k) {
        PathResults& path = r.Paths[static_cast<std::size_t>(k - 1)];
        path.Bounces = k;
        if (!crossingsExist) continue;
        // Transducer 2's beam climbs from its k-th bottom point where
        // x = -L + 2k t tan(beta2) - z tan(beta2); transducer 1's descends
        // where x = z tan(beta1).
        const Maybe twoKT = 2.0 * k * t;
        // With t = 40, both angles 45 degrees, L = 30 and k = 1, the reach is 80 and the factor 2,
        // so the beams cross at depth (80 - 30) / 2 = 25. Solved for L at depth 20, the same
        // equation gives 80 - 20 * 2 = 40.
        const Maybe reach = Product(twoKT, Tan(b2));
        path.CrossingDepth = Quotient(Difference(reach, l), den);
        path.CrossingX = Product(path.CrossingDepth, Tan(b1));
        // Both surfaces count as inside the plate; a missing depth does not.
        path.InPlate = path.CrossingDepth && *path.CrossingDepth >= 0 && *path.CrossingDepth <= t;
        path.SpacingForDepth = Difference(reach, Product(r.TargetDepth, den));
        // The crossing sinks as the probes move together, so the smallest spacing gives the
        // deepest one.
        path.DeepestCrossing = Quotient(Difference(reach, r.MinSpacing), den);
        if (const auto& pair = pairs[static_cast<std::size_t>(k - 1)]) {
            if (const auto band = Band(*pair, l)) {
                path.CoveredFrom = band->From;
                path.CoveredTo = band->To;
            }
        }

        const Maybe z = path.CrossingDepth;
        // Each leg is its vertical run over the cosine of its angle. Beam 2 runs down and up 2k t
        // - z in all: 80 - 25 = 55 in the example above, so the legs are 35.4 and 77.8 mm.
        const Maybe leg1 = Quotient(z, Cos(b1));
        const Maybe leg2 = Quotient(Difference(twoKT, z), Cos(b2));
        if (path.InPlate) {
            path.SoundPath = Sum(leg1, leg2);
            // Both wedge paths are covered at the prism's speed, the rest at the plate's.
            // Millimetres over metres per second are milliseconds, hence the 1000: 80 mm at 3200
            // m/s take 25 µs.
            const Maybe wedges = Quotient(static_cast<double>(p1.PEPHeit) + p2.PEPHeit, cp);
            path.TransitTime = Product(Sum(wedges, Quotient(path.SoundPath, c)), 1000.0);
        }

        const auto pathWarn = [&path](PathWarning warning, bool on) {
            if (on) path.Warnings.push_back(warning);
        };
        const auto below = [](Maybe a, Maybe b) { return a && b && *a < *b; };
        const Maybe n1 = r.Probes[0].NearField;
        const Maybe n2 = r.Probes[1].NearField;
        const Maybe spacing = path.SpacingForDepth;
        const bool negative = spacing && *spacing < 0;
        // A crossing that does not exist is not reported as outside the plate.
        pathWarn(PathWarning::CrossingOutsidePlate, z && !path.InPlate);
        pathWarn(PathWarning::CrossingInTopDeadZone, path.InPlate && below(z, r.TopDeadZone));
        pathWarn(PathWarning::NearField1, path.InPlate && below(leg1, n1));
        pathWarn(PathWarning::NearField2, path.InPlate && below(leg2, n2));
        // A spacing of -5 with a minimum of 20 raises only the negative warning.
        pathWarn(PathWarning::TargetSpacingBelowMinimum, !negative && below(spacing, r.MinSpacing));
        pathWarn(PathWarning::TargetSpacingNegative, negative);
        pathWarn(PathWarning::TargetSpacingBeyondField, spacing && *spacing > longestSpacing);
        pathWarn(PathWarning::DeepestCrossingBelowPlate, below(t, path.DeepestCrossing));
    }
    return r;
}

}  // namespace tandem
