#include "reflector/Reflector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "numeric/BracketedRoot.h"
#include "numeric/UnimodalTop.h"
#include "pair/Directivity.h"
#include "pair/PlanPair.h"
#include "probe/ProbeGeometry.h"
#include "probe/ProbeParameters.h"

namespace tandem {

namespace {

constexpr double kPi = std::numbers::pi;
// Beyond this tilt either way no ray and its return both enter the plate.
constexpr double kSteepestTilt = kPi / 4;
// The accepted tilts are walked out from the tilt seen best in steps of a
// quarter of the narrower lobe, at most this many a side, then the end is
// found in the last step to a tenth of a nanoradian, far below anything a
// probe can tell apart.
constexpr int kMostTiltSteps = 1024;
constexpr double kTiltResolution = 1e-10;

double Rad(double deg) { return deg * kPiApprox / 180; }
double Deg(double rad) { return rad * 180 / kPiApprox; }

bool SpeedsMakeThirdCritical(double shearSpeed, double longitudinalSpeed) {
    return std::isfinite(shearSpeed) && std::isfinite(longitudinalSpeed) && shearSpeed > 0 &&
           shearSpeed < longitudinalSpeed;
}

// Outside its main lobe a factor is at most sinc's first side lobe, so a
// level above that is reached, if at all, only where both factors are in
// their main lobes. There the logarithm of each factor is concave in the ray
// angle for lobes narrower than this, so their product has one top, found
// by Brent's method: parabolas through the last three points where they
// close in, golden sections where they do not. Nothing when the shortcut
// does not hold.
constexpr double kSideLobePeak = 0.2173;  // |sinc| at x = 4.4934
constexpr double kWidestLobe = 0.5;       // lambda / D, a lobe of 30 degrees either way
// The top's angle to about 1e-8 radians, which leaves its height within
// about 1e-14: near a top A changes with the square of the distance.
constexpr double kTopRelativeTolerance = 1.5e-8;
constexpr double kTopAbsoluteTolerance = 1e-12;

std::optional<double> MainLobesTop(const ReflectorPair& pair, double floor) {
    if (!(floor > kSideLobePeak)) return std::nullopt;
    const double reach1 = pair.Wavelength / std::fabs(pair.Size1);
    const double reach2 = pair.Wavelength / std::fabs(pair.Size2);
    if (!(reach1 < kWidestLobe && reach2 < kWidestLobe)) return std::nullopt;
    const auto rays = RayAngles(pair);
    if (!rays) return 0.0;
    const double half1 = std::asin(reach1);
    const double half2 = std::asin(reach2);
    // theta2 = theta1 - 2 tilt lies in its lobe around beta2.
    const double lo =
        std::max({rays->From, pair.Beta1 - half1, pair.Beta2 + 2 * pair.Tilt - half2});
    const double hi = std::min({rays->To, pair.Beta1 + half1, pair.Beta2 + 2 * pair.Tilt + half2});
    if (!(lo < hi)) return 0.0;
    const auto amplitude = [&pair](double theta) { return PairAmplitude(pair, theta); };
    const double top =
        UnimodalTop(amplitude, lo, hi, kTopRelativeTolerance, kTopAbsoluteTolerance).Value;
    return std::max({top, PairAmplitude(pair, lo), PairAmplitude(pair, hi)});
}

// How far the strongest pair of rays off a face of `tilt` (radians) comes
// back above the level, negative below it: the pair sees the face when this
// is not negative, which is when the admissible angles are not empty. It is
// continuous in the tilt wherever the main lobes' top is taken, so the ends
// of the accepted tilts are its roots.
double TopAboveLevel(ReflectorPair pair, double tilt, double floor) {
    pair.Tilt = tilt;
    if (const auto top = MainLobesTop(pair, floor)) return *top - floor;
    const auto strongest = StrongestAngle(pair);
    // No rays at all: below any level, 0 among them.
    if (!strongest) return -1 - floor;
    return PairAmplitude(pair, *strongest) - floor;
}

struct TiltMargin {
    double tilt;
    double margin;  // TopAboveLevel there
};

bool IsSeen(const TiltMargin& t) { return t.margin >= 0; }

// The last tilt seen between `seen` and `unseen`, to kTiltResolution: the
// root of the margin, whose bracket always keeps a seen and an unseen end,
// so the answer is seen, as halvings alone would give it.
double LastSeen(const ReflectorPair& pair, TiltMargin seen, TiltMargin unseen, double floor) {
    return BracketedRoot([&](double tilt) { return TopAboveLevel(pair, tilt, floor); }, seen.tilt,
                         seen.margin, unseen.tilt, unseen.margin, kTiltResolution,
                         [](double margin) { return margin >= 0; })
        .Inside;
}

// The last tilt still seen on the side `direction` (+1 or -1) of `seen`: steps
// while the tilts are seen, then the root of the margin in the step that left
// them. Seen tilts end at the steepest tilt at the latest.
double AcceptedEnd(const ReflectorPair& pair, TiltMargin seen, int direction, double step,
                   double floor) {
    TiltMargin inside = seen;
    std::optional<TiltMargin> outside;
    for (int i = 0; i < kMostTiltSteps; ++i) {
        const double next = inside.tilt + direction * step;
        if (direction * next >= kSteepestTilt) break;
        const TiltMargin there{next, TopAboveLevel(pair, next, floor)};
        if (!IsSeen(there)) {
            outside = there;
            break;
        }
        inside = there;
    }
    if (!outside) {
        const double steepest = direction * kSteepestTilt;
        outside = TiltMargin{steepest, TopAboveLevel(pair, steepest, floor)};
        // A face this steep returns no ray into the plate; should one still
        // count as seen, the steepest tilt is the end.
        if (IsSeen(*outside)) return steepest;
    }
    return LastSeen(pair, inside, *outside, floor);
}

// The prism angle that refracts into `betaDeg`; nothing for a beta outside
// 0..90 degrees or one no prism angle reaches.
std::optional<double> PrismAngleFor(std::optional<double> betaDeg, double shearSpeed,
                                    double prismSpeed) {
    if (!betaDeg || !(*betaDeg > 0 && *betaDeg < 90) || !(shearSpeed > 0) || !(prismSpeed > 0))
        return std::nullopt;
    const double ratio = std::sin(Rad(*betaDeg)) * prismSpeed / shearSpeed;
    if (!(ratio <= 1)) return std::nullopt;
    return Deg(std::asin(ratio));
}

struct RoundedAngle {
    std::optional<int32_t> angle;
    std::optional<double> betaDeg;
};

// The nearest integer the transducer's angle field takes and the beta it
// gives, when it gives a ray into the plate.
RoundedAngle Rounded(const DesignParameters& design, int32_t index, std::optional<double> exact) {
    if (!exact) return {};
    const NumericField field = index == 1 ? NumericField::Angle1 : NumericField::Angle2;
    const FieldLimits& limits = FieldInfo(field).limits;
    const double nearest = std::round(*exact);
    if (!(nearest >= limits.minValue && nearest <= limits.maxValue)) return {};
    DesignParameters rounded = design;
    rounded.*(FieldInfo(field).member) = static_cast<int32_t>(nearest);
    const ProbeGeometry geometry = ComputeProbeGeometry(rounded, ProbeOf(rounded, index));
    if (TransducerRefusal(geometry)) return {};
    return {static_cast<int32_t>(nearest), geometry.RefractionDeg};
}

}  // namespace

std::optional<LongitudinalSpeedFault> LongitudinalSpeedFaultOf(double longitudinalSpeed,
                                                               double shearSpeed) {
    if (!(longitudinalSpeed >= kLeastLongitudinalSpeed &&
          longitudinalSpeed <= kMostLongitudinalSpeed))
        return LongitudinalSpeedFault::OutOfRange;
    if (!(shearSpeed < longitudinalSpeed)) return LongitudinalSpeedFault::NotAboveShear;
    return std::nullopt;
}

std::optional<double> ThirdCriticalDeg(double shearSpeed, double longitudinalSpeed) {
    if (!SpeedsMakeThirdCritical(shearSpeed, longitudinalSpeed)) return std::nullopt;
    return Deg(std::asin(shearSpeed / longitudinalSpeed));
}

std::optional<double> ShearReflection(double angleDeg, double shearSpeed,
                                      double longitudinalSpeed) {
    if (!SpeedsMakeThirdCritical(shearSpeed, longitudinalSpeed) || !(angleDeg >= 0) ||
        !(angleDeg <= 90))
        return std::nullopt;
    const double theta = Rad(angleDeg);
    const double kappa = longitudinalSpeed / shearSpeed;
    // s is the sine of the longitudinal wave's angle; past 1 that wave does
    // not leave the face, its cosine is imaginary and |R| is exactly 1.
    const double s = kappa * std::sin(theta);
    if (s > 1) return 1.0;
    const double converted = std::sin(2 * theta) * 2 * s * std::sqrt(1 - s * s);
    const double kept = kappa * kappa * std::pow(std::cos(2 * theta), 2);
    // Both terms are not negative; they vanish together only at 45 degrees
    // for c_L / c_T = sqrt 2, where the ratio has no value.
    if (converted + kept == 0) return std::nullopt;
    return std::fabs((converted - kept) / (converted + kept));
}

std::string_view ReflectorWarningId(ReflectorWarning warning) {
    switch (warning) {
        case ReflectorWarning::IncidenceBelowThirdCritical:
            return "incidence-below-third-critical";
        case ReflectorWarning::BounceBelowThirdCritical:
            return "bounce-below-third-critical";
        case ReflectorWarning::VerticalFlawNotSeen:
            return "vertical-flaw-not-seen";
        case ReflectorWarning::TiltedFaceSeen:
            return "tilted-face-seen";
    }
    return {};
}

ReflectorResults ComputeReflector(const DesignParameters& design, double longitudinalSpeed,
                                  double levelDb) {
    ReflectorResults r{};
    r.LongitudinalSpeed = longitudinalSpeed;
    r.LevelDb = levelDb;
    const double shearSpeed = design.CT;
    r.ThirdCriticalDeg = ThirdCriticalDeg(shearSpeed, longitudinalSpeed);

    // The pair off a vertical face, at the level asked for.
    PairInputs inputs;
    inputs.LevelDb = levelDb;
    const auto pairOrRefusal = PlanPairOf(design, inputs);
    const PlanPair* plan = std::get_if<PlanPair>(&pairOrRefusal);
    if (!plan) return r;
    const ReflectorPair& vertical = plan->Reflector;
    const double beta1 = vertical.Beta1;
    const double beta2 = vertical.Beta2;

    // Tilted so, the face returns transducer 1's axis along transducer 2's.
    const double tilt = (beta1 - beta2) / 2;
    r.TiltDeg = Deg(tilt);
    const double floor = std::pow(10.0, levelDb / 20);
    const TiltMargin seenBest{tilt, TopAboveLevel(vertical, tilt, floor)};
    if (IsSeen(seenBest)) {
        const double widest = std::max(std::fabs(vertical.Size1), std::fabs(vertical.Size2));
        const double step =
            std::max(vertical.Wavelength / (8 * widest), 2 * kSteepestTilt / kMostTiltSteps);
        r.AcceptedFromDeg = Deg(AcceptedEnd(vertical, seenBest, -1, step, floor));
        r.AcceptedToDeg = Deg(AcceptedEnd(vertical, seenBest, 1, step, floor));
    }

    r.IncidenceDeg = 90 - Deg(beta1 + beta2) / 2;
    r.FaceReflection = ShearReflection(*r.IncidenceDeg, shearSpeed, longitudinalSpeed);
    r.BottomReflection = ShearReflection(Deg(beta2), shearSpeed, longitudinalSpeed);
    if (r.FaceReflection && r.BottomReflection) {
        for (int32_t k = 1; k <= 2; ++k) {
            const double kept = *r.FaceReflection * std::pow(*r.BottomReflection, 2 * k - 1);
            if (kept > 0) r.PathLossDb[static_cast<std::size_t>(k - 1)] = 20 * std::log10(kept);
        }
    }

    const double best = PairAmplitude(vertical, plan->Strongest1);
    if (best > 0) r.VerticalFlawDb = 20 * std::log10(best);

    const auto warn = [&r](ReflectorWarning warning, bool on) {
        if (on) r.Warnings.push_back(warning);
    };
    const auto third = r.ThirdCriticalDeg;
    warn(ReflectorWarning::IncidenceBelowThirdCritical, third && *r.IncidenceDeg < *third);
    warn(ReflectorWarning::BounceBelowThirdCritical, third && Deg(beta2) < *third);
    warn(ReflectorWarning::VerticalFlawNotSeen, !plan->Admissible.has_value());
    warn(ReflectorWarning::TiltedFaceSeen, beta1 != beta2);
    return r;
}

std::string_view BevelWarningId(BevelWarning warning) {
    switch (warning) {
        case BevelWarning::ImpossibleAngle:
            return "impossible-angle";
        case BevelWarning::IncidenceBelowThirdCritical:
            return "incidence-below-third-critical";
        case BevelWarning::BounceBelowThirdCritical:
            return "bounce-below-third-critical";
        case BevelWarning::PrismBelowFirstCritical1:
            return "prism-below-first-critical-1";
        case BevelWarning::PrismBelowFirstCritical2:
            return "prism-below-first-critical-2";
    }
    return {};
}

BevelAngles ComputeBevelAngles(const DesignParameters& design, double bevelDeg, BevelFace face,
                               double incidenceDeg, double longitudinalSpeed) {
    BevelAngles a{};
    const double shearSpeed = design.CT;
    const double prismSpeed = design.UnitSpeed;
    double tilt = 0;
    switch (face) {
        case BevelFace::Near:
            tilt = bevelDeg;
            break;
        case BevelFace::Far:
            tilt = -bevelDeg;
            break;
    }
    const double beta1 = 90 - incidenceDeg + tilt;
    const double beta2 = 90 - incidenceDeg - tilt;
    // Huge inputs can overflow the sums.
    if (std::isfinite(beta1) && std::isfinite(beta2)) {
        a.TiltDeg = tilt;
        a.Beta1Deg = beta1;
        a.Beta2Deg = beta2;
    }
    a.Angle1Exact = PrismAngleFor(a.Beta1Deg, shearSpeed, prismSpeed);
    a.Angle2Exact = PrismAngleFor(a.Beta2Deg, shearSpeed, prismSpeed);
    const RoundedAngle rounded1 = Rounded(design, 1, a.Angle1Exact);
    const RoundedAngle rounded2 = Rounded(design, 2, a.Angle2Exact);
    a.Angle1 = rounded1.angle;
    a.Angle2 = rounded2.angle;
    a.Beta1DegRounded = rounded1.betaDeg;
    a.Beta2DegRounded = rounded2.betaDeg;
    if (a.Beta1DegRounded && a.Beta2DegRounded)
        a.TiltDegRounded = (*a.Beta1DegRounded - *a.Beta2DegRounded) / 2;

    const auto third = ThirdCriticalDeg(shearSpeed, longitudinalSpeed);
    // Below the first critical angle the prism refracts a longitudinal wave
    // into the plate as well; a prism no slower than the plate's longitudinal
    // wave has no such angle and always does.
    const bool firstCritical = prismSpeed > 0 && longitudinalSpeed > prismSpeed;
    const auto belowFirstCritical = [&](std::optional<double> angle) {
        if (!angle || !(longitudinalSpeed > 0)) return false;
        return !firstCritical || *angle < Deg(std::asin(prismSpeed / longitudinalSpeed));
    };
    const auto warn = [&a](BevelWarning warning, bool on) {
        if (on) a.Warnings.push_back(warning);
    };
    warn(BevelWarning::ImpossibleAngle, !a.TiltDegRounded.has_value());
    warn(BevelWarning::IncidenceBelowThirdCritical,
         third && std::isfinite(incidenceDeg) && incidenceDeg < *third);
    warn(BevelWarning::BounceBelowThirdCritical, third && a.Angle2Exact && *a.Beta2Deg < *third);
    warn(BevelWarning::PrismBelowFirstCritical1, belowFirstCritical(a.Angle1Exact));
    warn(BevelWarning::PrismBelowFirstCritical2, belowFirstCritical(a.Angle2Exact));
    return a;
}

}  // namespace tandem
