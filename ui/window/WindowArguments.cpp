/*
 * Sorts the arguments in one pass into switches, the project and leftover files. A bad --language
 * only fills `error` and the scan goes on, so a later mistake replaces an earlier message.
 */
#include "window/WindowArguments.h"

#include <string_view>

namespace tandem {

WindowArguments ParseWindowArguments(const std::vector<std::string>& args) {
    WindowArguments parsed;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!onlyFiles && (arg == "--language" || arg.starts_with("--language="))) {
            const bool joined = arg.size() > std::string_view("--language").size();
            if (!joined && i + 1 == args.size()) {
                parsed.error = "--language needs a value: en or ru";
                continue;
            }
            // The separate form takes the next argument whatever it looks like, even "--", and
            // moves `i` past it so that it isn't read again as a file; the check above keeps the
            // index in range.
            const std::string value = joined ? arg.substr(arg.find('=') + 1) : args[++i];
            parsed.language = LanguageOfCode(value);
            if (!parsed.language)
                parsed.error = "--language: unknown language '" + value + "' (en or ru)";
        } else if (!onlyFiles && arg == "--") {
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
