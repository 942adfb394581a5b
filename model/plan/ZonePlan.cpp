#include "plan/ZonePlan.h"

#include <algorithm>
#include <cmath>

#include "probe/ProbeGeometry.h"
#include "probe/ProbeParameters.h"
#include "tandem/TandemResults.h"

namespace tandem {

namespace {

// Lengths beyond a kilometre are typing errors; refusing them keeps every
// product below finite.
constexpr double kLongest = 1e6;
// Levels below this would leave the floor of A at 0, and with it the zeros
// of A inside the admissible angles.
constexpr double kLowestLevelDb = -200;
// Samples, then golden-section steps, that find the highest or lowest depth
// over the admissible angles: the stretch is a few degrees, the depths are
// smooth in it, and 45 steps narrow the last bracket below 1e-11 radians.
constexpr int kSamples = 8;
constexpr int kGoldenSteps = 45;
// Uncovered stretches thinner than a micrometre are the rays' margin short of
// 90 degrees, not depths a probe misses.
constexpr double kNegligibleDepth = 1e-6;

bool InRange(double value) { return std::isfinite(value) && std::fabs(value) <= kLongest; }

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

// 2k t, the run of transducer 2's ray to its k-th bottom point and back up.
double TwoKT(const PlanPair& p) { return 2.0 * p.Bounces * p.Thickness; }

// The depth where the ray of transducer 1 at theta1 meets its return, whose
// exit point lies `shift` - L from transducer 1's: both angles lie strictly
// between 0 and 90 degrees, so both tangents are finite and positive.
double MeetingDepth(const PlanPair& p, double theta1, double shift) {
    const double t1 = std::tan(theta1);
    const double t2 = std::tan(theta1 - 2 * p.Reflector.Tilt);
    return (TwoKT(p) * t2 + shift) / (t1 + t2);
}

PlanZone ZoneAt(const PlanPair& p, double spacing, std::optional<DepthRange> target,
                std::optional<double> autoOverlap) {
    PlanZone zone{};
    zone.Target = target;
    zone.Spacing = spacing;
    zone.CentreDepth = CentreDepth(p, spacing);
    zone.CentreX = CentreX(p, spacing);
    zone.SecondToPlane = zone.CentreX + spacing;
    zone.Band = Band(p, spacing);

    const double z = zone.CentreDepth;
    const bool inPlate = z >= 0 && z <= p.Thickness;
    const double leg1 = z / std::cos(p.Strongest1);
    const double leg2 = (TwoKT(p) - z) / std::cos(p.Strongest2);
    if (inPlate) {
        zone.SoundPath = leg1 + leg2;
        zone.TransitTime = (p.WedgeTime + *zone.SoundPath / p.Speed) * 1000;
    }

    const auto set = [&zone](ZoneFlag flag, bool on) {
        zone.Flags.set(static_cast<std::size_t>(flag), on);
    };
    set(ZoneFlag::SpacingBelowMinimum, spacing < p.MinSpacing);
    set(ZoneFlag::SpacingBeyondField, spacing > FieldInfo(NumericField::L).limits.maxValue);
    set(ZoneFlag::CentreOutsidePlate, !inPlate);
    set(ZoneFlag::CentreInTopDeadZone, inPlate && z < p.TopDeadZone);
    set(ZoneFlag::EmptyBand, !zone.Band);
    set(ZoneFlag::BandShortOfZone,
        target && (!zone.Band || zone.Band->From > target->From || zone.Band->To < target->To));
    set(ZoneFlag::NearField1, inPlate && p.NearField1 && leg1 < *p.NearField1);
    set(ZoneFlag::NearField2, inPlate && p.NearField2 && leg2 < *p.NearField2);
    set(ZoneFlag::BandNotTallerThanOverlap,
        autoOverlap && zone.Band && zone.Band->To - zone.Band->From <= *autoOverlap);
    return zone;
}

void EqualZones(const PlanPair& p, double from, double to, int32_t count,
                std::vector<PlanZone>& zones) {
    const double height = (to - from) / count;
    for (int32_t i = 0; i < count; ++i) {
        const double top = from + height * i;
        const double bottom = i + 1 == count ? to : top + height;
        const double spacing = SpacingForCentre(p, top + (bottom - top) / 2);
        zones.push_back(ZoneAt(p, spacing, DepthRange{top, bottom}, std::nullopt));
    }
}

// Bottom up: each band's deep edge `overlap` below the shallow edge of the
// band beneath it, until the top is reached or a band no longer helps.
void AutomaticZones(const PlanPair& p, double from, double to, double overlap,
                    std::vector<PlanZone>& zones) {
    const double top = std::max(from, p.TopDeadZone);
    double spacing = std::max(p.MinSpacing, SpacingForDeepEdge(p, to).value_or(p.MinSpacing));
    for (int32_t i = 0; i < kMostPlanZones; ++i) {
        zones.push_back(ZoneAt(p, spacing, std::nullopt, overlap));
        const std::optional<DepthRange> band = zones.back().Band;
        if (!band || band->From <= top || band->To - band->From <= overlap) return;
        const auto next = SpacingForDeepEdge(p, band->From + overlap);
        if (!next) return;
        spacing = *next;
    }
}

bool InputsInRange(const PlanInputs& in, double from, double to) {
    if (!InRange(from) || !InRange(to) || from > to) return false;
    switch (in.Kind) {
        case PlanKind::Equal:
            return in.Zones >= 1 && in.Zones <= kMostPlanZones;
        case PlanKind::Automatic:
            return InRange(in.Overlap);
        case PlanKind::Fixed:
            return !in.Spacings.empty() &&
                   in.Spacings.size() <= static_cast<std::size_t>(kMostPlanZones) &&
                   std::all_of(in.Spacings.begin(), in.Spacings.end(), InRange);
    }
    return false;
}

}  // namespace

std::optional<RefusalReason> TransducerRefusal(const ProbeGeometry& g) {
    if (std::isnan(g.SnellRatio)) return RefusalReason::NotComputable;
    if (std::fabs(g.SnellRatio) >= 1) return RefusalReason::PastSecondCritical;
    if (!(g.RefractionAngle > 0)) return RefusalReason::NotIntoPlate;
    if (!std::isfinite(g.EffectiveSize) || !std::isfinite(g.Wavelength) ||
        !std::isfinite(g.FootprintHalf))
        return RefusalReason::NotComputable;
    return std::nullopt;
}

std::string_view RefusalId(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::NotIntoPlate:
            return "transducer-not-into-plate";
        case RefusalReason::PastSecondCritical:
            return "transducer-past-second-critical";
        case RefusalReason::NotComputable:
            return "transducer-not-computable";
        case RefusalReason::SpeedsNotPositive:
            return "speeds-not-positive";
        case RefusalReason::NoRaysAtTilt:
            return "no-rays-at-tilt";
        case RefusalReason::InputOutOfRange:
            return "input-out-of-range";
    }
    return {};
}

