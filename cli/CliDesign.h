#pragma once
// The design a tandem-cli command works on: the defaults, with each --set
// typed into its field as a user would type it (uncommitted).

#include "Arguments.h"
#include "DesignTexts.h"

namespace tandem {

void ApplySets(const CliOptions& options, DesignTexts& design);

}  // namespace tandem
