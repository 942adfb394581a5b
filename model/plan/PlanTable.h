#pragma once
// A zone plan as a table of texts: one header row of the zones' stable names
// and one row per zone, top down, as the command line's CSV, the window's
// copied table and its CSV file all show it. Numbers are written with a point
// and three decimals (a micrometre, a nanosecond), whatever the locale; a
// value that does not exist is an empty cell; flags are their stable ids
// joined by "|". No cell can hold a separator, a quote or a line break, so
// nothing is ever quoted.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/ZonePlan.h"

namespace tandem {

inline constexpr std::array<std::string_view, 13> kPlanTableColumns = {
    "Zone",     "TargetFrom", "TargetTo",    "L",         "CentreDepth", "CentreX", "SecondToPlane",
    "BandFrom", "BandTo",     "OverlapNext", "SoundPath", "TransitTime", "Flags",
};

// A length or a time as the table writes it: a point and three decimals,
// "-" only before a value that is not zero at that precision; an empty text
// for a value that is not a finite number.
std::string PlanTableNumber(double value);

// The flags' ids in the order of kZoneFlags, joined by "|"; empty for none.
std::string ZoneFlagIds(const PlanZone& zone);

// The cells of the header row, then of each zone, top down.
std::vector<std::array<std::string, kPlanTableColumns.size()>> PlanTableCells(const ZonePlan& plan);

// The rows, cells joined by `separator` (',' for CSV, '\t' for a
// spreadsheet), each row ended by '\n'. A refused plan is its header alone.
std::string PlanTableText(const ZonePlan& plan, char separator);

}  // namespace tandem
