#pragma once
// Runs the built tandem-cli binary and collects what it printed, and reads a
// number back from its JSON.

#include <optional>
#include <string>

namespace tandem {

struct CliResult {
    int exitCode;
    std::string out;  // standard output
    std::string err;  // standard error
};

// `arguments` is appended to the binary's path as shell words; `before`, if
// any, runs first in the same shell (a ulimit, say); `program` stands in for
// the built binary (a copy of it elsewhere).
CliResult RunCli(const std::string& arguments, const std::string& before = "",
                 const std::string& program = TANDEM_CLI_PATH);

// The number after the first `"key": ` in a JSON text; nothing for null or
// no such key.
std::optional<double> JsonNumberAt(const std::string& json, const std::string& key);

}  // namespace tandem
