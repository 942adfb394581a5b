/*
 * Plans the zones of a tandem pair. PlanPairOf turns the design and inputs into a pair or a
 * refusal; then equal heights, automatic stepping or given spacings supply the spacings, and
 * ZoneAt works out the geometry and flags of each. Sorting comes next, because numbers, overlaps
 * with the zone below and the closing sweep for uncovered depths all rely on the final order. A
 * refused plan returns early and holds no zones.
 */
#include "plan/ZonePlan.h"

#include <algorithm>
#include <cmath>

namespace tandem {

namespace {

// Uncovered stretches thinner than a micrometre are the rays' margin short of
// 90 degrees, not depths a probe misses.
constexpr double kNegligibleDepth = 1e-6;

// Fills in what follows from one spacing alone; Number, OverlapNext and GapBelow wait until
// ComputeZonePlan has sorted the zones. Equal zones pass a target and automatic ones an overlap,
// and leaving either out keeps the flag that depends on it off.
PlanZone ZoneAt(const PlanPair& p, double spacing, std::optional<DepthRange> target,
                std::optional<double> autoOverlap) {
    PlanZone zone{};
    zone.Target = target;
    zone.Spacing = spacing;
    zone.CentreDepth = CentreDepth(p, spacing);
    zone.CentreX = CentreX(p, spacing);
    // Transducer 2 stands at x = -L, so a centre at x = 30 with L = 40 lies 70 from it.
    zone.SecondToPlane = zone.CentreX + spacing;
    zone.Band = Band(p, spacing);

    const double z = zone.CentreDepth;
    const bool inPlate = z >= 0 && z <= p.Thickness;
    // The first ray runs straight down to z. The second goes to the bottom and back up to z,
    // unfolded into one straight line: with a thickness of 40, one bounce and z = 10 it covers 80
    // - 10 = 70 of depth. Dividing by the cosine turns depth into path.
    const double leg1 = z / std::cos(p.Strongest1);
    const double leg2 = (TwoKT(p) - z) / std::cos(p.Strongest2);
    // Outside the plate the rays do not meet in the product, so path and time stay empty.
    if (inPlate) {
        zone.SoundPath = leg1 + leg2;
        // WedgeTime is in milliseconds, and the factor 1000 gives microseconds.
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
    // InputsInRange has already made sure that count is at least 1.
    const double height = (to - from) / count;
    for (int32_t i = 0; i < count; ++i) {
        const double top = from + height * i;
        // The last zone ends at `to` itself, so rounding in the height cannot leave a sliver
        // uncovered. Four zones over 0 to 40 are centred at 5, 15, 25 and 35.
        const double bottom = i + 1 == count ? to : top + height;
        const double spacing = SpacingForCentre(p, top + (bottom - top) / 2);
        zones.push_back(ZoneAt(p, spacing, DepthRange{top, bottom}, std::nullopt));
    }
}

// Bottom up: each band's deep edge `overlap` below the shallow edge of the
// band beneath it, until the top is reached or a band no longer helps.
void AutomaticZones(const PlanPair& p, double from, double to, double overlap,
                    std::vector<PlanZone>& zones) {
    // Band cuts everything above the dead zone, so climbing further would gain nothing.
    const double top = std::max(from, p.TopDeadZone);
    // A larger spacing raises the band. Where the minimum spacing wins, the deep edge therefore
    // lies above `to`, and the rest shows up in Uncovered. With no admissible angle the minimum
    // spacing yields one zone without a band, and the loop ends there.
    double spacing = std::max(p.MinSpacing, SpacingForDeepEdge(p, to).value_or(p.MinSpacing));
    for (int32_t i = 0; i < kMostPlanZones; ++i) {
        zones.push_back(ZoneAt(p, spacing, std::nullopt, overlap));
        const std::optional<DepthRange> band = zones.back().Band;
        // The zone is stored before this test, so the plan keeps the one that stopped the climb,
        // with its flags. A band from 20 to 30 with an overlap of 2 puts the next deep edge at 22;
        // a band only 2 tall would put it back at its own deep edge and make no headway.
        if (!band || band->From <= top || band->To - band->From <= overlap) return;
        const auto next = SpacingForDeepEdge(p, band->From + overlap);
        if (!next) return;
        spacing = *next;
    }
}

// Checks the range and then just the inputs that the chosen kind uses. Equal `from` and `to` pass.
bool InputsInRange(const PlanInputs& in, double from, double to) {
    if (!LengthInRange(from) || !LengthInRange(to) || from > to) return false;
    switch (in.Kind) {
        case PlanKind::Equal:
            return in.Zones >= 1 && in.Zones <= kMostPlanZones;
        case PlanKind::Automatic:
            return LengthInRange(in.Overlap);
        case PlanKind::Fixed:
            return !in.Spacings.empty() &&
                   in.Spacings.size() <= static_cast<std::size_t>(kMostPlanZones) &&
                   std::all_of(in.Spacings.begin(), in.Spacings.end(), LengthInRange);
    }
    return false;
}

}  // namespace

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
    // The ids are spelled only in PlanKindId; a new kind must join this list too, or its id will
    // not be recognised.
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
    // A flag's enumerator value is its bit position, as in ZoneAt and ComputeZonePlan where the
    // bits are set.
    return zone.Flags.test(static_cast<std::size_t>(flag));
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
    // Checked only after the pair exists, because a missing `to` defaults to the pair's thickness.
    if (!InputsInRange(inputs, from, to)) {
        plan.Refusal = PlanRefusal{RefusalReason::InputOutOfRange, 0};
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
            // Bands 10 to 20 and 18 to 30 overlap by 2; were the second to start at 23, the result
            // would be -3 and the flag set. Only the next zone is compared, so a zone can carry
            // GapBelow although a taller band higher in the list covers that depth.
            zone.OverlapNext = zone.Band->To - zones[i + 1].Band->From;
            zone.Flags.set(static_cast<std::size_t>(ZoneFlag::GapBelow), *zone.OverlapNext < 0);
        }
    }

    // The bands stand in order of their shallow edges, so one sweep finds
    // every stretch of [from, to] that none of them reaches.
    double covered = from;
    for (const PlanZone& zone : zones) {
        if (!zone.Band) continue;
        // Capped at `to`, so a band that starts deeper than the range cannot stretch a gap beyond
        // it. Over 0 to 40, bands 5 to 15 and 12 to 30 leave 0 to 5 here and 30 to 40 after the
        // loop.
        const double gapEnd = std::min(zone.Band->From, to);
        if (gapEnd - covered > kNegligibleDepth) plan.Uncovered.push_back({covered, gapEnd});
        // The maximum keeps a short band inside a taller one from moving the covered depth back
        // up.
        covered = std::max(covered, zone.Band->To);
    }
    // With no band at all, this lists the whole range.
    if (to - covered > kNegligibleDepth) plan.Uncovered.push_back({covered, to});
    return plan;
}

}  // namespace tandem
