#pragma once
// Runs the built tandem-cli binary and collects what it printed.

#include <string>

namespace tandem {

struct CliResult {
    int exitCode;
    std::string out;  // standard output
    std::string err;  // standard error
};

// `arguments` is appended to the binary's path as shell words.
CliResult RunCli(const std::string& arguments);

}  // namespace tandem
