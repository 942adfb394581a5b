#pragma once
// The subcommands of tandem-cli. Each returns the process exit code.

#include <ostream>

#include "Arguments.h"

namespace tandem {

int RunGeometry(const CliOptions& options, std::ostream& out);
int RunTrace(const CliOptions& options, std::ostream& out);

// The pixel height of a font chosen by point size, at 96 pixels per inch.
int FontHeightForSize(int points);

}  // namespace tandem
