/*
 * Works out where the two beams cross, and the figures that depend on it, from one design and two
 * probe geometries. Values pass through small optional steps, so a missing one empties only what
 * is built on it. ComputeTandemResults sets the target depth and least spacing first, because the
 * loop over one and two bottom reflections reads both.
 */
#include "TandemResults.h"

#include <algorithm>
#include <cmath>

#include "ProbeGeometry.h"
#include "ProbeParameters.h"

namespace tandem {

namespace {

using Maybe = std::optional<double>;

Maybe IfFinite(double value) { return std::isfinite(value) ? Maybe(value) : std::nullopt; }

// Each step below takes only values that exist and gives nothing where the
// arithmetic would leave the finite numbers, so no NaN is ever formed, shown
// or compared.
Maybe Sum(Maybe a, Maybe b) { return a && b ? IfFinite(*a + *b) : std::nullopt; }
Maybe Difference(Maybe a, Maybe b) { return a && b ? IfFinite(*a - *b) : std::nullopt; }
Maybe Product(Maybe a, Maybe b) { return a && b ? IfFinite(*a * *b) : std::nullopt; }
// The divisor is tested before dividing; this is how parallel beams, whose tangents sum to zero,
// get no crossing.
Maybe Quotient(Maybe a, Maybe b) { return a && b && *b != 0 ? IfFinite(*a / *b) : std::nullopt; }
Maybe Tan(Maybe angle) { return angle ? IfFinite(std::tan(*angle)) : std::nullopt; }
Maybe Cos(Maybe angle) { return angle ? IfFinite(std::cos(*angle)) : std::nullopt; }

ProbeResults ResultsOf(const DesignParameters& design, const ProbeParameters& probe,
                       const ProbeGeometry& g) {
    const Maybe t = design.DHeight;
    const Maybe beta = IfFinite(g.RefractionAngle);
    const Maybe wavelength = IfFinite(g.Wavelength);
    const Maybe size = IfFinite(g.EffectiveSize);
    const Maybe n0 = Quotient(Product(size, size), Product(4.0, wavelength));
    const Maybe cosBeta = Cos(beta);
    const Maybe cosAlpha = Cos(IfFinite(g.AngleRad));
    const Maybe speeds = Quotient(static_cast<double>(design.UnitSpeed), design.CT);
    // Prism height scaled by the speed ratio and the squared cosines: height 12 at speeds 2700 and
    // 3260, with both angles zero, gives about 9.94. A zero CT leaves it empty, and the near field
    // with it.
    const Maybe w = Quotient(Product(Product(probe.PEPHeit, speeds), Product(cosBeta, cosBeta)),
                             Product(cosAlpha, cosAlpha));
    const Maybe halfSkip = Product(t, Tan(beta));
    // Filled by position, so the order must match ProbeResults; six members share one type, and a
    // swap would still compile.
    return {
        probe.Index,
        std::fabs(g.SnellRatio) >= 1,
        halfSkip,
        Product(2.0, halfSkip),
        Quotient(t, cosBeta),
        n0,
        w,
        Difference(n0, w),
    };
}

}  // namespace

TandemResults ComputeTandemResults(const DesignParameters& design,
                                   std::optional<double> targetDepth) {
    const ProbeParameters p1 = ProbeOf(design, 1);
    const ProbeParameters p2 = ProbeOf(design, 2);
    const ProbeGeometry g1 = ComputeProbeGeometry(design, p1);
    const ProbeGeometry g2 = ComputeProbeGeometry(design, p2);
    const double t = design.DHeight;
    const double l = design.L;
    const double c = design.CT;
    const double cp = design.UnitSpeed;

    TandemResults r{};
    // No critical angle unless the prism is slower than the plate.
    if (c > 0 && cp >= 0 && cp < c)
        r.SecondCriticalDeg = IfFinite(std::asin(cp / c) * 180 / kPiApprox);
    r.TargetDepth = targetDepth.value_or(t / 2);
    r.MinSpacing = Sum(IfFinite(g1.FootprintHalf), IfFinite(g2.FootprintHalf));
    r.Probes = {ResultsOf(design, p1, g1), ResultsOf(design, p2, g2)};

    const Maybe b1 = IfFinite(g1.RefractionAngle);
    const Maybe b2 = IfFinite(g2.RefractionAngle);
    const Maybe gamma1 = IfFinite(g1.HalfDivergence);
    const Maybe gamma2 = IfFinite(g2.HalfDivergence);
    const Maybe den = Sum(Tan(b1), Tan(b2));
    for (int32_t k = 1; k <= 2; ++k) {
        PathResults& path = r.Paths[static_cast<std::size_t>(k - 1)];
        path.Bounces = k;
        // Transducer 2's beam climbs from its k-th bottom point where
        // x = -L + 2k t tan(beta2) - z tan(beta2); transducer 1's descends
        // where x = z tan(beta1).
        const Maybe twoKT = 2.0 * k * t;
        const Maybe reach = Product(twoKT, Tan(b2));
        // Equating the two x expressions gives this depth. With both tangents 1, t = 12 and L =
        // 10, one bounce gives (24 - 10) / 2 = 7, and two give 19, below the plate.
        path.CrossingDepth = Quotient(Difference(reach, l), den);
        path.CrossingX = Product(path.CrossingDepth, Tan(b1));
        path.InPlate = path.CrossingDepth && *path.CrossingDepth >= 0 && *path.CrossingDepth <= t;
        path.SpacingForDepth = Difference(reach, Product(r.TargetDepth, den));
        path.DeepestCrossing = Quotient(Difference(reach, r.MinSpacing), den);

        // The deep edge pairs transducer 1's shallow divergence ray with
        // transducer 2's far one, the shallow edge the other two.
        const Maybe deep =
            Quotient(Sum(Difference(Product(twoKT, Tan(Sum(b2, gamma2))), l), r.MinSpacing),
                     Sum(Tan(Difference(b1, gamma1)), Tan(Sum(b2, gamma2))));
        // MinSpacing, the sum of both half footprints, is added for the deep edge and subtracted
        // here, because the rays leave from opposite footprint edges. With zero divergence and
        // MinSpacing 4, the example above gives a deep edge of 9 and a shallow one of 5.
        const Maybe shallow = Quotient(
            Difference(Difference(Product(twoKT, Tan(Difference(b2, gamma2))), l), r.MinSpacing),
            Sum(Tan(Sum(b1, gamma1)), Tan(Difference(b2, gamma2))));
        if (deep && shallow) {
            const double from = std::max(0.0, *shallow);
            const double to = std::min(t, *deep);
            // The band 5 to 9 passes; two bounces give 17 to 21, cut by the plate to 17 and 12, so
            // both ends stay empty.
            if (from <= to) {
                path.CoveredFrom = from;
                path.CoveredTo = to;
            }
        }

        if (path.InPlate) {
            const Maybe z = path.CrossingDepth;
            // Counting each reflection as a straight run, transducer 2's beam covers a height of
            // 2kt - z: 17 for z = 7. At 45 degrees both legs together make 24 / 0.707, about 33.9.
            const Maybe sound = Sum(Quotient(Difference(twoKT, z), Cos(b2)), Quotient(z, Cos(b1)));
            path.SoundPath = sound;
            const Maybe wedges = Quotient(static_cast<double>(p1.PEPHeit) + p2.PEPHeit, cp);
            path.TransitTime = Product(Sum(wedges, Quotient(sound, c)), 1000.0);
        }
    }
    return r;
}

}  // namespace tandem
