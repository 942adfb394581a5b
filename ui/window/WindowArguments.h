#pragma once
// The window program's command line: --help, --version, --language and one
// project file to open. After "--" every argument is a file name, even one that starts
// with "-"; a second file is not opened, and the caller says so.

#include <optional>
#include <string>
#include <vector>

#include "text/Language.h"

namespace tandem {

struct WindowArguments {
    bool help = false;
    bool version = false;
    std::optional<std::string> project;
    std::vector<std::string> ignored;  // files beyond the first
    std::optional<Language> language;  // for this run
    std::string error;                 // what is wrong with the line; empty when nothing
};

// `args` without the program's own name.
WindowArguments ParseWindowArguments(const std::vector<std::string>& args);

}  // namespace tandem
