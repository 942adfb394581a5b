#pragma once
// The design a tandem-cli command works on: the defaults of a window just
// opened, the --project file loaded onto them as the window loads one, then
// each --set typed into its field as a user would type it (uncommitted).

#include "Arguments.h"
#include "ProjectState.h"
#include "font/SheetFont.h"

namespace tandem {

void ApplySets(const CliOptions& options, DesignTexts& design);
ProjectState StateFromOptions(const CliOptions& options);
// The plate's c_L: --cl's, else the project's; a typed one no faster than
// the design's shear speed is refused.
double LongitudinalSpeedOf(const CliOptions& options, const ProjectState& state,
                           const DesignParameters& design);
// The sheet's font: the project's, unless an option names another.
SheetFont FontFromOptions(const CliOptions& options, const ProjectState& state);
// The project's zone plan with each plan option given in its place. Throws
// UsageError when --from lies below --to.
PlanInputs PlanFromOptions(const CliOptions& options, const ProjectState& state);
// The drawing area's height: --size's, or with --full tall enough for every
// legend row.
int AreaHeight(const CliOptions& options, ProjectState& state, const SheetFont& font);

}  // namespace tandem
