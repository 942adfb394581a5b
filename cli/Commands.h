#pragma once
// The subcommands of tandem-cli. Each returns the process exit code.

#include <ostream>

#include "Arguments.h"

namespace tandem {

int RunGeometry(const CliOptions& options, std::ostream& out);
int RunTrace(const CliOptions& options, std::ostream& out);
int RunRender(const CliOptions& options);
int RunSave(const CliOptions& options);

}  // namespace tandem
