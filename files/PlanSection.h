#pragma once
// The zone plan's inputs in a project file: the section "Scan_Plan" after the
// design's own, numbers written with a point. A plan left at its defaults
// writes no section, so such a project's bytes are those of a file that
// never had a plan.

#include <optional>

#include "IniReader.h"
#include "IniWriter.h"
#include "design/TestPiece.h"
#include "plan/ZonePlan.h"

namespace tandem {

inline constexpr char kPlanSection[] = "Scan_Plan";

IniKeys PlanKeys();

// The defaults, with each key that is present and readable in its place.
PlanInputs ReadPlanSection(const IniSections& ini);

// The test piece's c_L, kept in the same section; the default where the
// file says nothing readable.
TestPiece ReadTestPiece(const IniSections& ini);

// Nothing when every input is at its default.
std::optional<IniSection> PlanSectionOf(const PlanInputs& plan, const TestPiece& piece);

}  // namespace tandem
