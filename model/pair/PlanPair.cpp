#include "pair/PlanPair.h"

#include <algorithm>
#include <cmath>

#include "probe/ProbeGeometry.h"
#include "probe/ProbeParameters.h"
#include "probe/ProbeResults.h"

namespace tandem {

namespace {

// Levels below this would leave the floor of A at 0, and with it the zeros
// of A inside the admissible angles.
constexpr double kLowestLevelDb = -200;
// Samples, then golden-section steps, that find the highest or lowest depth
// over the admissible angles: the stretch is a few degrees, the depths are
// smooth in it, and 45 steps narrow the last bracket below 1e-11 radians.
constexpr int kSamples = 8;
constexpr int kGoldenSteps = 45;

PlanRefusal Refuse(RefusalReason reason, int32_t transducer = 0) { return {reason, transducer}; }

// The highest (or lowest) of f over the interval: the best of a few samples,
// then golden-section steps in the bracket around it, so an extreme inside
// the interval is found as well as one at an end.
template <class F>
double Extreme(const F& f, const AngleInterval& range, bool highest) {
    const auto better = [highest](double a, double b) { return highest ? a > b : a < b; };
    const double step = (range.To - range.From) / kSamples;
    int bestIndex = 0;
    double best = f(range.From);
    for (int i = 1; i <= kSamples; ++i) {
        const double value = f(range.From + step * i);
        if (better(value, best)) {
            best = value;
            bestIndex = i;
        }
    }
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = range.From + step * std::max(0, bestIndex - 1);
    double hi = range.From + step * std::min(kSamples, bestIndex + 1);
    double x1 = hi - ratio * (hi - lo);
    double x2 = lo + ratio * (hi - lo);
    double f1 = f(x1);
    double f2 = f(x2);
    for (int i = 0; i < kGoldenSteps; ++i) {
        if (better(f1, f2)) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = f(x2);
        }
    }
    for (const double value : {f1, f2})
        if (better(value, best)) best = value;
    return best;
}

// The depth where the ray of transducer 1 at theta1 meets its return, whose
// exit point lies `shift` - L from transducer 1's: both angles lie strictly
// between 0 and 90 degrees, so both tangents are finite and positive.
double MeetingDepth(const PlanPair& p, double theta1, double shift) {
    const double t1 = std::tan(theta1);
    const double t2 = std::tan(theta1 - 2 * p.Reflector.Tilt);
    return (TwoKT(p) * t2 + shift) / (t1 + t2);
}

}  // namespace

// 2k t, the run of transducer 2's ray to its k-th bottom point and back up.
double TwoKT(const PlanPair& p) { return 2.0 * p.Bounces * p.Thickness; }

std::variant<PlanPair, PlanRefusal> PlanPairOf(const DesignParameters& design,
                                               const PairInputs& inputs) {
    if (design.CT <= 0 || design.UnitSpeed <= 0) return Refuse(RefusalReason::SpeedsNotPositive);
    const ProbeGeometry g1 = ComputeProbeGeometry(design, ProbeOf(design, 1));
    const ProbeGeometry g2 = ComputeProbeGeometry(design, ProbeOf(design, 2));
    if (const auto why = TransducerRefusal(g1)) return Refuse(*why, 1);
    if (const auto why = TransducerRefusal(g2)) return Refuse(*why, 2);
    if ((inputs.Bounces != 1 && inputs.Bounces != 2) || !LengthInRange(inputs.CapHalfWidth) ||
        !LengthInRange(inputs.Barrier) || !std::isfinite(inputs.TiltDeg) ||
        !std::isfinite(inputs.LevelDb) || inputs.LevelDb < kLowestLevelDb)
        return Refuse(RefusalReason::InputOutOfRange);

    PlanPair p{};
    p.Reflector = {g1.RefractionAngle, g2.RefractionAngle, g1.EffectiveSize,
                   g2.EffectiveSize,   g1.Wavelength,      inputs.TiltDeg * kPiApprox / 180};
    const auto strongest = StrongestAngle(p.Reflector);
    if (!strongest) return Refuse(RefusalReason::NoRaysAtTilt);
    p.Thickness = design.DHeight;
    p.Bounces = inputs.Bounces;
    p.FootprintSum = std::fabs(g1.FootprintHalf + g2.FootprintHalf);
    p.Strongest1 = *strongest;
    p.Strongest2 = *strongest - 2 * p.Reflector.Tilt;
    p.Admissible = AdmissibleAngles(p.Reflector, *strongest, inputs.LevelDb);
    // Shallower than this, transducer 1's axis meets the flaw plane under the
    // housing or the cap, where no probe can stand.
    p.TopDeadZone = inputs.Flush ? 0
                                 : std::max(0.0, (design.HousingShift + inputs.CapHalfWidth) /
                                                     std::tan(g1.RefractionAngle));
    p.MinSpacing = g1.FootprintHalf + g2.FootprintHalf + inputs.Barrier;
    p.NearField1 = ComputeProbeResults(design, ProbeOf(design, 1), g1).NearField;
    p.NearField2 = ComputeProbeResults(design, ProbeOf(design, 2), g2).NearField;
    p.WedgeTime = (static_cast<double>(design.PEPHeit1) + design.PEPHeit2) / design.UnitSpeed;
    p.Speed = design.CT;
    return p;
}

std::optional<DepthRange> RawBand(const PlanPair& p, double spacing) {
    if (!p.Admissible) return std::nullopt;
    const double u = p.FootprintSum;
    const double deep = Extreme([&](double theta) { return MeetingDepth(p, theta, u - spacing); },
                                *p.Admissible, true);
    const double shallow = Extreme(
        [&](double theta) { return MeetingDepth(p, theta, -u - spacing); }, *p.Admissible, false);
    return DepthRange{shallow, deep};
}

std::optional<DepthRange> Band(const PlanPair& p, double spacing) {
    const auto raw = RawBand(p, spacing);
    if (!raw) return std::nullopt;
    const double from = std::max(raw->From, p.TopDeadZone);
    const double to = std::min(raw->To, p.Thickness);
    if (!(from <= to)) return std::nullopt;
    return DepthRange{from, to};
}

double CentreDepth(const PlanPair& p, double spacing) {
    return MeetingDepth(p, p.Strongest1, -spacing);
}

double CentreX(const PlanPair& p, double spacing) {
    return CentreDepth(p, spacing) * std::tan(p.Strongest1);
}

double SpacingForCentre(const PlanPair& p, double depth) {
    const double t1 = std::tan(p.Strongest1);
    const double t2 = std::tan(p.Strongest2);
    return TwoKT(p) * t2 - depth * (t1 + t2);
}

// A ray pair meets at or below `depth` exactly when L <= 2k t tan(theta2) +
// Delta u - depth (tan(theta1) + tan(theta2)); the deep edge lies at `depth`
// for the largest such L over the admissible angles.
std::optional<double> SpacingForDeepEdge(const PlanPair& p, double depth) {
    if (!p.Admissible) return std::nullopt;
    return Extreme(
        [&](double theta) {
            const double t1 = std::tan(theta);
            const double t2 = std::tan(theta - 2 * p.Reflector.Tilt);
            return TwoKT(p) * t2 + p.FootprintSum - depth * (t1 + t2);
        },
        *p.Admissible, true);
}

}  // namespace tandem
