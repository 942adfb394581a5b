#include "probe/ProbeResults.h"

#include <cmath>

#include "numeric/FiniteArithmetic.h"

namespace tandem {

using namespace finite;

bool OutOfPair(const ProbeGeometry& g) {
    // A ratio that is not a number makes a transducer that cannot be worked
    // out, which is another matter than one out of the pair.
    if (std::isnan(g.SnellRatio)) return false;
    return std::fabs(g.SnellRatio) >= 1 || !(g.RefractionAngle > 0);
}

ProbeResults ComputeProbeResults(const DesignParameters& design, const ProbeParameters& probe,
                                 const ProbeGeometry& g) {
    const bool pastCritical = std::fabs(g.SnellRatio) >= 1;
    const bool inPair = !OutOfPair(g);
    const Maybe t = design.DHeight;
    const Maybe beta = IfFinite(g.RefractionAngle);
    const Maybe wavelength = IfFinite(g.Wavelength);
    const Maybe size = IfFinite(g.EffectiveSize);
    const Maybe n0 = Quotient(Product(size, size), Product(4.0, wavelength));
    const Maybe cosBeta = Cos(beta);
    const Maybe cosAlpha = Cos(IfFinite(g.AngleRad));
    const Maybe speeds = Quotient(static_cast<double>(design.UnitSpeed), design.CT);
    const Maybe w = Quotient(Product(Product(probe.PEPHeit, speeds), Product(cosBeta, cosBeta)),
                             Product(cosAlpha, cosAlpha));
    const Maybe halfSkip = Product(t, Tan(beta));
    ProbeResults p{probe.Index, pastCritical,     std::nullopt, std::nullopt, std::nullopt, n0,
                   w,           Difference(n0, w)};
    if (inPair) {
        p.HalfSkip = halfSkip;
        p.FullSkip = Product(2.0, halfSkip);
        p.LegPath = Quotient(t, cosBeta);
    }
    // No shear wave in the plate, so no near field in it either.
    if (pastCritical) {
        p.ApertureNearField = std::nullopt;
        p.WedgeProductPath = std::nullopt;
        p.NearField = std::nullopt;
    }
    return p;
}

}  // namespace tandem
