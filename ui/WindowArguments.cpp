/*
 * Sorts the arguments in one pass from left to right. The first "--" is dropped and ends the
 * option tests, so a second one counts as a file name; an unknown option such as "-x" does too.
 */
#include "WindowArguments.h"

namespace tandem {

WindowArguments ParseWindowArguments(const std::vector<std::string>& args) {
    WindowArguments parsed;
    bool onlyFiles = false;
    for (const std::string& arg : args) {
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && (arg == "--help" || arg == "-h")) {
            parsed.help = true;
        } else if (!onlyFiles && arg == "--version") {
            parsed.version = true;
        } else if (!parsed.project) {
            parsed.project = arg;
        } else {
            parsed.ignored.push_back(arg);
        }
    }
    return parsed;
}

}  // namespace tandem
