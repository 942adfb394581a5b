/*
 * Turns one transducer's inputs and the shared plate and wedge values into angles, lengths and
 * beam spread in a single pass. The order matters: the refraction angle feeds the effective size,
 * which feeds the divergence, which feeds the spread runs. Nothing is rejected, so callers must
 * cope with non-finite results.
 */
#include "probe/ProbeGeometry.h"

#include <cmath>
#include <numbers>

namespace tandem {

ProbeGeometry ComputeProbeGeometry(const DesignParameters& design, const ProbeParameters& probe) {
    // A frequency of 0 would divide by zero; 100 kHz stands in for it.
    const double f = design.F == 0 ? 100.0 : static_cast<double>(design.F);
    const double ct = design.CT;
    const double unitSpeed = design.UnitSpeed;
    const double dHeight = design.DHeight;
    const double angle = probe.Angle;
    const double pepSize = probe.PEPSize;
    const double pepHeit = probe.PEPHeit;

    ProbeGeometry g{};
    g.AngleRad = angle * kPiApprox / 180;
    // For 30 degrees, ct 3000 and unitSpeed 2500 the ratio is about 0.5 * 1.2 = 0.6, refracting to
    // about 36.9 degrees. A NaN ratio fails both tests below and stays NaN through asin.
    g.SnellRatio = std::sin(g.AngleRad) * ct / unitSpeed;
    // Beyond the critical angle the beam runs along the surface; a negative
    // angle beyond it is the mirror image.
    if (g.SnellRatio >= 1) {
        g.RefractionAngle = std::numbers::pi / 2;
    } else if (g.SnellRatio <= -1) {
        g.RefractionAngle = -std::numbers::pi / 2;
    } else {
        g.RefractionAngle = std::asin(g.SnellRatio);
    }
    g.Wavelength = ct / f;
    g.EffectiveSize = std::cos(g.RefractionAngle) * pepSize / std::cos(g.AngleRad);
    g.DivergenceRatio = 0.6 * g.Wavelength / g.EffectiveSize;
    // The cap keeps asin within its domain when the effective size shrinks towards zero near the
    // critical angle; a NaN ratio also takes the capped value.
    g.HalfDivergence = g.DivergenceRatio < 0.7 ? std::asin(g.DivergenceRatio) : std::asin(0.7);
    g.CentralRun = dHeight * std::tan(g.RefractionAngle);
    g.PlusSpreadRun = dHeight * std::tan(g.RefractionAngle + g.HalfDivergence);
    g.MinusSpreadRun = dHeight * std::tan(g.RefractionAngle - g.HalfDivergence);
    g.FootprintHalf = pepSize / 2 / std::cos(g.AngleRad);
    g.AxisRun = std::sin(g.AngleRad) * pepHeit;
    g.AxisRise = std::cos(g.AngleRad) * pepHeit;
    g.HalfSizeRun = std::cos(g.AngleRad) * pepSize / 2;
    g.HalfSizeRise = std::sin(g.AngleRad) * pepSize / 2;
    g.PlateRun = std::sin(g.AngleRad) * 2500 / 2 / f;
    g.PlateRise = std::cos(g.AngleRad) * 2500 / 2 / f;
    g.AngleDeg = g.AngleRad * 180 / kPiApprox;
    g.RefractionDeg = g.RefractionAngle * 180 / kPiApprox;
    g.BeamWidthDeg = 2 * g.HalfDivergence * 180 / kPiApprox;
    g.AngleBA = 90 - g.AngleDeg;
    g.LengthAB = std::tan(g.AngleRad) * pepSize / 2 + pepHeit;
    return g;
}

}  // namespace tandem
