#pragma once
// How strongly a transducer sends or hears off its axis, and how strongly the
// pair sees a flat reflector that returns transducer 1's rays specularly to
// transducer 2: the strongest pair of rays and the angles kept above a level.

#include <optional>

namespace tandem {

// One-way directivity |sinc(pi D sin(offAxis) / lambda)| of a line aperture of
// effective size D in the plane of incidence, 1 on the axis; nothing for a
// wavelength that is not positive or a value that is not finite.
std::optional<double> Directivity(double size, double wavelength, double offAxis);

// The off-axis angle, radians, at which the one-way directivity falls to
// `levelDb` in its main lobe; nothing when the level is not below 0 dB or the
// lobe does not fall that far within 90 degrees.
std::optional<double> OneWayHalfAngle(double size, double wavelength, double levelDb);

// The two beams and the reflector's tilt from vertical, all angles in
// radians; a positive tilt puts the face's lower end farther from the probes.
// A ray of transducer 1 at theta1 comes back to transducer 2 along
// theta2 = theta1 - 2 tilt.
struct ReflectorPair {
    double Beta1;
    double Beta2;
    double Size1;
    double Size2;
    double Wavelength;
    double Tilt;
};

struct AngleInterval {
    double From;
    double To;
};

// The angles theta1 whose ray and whose return both enter the plate
// (0 < theta1, theta2 < 90 degrees), kept a hair inside both ends so that no
// tangent is ever taken at 90 degrees; nothing when the tilt leaves none.
std::optional<AngleInterval> RayAngles(const ReflectorPair& pair);

// A(theta1) = D1(theta1 - beta1) * D2(theta2 - beta2).
double PairAmplitude(const ReflectorPair& pair, double theta1);

// Theta1 of the strongest pair of rays, the maximum of A over the ray angles;
// nothing when there are none.
std::optional<double> StrongestAngle(const ReflectorPair& pair);

// The connected interval of theta1 around `strongest` on which
// 20 log10 A >= levelDb; nothing when A is below the level even there.
std::optional<AngleInterval> AdmissibleAngles(const ReflectorPair& pair, double strongest,
                                              double levelDb);

}  // namespace tandem
