#pragma once
// The options of tandem-cli's commands, parsed from argv. Every mistake is a
// UsageError whose text names the offending argument.

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DesignedSizes.h"
#include "SheetFileType.h"

namespace tandem {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CliOptions {
    std::vector<std::pair<std::string, std::string>> sets;  // NAME, TEXT in order given
    std::string decimalSeparator = ".";
    int width = kDesignedAreaWidth;
    int height = kDesignedAreaHeight;
    std::optional<int> fontSize;          // default: the project's, else 8
    std::optional<int> fontHeight;        // default: from the size at 96 dpi
    std::optional<std::string> fontName;  // default: the project's, else "MS Sans Serif"
    std::string output;
    std::string project;          // a project file loaded before the --set options
    std::optional<double> depth;  // the tandem's target depth, mm; half the plate by default
    std::optional<SheetFileType> format;  // by the output's ending when not given
    bool scaleTrue = false;               // the sheet as wide on paper as its Scale in millimetres
    bool full = false;                    // an area tall enough for every legend row
    bool marks = false;                   // the beams' crossings marked on the sheet
    bool help = false;
};

// The options a command accepts, by their spelling ("--set", "-o", ...);
// "--scale-true", "--full" and "--marks" take no value.
CliOptions ParseArguments(const std::vector<std::string>& args,
                          const std::set<std::string>& accepted);

}  // namespace tandem
