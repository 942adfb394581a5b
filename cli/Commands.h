#pragma once
// The subcommands of tandem-cli. Each returns the process exit code.

#include <ostream>

#include "Arguments.h"

namespace tandem {

int RunGeometry(const CliOptions& options, std::ostream& out);
int RunTrace(const CliOptions& options, std::ostream& out);
int RunRender(const CliOptions& options);
int RunSave(const CliOptions& options);
// Writes the plan's JSON or CSV to `out` unless -o names a file.
int RunPlan(const CliOptions& options, std::ostream& out);
int RunBevel(const CliOptions& options, std::ostream& out);
// Writes the design report, a PDF, to -o FILE or, for -o -, standard output.
int RunReport(const CliOptions& options);

}  // namespace tandem
