#pragma once
// The flaw face a tandem pair really sees and what a shear wave keeps on its
// way there and back: the tilt of the face seen best and the tilts accepted
// at a level, the incidence on that face, the third critical angle, the
// reflection at a free face, each path's loss, the level of a vertical flaw;
// and the other way round, the prism angles that see a weld bevel. Plain
// arithmetic: what does not exist is nothing, never NaN or an infinity.
//
// Angles in degrees, converted as the transducers' geometry converts them; a
// positive tilt puts the face's lower end farther from the probes.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "design/DesignParameters.h"
#include "pair/PairInputs.h"

namespace tandem {

// The plate's longitudinal speed c_L, m/s, that may be typed.
inline constexpr double kLeastLongitudinalSpeed = 1000;
inline constexpr double kMostLongitudinalSpeed = 20000;

enum class LongitudinalSpeedFault {
    OutOfRange,     // not a number within the least and the most
    NotAboveShear,  // c_L <= c_T: no third critical angle, no such solid
};

// Why `longitudinalSpeed` cannot be the plate's beside its shear speed, if it
// cannot.
std::optional<LongitudinalSpeedFault> LongitudinalSpeedFaultOf(double longitudinalSpeed,
                                                               double shearSpeed);

// asin(c_T / c_L); nothing unless 0 < c_T < c_L.
std::optional<double> ThirdCriticalDeg(double shearSpeed, double longitudinalSpeed);

// |R| of a shear wave polarised in the plane of incidence at a free face, the
// angle taken from the face's normal: 1 past the third critical angle, where
// no longitudinal wave leaves the face. Nothing for speeds that fail
// LongitudinalSpeedFaultOf's test or an angle that is not finite.
std::optional<double> ShearReflection(double angleDeg, double shearSpeed, double longitudinalSpeed);

enum class ReflectorWarning {
    IncidenceBelowThirdCritical,  // the face converts much of the shear wave
    BounceBelowThirdCritical,     // so does every free-surface bounce of transducer 2's ray
    VerticalFlawNotSeen,          // the best pair of rays off a vertical face is under the level
    TiltedFaceSeen,               // the pair sees a tilted face best, not a vertical one
};

// Stable ids, e.g. "incidence-below-third-critical".
std::string_view ReflectorWarningId(ReflectorWarning warning);

// Everything that needs the pair is nothing when the design makes no pair
// (the tandem results say why); everything that needs c_L is nothing when
// LongitudinalSpeedFaultOf finds fault with it.
struct ReflectorResults {
    double LongitudinalSpeed;
    double LevelDb;  // pitch-catch, at the accepted tilts' ends
    std::optional<double> ThirdCriticalDeg;
    std::optional<double> TiltDeg;          // tau* = (beta1 - beta2) / 2, 0 for equal angles
    std::optional<double> AcceptedFromDeg;  // the tilts around tau* seen at the level
    std::optional<double> AcceptedToDeg;
    std::optional<double> IncidenceDeg;      // on the face seen best: 90 - (beta1 + beta2) / 2
    std::optional<double> FaceReflection;    // |R| there
    std::optional<double> BottomReflection;  // |R(beta2)|, at each free surface
    // 20 log10 of the face's and every free surface's reflection, once and
    // twice off the bottom; nothing as well where a reflection is 0.
    std::array<std::optional<double>, 2> PathLossDb;
    std::optional<double> VerticalFlawDb;    // the best pair of rays off a vertical face
    std::vector<ReflectorWarning> Warnings;  // in the order of the enumeration
};

// `levelDb`: the pitch-catch level a tilt must reach, the zone plan's by
// default.
ReflectorResults ComputeReflector(const DesignParameters& design, double longitudinalSpeed,
                                  double levelDb = PairInputs{}.LevelDb);

enum class BevelFace {
    Near,  // the face's lower end away from the probes: tilt +b
    Far,   // tilt -b
};

inline constexpr double kDefaultBevelIncidenceDeg = 45;

enum class BevelWarning {
    ImpossibleAngle,  // a beta outside 0..90 degrees, or no prism angle of the field gives it
    IncidenceBelowThirdCritical,
    BounceBelowThirdCritical,  // beta2 below the third critical angle
    PrismBelowFirstCritical1,  // a longitudinal wave enters the plate too
    PrismBelowFirstCritical2,
};

// Stable ids, e.g. "prism-below-first-critical-2".
std::string_view BevelWarningId(BevelWarning warning);

// The rays that meet a bevel face at the wanted incidence and the prism
// angles that send them; then those angles rounded to the integers the
// fields take, and the rays and the tilt that the integers give. A prism
// angle is nothing where its beta is impossible, and so is all that follows
// from it; the face and its rays are nothing only for a bevel or an
// incidence too large for them to be finite numbers. The warnings judge the
// rays and angles asked for, not the rounded ones.
struct BevelAngles {
    std::optional<double> TiltDeg;
    std::optional<double> Beta1Deg;     // 90 - incidence + tilt
    std::optional<double> Beta2Deg;     // 90 - incidence - tilt
    std::optional<double> Angle1Exact;  // asin(sin beta * UnitSpeed / CT)
    std::optional<double> Angle2Exact;
    std::optional<int32_t> Angle1;
    std::optional<int32_t> Angle2;
    std::optional<double> Beta1DegRounded;
    std::optional<double> Beta2DegRounded;
    std::optional<double> TiltDegRounded;
    std::vector<BevelWarning> Warnings;  // in the order of the enumeration
};

// The design gives the speeds; its angles are not read.
BevelAngles ComputeBevelAngles(const DesignParameters& design, double bevelDeg, BevelFace face,
                               double incidenceDeg, double longitudinalSpeed);

}  // namespace tandem
