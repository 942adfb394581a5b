#pragma once
// The subcommands of tandem-cli. Each returns the process exit code.

#include <ostream>

#include "Arguments.h"

namespace tandem {

int RunGeometry(const CliOptions& options, std::ostream& out);

}  // namespace tandem
