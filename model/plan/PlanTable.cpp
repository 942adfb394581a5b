/*
 * Turns a computed plan into rows of text and joins them into separated lines. PlanTableText takes
 * its rows from PlanTableCells, which sends numbers through PlanTableNumber, by way of Cell where
 * a value may be absent, and flags through ZoneFlagIds. Only position ties a value to its column
 * name, so the order of the cells and of kPlanTableColumns must change together.
 */
#include "plan/PlanTable.h"

#include <charconv>
#include <cmath>

namespace tandem {

namespace {

constexpr int kDecimals = 3;

std::string Cell(std::optional<double> value) {
    return value ? PlanTableNumber(*value) : std::string();
}

}  // namespace

std::string PlanTableNumber(double value) {
    if (!std::isfinite(value)) return {};
    // -0.0004 would read "-0.000".
    const double scale = std::pow(10.0, kDecimals);
    // Scaled by 1000, -0.0004 becomes -0.4 and rounds to a zero, so plain 0 is written as "0.000";
    // -0.0006 rounds to -1 and keeps its sign as "-0.001".
    if (std::round(value * scale) == 0) value = 0;
    // to_chars, unlike printf, keeps the point in every locale; 400 places
    // hold the widest finite double in fixed notation.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kDecimals);
    if (error != std::errc()) return {};
    // to_chars writes no terminating null, so the returned end has to bound the text.
    return std::string(buffer, end);
}

std::string ZoneFlagIds(const PlanZone& zone) {
    std::string ids;
    for (const ZoneFlag flag : kZoneFlags) {
        if (!HasFlag(zone, flag)) continue;
        if (!ids.empty()) ids += '|';
        ids += ZoneFlagId(flag);
    }
    return ids;
}

std::vector<std::array<std::string, kPlanTableColumns.size()>> PlanTableCells(
    const ZonePlan& plan) {
    std::vector<std::array<std::string, kPlanTableColumns.size()>> rows;
    rows.reserve(plan.Zones.size() + 1);
    auto& header = rows.emplace_back();
    for (std::size_t i = 0; i < kPlanTableColumns.size(); ++i)
        header[i] = std::string(kPlanTableColumns[i]);
    for (const PlanZone& zone : plan.Zones) {
        // The pointer to member lets one lambda serve both edges, with an absent target giving two
        // empty cells.
        const auto target = [&zone](double DepthRange::*edge) -> std::optional<double> {
            if (!zone.Target) return std::nullopt;
            return (*zone.Target).*edge;
        };
        const auto band = [&zone](double DepthRange::*edge) -> std::optional<double> {
            if (!zone.Band) return std::nullopt;
            return (*zone.Band).*edge;
        };
        // A cell too few would still compile and leave the last column empty, because the row is a
        // fixed-size array.
        rows.push_back({
            std::to_string(zone.Number),
            Cell(target(&DepthRange::From)),
            Cell(target(&DepthRange::To)),
            PlanTableNumber(zone.Spacing),
            PlanTableNumber(zone.CentreDepth),
            PlanTableNumber(zone.CentreX),
            PlanTableNumber(zone.SecondToPlane),
            Cell(band(&DepthRange::From)),
            Cell(band(&DepthRange::To)),
            Cell(zone.OverlapNext),
            Cell(zone.SoundPath),
            Cell(zone.TransitTime),
            ZoneFlagIds(zone),
        });
    }
    return rows;
}

std::string PlanTableText(const ZonePlan& plan, char separator) {
    std::string text;
    for (const auto& row : PlanTableCells(plan)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += separator;
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

}  // namespace tandem