std::string_view PlanKindId(PlanKind kind) {
    switch (kind) {
        case PlanKind::Equal:
            return "equal";
        case PlanKind::Automatic:
            return "auto";
        case PlanKind::Fixed:
            return "fixed";
    }
    return {};
}

std::optional<PlanKind> PlanKindOfId(std::string_view id) {
    for (const PlanKind kind : {PlanKind::Equal, PlanKind::Automatic, PlanKind::Fixed}) {
        if (PlanKindId(kind) == id) return kind;
    }
    return std::nullopt;
}

std::string_view ZoneFlagId(ZoneFlag flag) {
    switch (flag) {
        case ZoneFlag::SpacingBelowMinimum:
            return "spacing-below-minimum";
        case ZoneFlag::SpacingBeyondField:
            return "spacing-beyond-field";
        case ZoneFlag::CentreOutsidePlate:
            return "centre-outside-plate";
        case ZoneFlag::CentreInTopDeadZone:
            return "centre-in-top-dead-zone";
        case ZoneFlag::EmptyBand:
            return "empty-band";
        case ZoneFlag::BandShortOfZone:
            return "band-short-of-zone";
        case ZoneFlag::GapBelow:
            return "gap-below";
        case ZoneFlag::NearField1:
            return "near-field-1";
        case ZoneFlag::NearField2:
            return "near-field-2";
        case ZoneFlag::BandNotTallerThanOverlap:
            return "band-not-taller-than-overlap";
    }
    return {};
}

