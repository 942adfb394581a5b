#pragma once
// The zone plan in the reader's words: Russian names of the plan's kinds,
// its zones' flags and the reasons it is refused; and what is wrong with the
// prism angles found for a weld bevel. Files and the command line
// use the stable ids of ZonePlan.h instead.

#include <string>
#include <string_view>

#include "Reflector.h"
#include "ZonePlan.h"

namespace tandem {

std::string_view PlanKindText(PlanKind kind);
std::string_view ZoneFlagText(ZoneFlag flag);
// Names the transducer when the reason is one transducer's.
std::string RefusalText(const PlanRefusal& refusal);

std::string_view BevelWarningText(BevelWarning warning);

}  // namespace tandem
