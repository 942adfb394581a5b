#include "TandemResults.h"

#include <algorithm>
#include <cmath>

#include "ProbeGeometry.h"
#include "ProbeParameters.h"

namespace tandem {

namespace {

std::optional<double> IfFinite(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

ProbeResults ResultsOf(const DesignParameters& design, const ProbeParameters& probe,
                       const ProbeGeometry& g) {
    const double t = design.DHeight;
    const double beta = g.RefractionAngle;
    const double n0 = g.EffectiveSize * g.EffectiveSize / (4 * g.Wavelength);
    const double cosBeta = std::cos(beta);
    const double cosAlpha = std::cos(g.AngleRad);
    const double w = probe.PEPHeit * (static_cast<double>(design.UnitSpeed) / design.CT) *
                     (cosBeta * cosBeta) / (cosAlpha * cosAlpha);
    return {
        probe.Index,
        std::fabs(g.SnellRatio) >= 1,
        t * std::tan(beta),
        2 * t * std::tan(beta),
        t / cosBeta,
        n0,
        w,
        n0 - w,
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
    if (cp < c) r.SecondCriticalDeg = IfFinite(std::asin(cp / c) * 180 / kPiApprox);
    r.TargetDepth = targetDepth.value_or(t / 2);
    r.MinSpacing = g1.FootprintHalf + g2.FootprintHalf;
    r.Probes = {ResultsOf(design, p1, g1), ResultsOf(design, p2, g2)};

    const double b1 = g1.RefractionAngle;
    const double b2 = g2.RefractionAngle;
    const double gamma1 = g1.HalfDivergence;
    const double gamma2 = g2.HalfDivergence;
    const double den = std::tan(b1) + std::tan(b2);
    const double footprints = g1.FootprintHalf + g2.FootprintHalf;
    for (int32_t k = 1; k <= 2; ++k) {
        PathResults& path = r.Paths[static_cast<std::size_t>(k - 1)];
        path.Bounces = k;
        // Transducer 2's beam climbs from its k-th bottom point where
        // x = -L + 2k t tan(beta2) - z tan(beta2); transducer 1's descends
        // where x = z tan(beta1).
        const double reach = 2 * k * t * std::tan(b2);
        path.CrossingDepth = den == 0 ? std::nullopt : IfFinite((reach - l) / den);
        if (path.CrossingDepth) path.CrossingX = IfFinite(*path.CrossingDepth * std::tan(b1));
        path.InPlate = path.CrossingDepth && *path.CrossingDepth >= 0 && *path.CrossingDepth <= t;
        path.SpacingForDepth = IfFinite(reach - r.TargetDepth * den);
        path.DeepestCrossing = den == 0 ? std::nullopt : IfFinite((reach - r.MinSpacing) / den);

        // The deep edge pairs transducer 1's shallow divergence ray with
        // transducer 2's far one, the shallow edge the other two.
        const double deep = (2 * k * t * std::tan(b2 + gamma2) - l + footprints) /
                            (std::tan(b1 - gamma1) + std::tan(b2 + gamma2));
        const double shallow = (2 * k * t * std::tan(b2 - gamma2) - l - footprints) /
                               (std::tan(b1 + gamma1) + std::tan(b2 - gamma2));
        const double from = std::max(0.0, shallow);
        const double to = std::min(t, deep);
        if (!std::isnan(shallow) && !std::isnan(deep) && from <= to) {
            path.CoveredFrom = from;
            path.CoveredTo = to;
        }

        if (path.InPlate) {
            const double z = *path.CrossingDepth;
            const double sound = (2 * k * t - z) / std::cos(b2) + z / std::cos(b1);
            path.SoundPath = IfFinite(sound);
            path.TransitTime =
                IfFinite(((static_cast<double>(p1.PEPHeit) + p2.PEPHeit) / cp + sound / c) * 1000);
        }
    }
    return r;
}

}  // namespace tandem
