#include "Arguments.h"

#include <charconv>
#include <cmath>

#include "Cp1251.h"

namespace tandem {

namespace {

int ParseInt(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("option " + option + ": not an integer: '" + text + "'");
    }
    return value;
}

double ParseMillimetres(const std::string& option, const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw UsageError("option " + option + ": not a number of millimetres: '" + text + "'");
    }
    return value;
}

}  // namespace

CliOptions ParseArguments(const std::vector<std::string>& args,
                          const std::set<std::string>& accepted) {
    CliOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (!accepted.contains(arg)) throw UsageError("unknown option '" + arg + "'");
        if (arg == "--scale-true") {
            options.scaleTrue = true;
            continue;
        }
        if (arg == "--full") {
            options.full = true;
            continue;
        }
        if (arg == "--marks") {
            options.marks = true;
            continue;
        }
        if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--set") {
            const auto equals = value.find('=');
            if (equals == std::string::npos) {
                throw UsageError("--set '" + value + "': expected NAME=TEXT");
            }
            options.sets.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (arg == "--decimal-separator") {
            if (value.empty()) throw UsageError("--decimal-separator needs a character");
            if (!IsValidUtf8(value)) throw UsageError("--decimal-separator: not valid UTF-8");
            options.decimalSeparator = value;
        } else if (arg == "--size") {
            const auto x = value.find('x');
            if (x == std::string::npos) throw UsageError("--size '" + value + "': expected WxH");
            options.width = ParseInt(arg, value.substr(0, x));
            options.height = ParseInt(arg, value.substr(x + 1));
            if (options.width < 0 || options.height < 0 || options.width > 20000 ||
                options.height > 20000) {
                throw UsageError("--size '" + value + "': each side must lie in 0..20000");
            }
        } else if (arg == "--font-size") {
            options.fontSize = ParseInt(arg, value);
            if (*options.fontSize < 1 || *options.fontSize > 200) {
                throw UsageError("--font-size " + value + ": must lie in 1..200");
            }
        } else if (arg == "--font-height") {
            options.fontHeight = ParseInt(arg, value);
        } else if (arg == "--font") {
            options.fontName = value;
        } else if (arg == "-o") {
            options.output = value;
        } else if (arg == "--project") {
            options.project = value;
        } else if (arg == "--format") {
            options.format = SheetFileTypeNamed(value);
            if (!options.format) {
                throw UsageError("--format " + value + ": expected bmp, png, pdf or svg");
            }
        } else if (arg == "--depth") {
            options.depth = ParseMillimetres(arg, value);
        }
    }
    return options;
}

}  // namespace tandem
