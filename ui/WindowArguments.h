#pragma once
// The window program's command line: --help, --version and one project file
// to open. After "--" every argument is a file name, even one that starts
// with "-"; a second file is not opened, and the caller says so.

#include <optional>
#include <string>
#include <vector>

namespace tandem {

struct WindowArguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> project;
    std::vector<std::string> ignored;  // files beyond the first
};

// `args` without the program's own name.
WindowArguments ParseWindowArguments(const std::vector<std::string>& args);

}  // namespace tandem