bool HasFlag(const PlanZone& zone, ZoneFlag flag) {
    return zone.Flags.test(static_cast<std::size_t>(flag));
}

std::variant<PlanPair, PlanRefusal> PlanPairOf(const DesignParameters& design,
                                               const PlanInputs& inputs) {
    if (design.CT <= 0 || design.UnitSpeed <= 0) return Refuse(RefusalReason::SpeedsNotPositive);
    const ProbeGeometry g1 = ComputeProbeGeometry(design, ProbeOf(design, 1));
    const ProbeGeometry g2 = ComputeProbeGeometry(design, ProbeOf(design, 2));
    if (const auto why = TransducerRefusal(g1)) return Refuse(*why, 1);
    if (const auto why = TransducerRefusal(g2)) return Refuse(*why, 2);
    if ((inputs.Bounces != 1 && inputs.Bounces != 2) || !InRange(inputs.CapHalfWidth) ||
        !InRange(inputs.Barrier) || !std::isfinite(inputs.TiltDeg) ||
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

ZonePlan ComputeZonePlan(const DesignParameters& design, const PlanInputs& inputs) {
    ZonePlan plan;
    const auto pairOrRefusal = PlanPairOf(design, inputs);
    if (const auto* refusal = std::get_if<PlanRefusal>(&pairOrRefusal)) {
        plan.Refusal = *refusal;
        return plan;
    }
    const PlanPair& p = std::get<PlanPair>(pairOrRefusal);
    const double from = inputs.From.value_or(0);
    const double to = inputs.To.value_or(p.Thickness);
    if (!InputsInRange(inputs, from, to)) {
        plan.Refusal = Refuse(RefusalReason::InputOutOfRange);
        return plan;
    }
    plan.From = from;
    plan.To = to;
    plan.TopDeadZone = p.TopDeadZone;
    plan.MinSpacing = p.MinSpacing;

    std::vector<PlanZone>& zones = plan.Zones;
    switch (inputs.Kind) {
        case PlanKind::Equal:
            zones.reserve(static_cast<std::size_t>(inputs.Zones));
            EqualZones(p, from, to, inputs.Zones, zones);
            break;
        case PlanKind::Automatic:
            zones.reserve(static_cast<std::size_t>(kMostPlanZones));
            AutomaticZones(p, from, to, inputs.Overlap, zones);
            break;
        case PlanKind::Fixed:
            zones.reserve(inputs.Spacings.size());
            for (const double spacing : inputs.Spacings)
                zones.push_back(ZoneAt(p, spacing, std::nullopt, std::nullopt));
            break;
    }

    // Top down by the band's shallow edge; a zone without a band stands by its
    // centre, and of two alike the larger spacing, the shallower, comes first.
    const auto key = [](const PlanZone& z) { return z.Band ? z.Band->From : z.CentreDepth; };
    std::sort(zones.begin(), zones.end(), [&key](const PlanZone& a, const PlanZone& b) {
        return key(a) != key(b) ? key(a) < key(b) : a.Spacing > b.Spacing;
    });
    for (std::size_t i = 0; i < zones.size(); ++i) {
        PlanZone& zone = zones[i];
        zone.Number = static_cast<int32_t>(i + 1);
        if (i + 1 < zones.size() && zone.Band && zones[i + 1].Band) {
            zone.OverlapNext = zone.Band->To - zones[i + 1].Band->From;
            zone.Flags.set(static_cast<std::size_t>(ZoneFlag::GapBelow), *zone.OverlapNext < 0);
        }
    }

    // The bands stand in order of their shallow edges, so one sweep finds
    // every stretch of [from, to] that none of them reaches.
    double covered = from;
    for (const PlanZone& zone : zones) {
        if (!zone.Band) continue;
        const double gapEnd = std::min(zone.Band->From, to);
        if (gapEnd - covered > kNegligibleDepth) plan.Uncovered.push_back({covered, gapEnd});
        covered = std::max(covered, zone.Band->To);
    }
    if (to - covered > kNegligibleDepth) plan.Uncovered.push_back({covered, to});
    return plan;
}

}  // namespace tandem
