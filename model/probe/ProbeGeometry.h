#pragma once
// The acoustic and geometric quantities of one transducer, derived from the
// design by Snell's law and the beam-spread rule. Pure arithmetic on doubles:
// values typed out of range may give infinities or NaN, which stay doubles.

#include "design/DesignParameters.h"
#include "probe/ProbeParameters.h"

namespace tandem {

// Degrees and radians are converted with this constant, in both directions.
inline constexpr double kPiApprox = 3.14159;

struct ProbeGeometry {
    double AngleRad;
    double SnellRatio;
    double RefractionAngle;
    double Wavelength;
    double EffectiveSize;
    double DivergenceRatio;
    double HalfDivergence;
    double CentralRun;
    double PlusSpreadRun;
    double MinusSpreadRun;
    double FootprintHalf;
    double AxisRun;
    double AxisRise;
    double HalfSizeRun;
    double HalfSizeRise;
    double PlateRun;
    double PlateRise;
    double AngleDeg;
    double RefractionDeg;
    double BeamWidthDeg;
    double AngleBA;
    double LengthAB;
};

ProbeGeometry ComputeProbeGeometry(const DesignParameters& design, const ProbeParameters& probe);

}  // namespace tandem
