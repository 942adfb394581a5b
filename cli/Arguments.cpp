/*
 * Turns a command's argument words into a CliOptions in one pass from left to right. Each word is
 * checked against the set the command accepts; flags are then set at once, while other options
 * consume the next word and hand it to a helper that converts it and checks its range. The helpers
 * throw on the first mistake, so a caller gets either complete options or none. The only check
 * between options is the one on the plan's kind, which looks at what earlier words have already
 * stored.
 */
#include "Arguments.h"

#include <charconv>
#include <cmath>

#include "Cp1251.h"
#include "plan/ZonePlan.h"
#include "text/FormatByPattern.h"

namespace tandem {

namespace {

// The whole text must be the number: from_chars skips no leading spaces and takes no plus sign,
// and the end check refuses "12px". Empty text and values too large for an int end in the same
// error.
int ParseInt(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("option " + option + ": not an integer: '" + text + "'");
    }
    return value;
}

// Reads a dot as the decimal point whatever the locale, so "12,5" is refused. from_chars also
// accepts "inf" and "nan", which is why the result must be tested for being finite. The unit
// serves only the message.
double ParseNumber(const std::string& option, const std::string& text, const char* unit) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw UsageError("option " + option + ": not a number of " + unit + ": '" + text + "'");
    }
    return value;
}

// A number of degrees within 0..90.
double ParseRightAngle(const std::string& option, const std::string& text) {
    const double value = ParseNumber(option, text, "degrees");
    // Both ends are allowed. A NaN would slip through these comparisons, but ParseNumber has
    // already refused it.
    if (value < 0 || value > 90)
        throw UsageError("option " + option + " " + text + ": must lie in 0..90");
    return value;
}

// Sets no bound on the sign, so negative positions pass; ParseWidth adds that bound where it is
// wanted.
double ParseMillimetres(const std::string& option, const std::string& text) {
    return ParseNumber(option, text, "millimetres");
}

double ParseWidth(const std::string& option, const std::string& text) {
    const double value = ParseMillimetres(option, text);
    if (value < 0) throw UsageError("option " + option + " " + text + ": must not be negative");
    return value;
}

// "8,9.5,12" gives three spacings in the order typed. An empty item, as in "8,,9" or after a
// trailing comma, reaches the number parser as empty text and throws, so the list returned has at
// least one entry.
std::vector<double> ParseSpacings(const std::string& option, const std::string& text) {
    std::vector<double> spacings;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last item comma is npos, and the huge length left by the subtraction is cut by
        // substr to the end of the text.
        spacings.push_back(ParseMillimetres(option, text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Counted only after every item is read, so a malformed number is reported before an excess of
    // them.
    if (spacings.size() > static_cast<std::size_t>(kMostPlanZones)) {
        throw UsageError("option " + option + ": at most " + std::to_string(kMostPlanZones) +
                         " spacings");
    }
    return spacings;
}

// The plan's kind is said once: by --zones, --overlap or --spacings.
void KeepOneKind(const PlanOptions& plan, const std::string& option) {
    // The two arrays run in parallel: a new kind of plan needs its entry at the same place in
    // both.
    const bool said[] = {plan.zones.has_value(), plan.overlap.has_value(),
                         plan.spacings.has_value()};
    const char* names[] = {"--zones", "--overlap", "--spacings"};
    for (std::size_t i = 0; i < std::size(said); ++i) {
        // An option does not clash with itself: "--zones 3 --zones 4" passes and the later value
        // stands, while "--zones 3 --overlap 2" throws.
        if (said[i] && option != names[i]) {
            throw UsageError("option " + option + ": " + names[i] +
                             " already chose the kind of plan; give one of --zones, --overlap "
                             "and --spacings");
        }
    }
}

}  // namespace

// Reading starts at index 0, so args must hold the options alone, without the program's or
// command's name. A repeated option replaces its earlier value, except --set, whose pairs pile up
// in order.
CliOptions ParseArguments(const std::vector<std::string>& args,
                          const std::set<std::string>& accepted) {
    CliOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before the accepted set, so commands need not list it. Parsing goes on
        // afterwards, and a later mistake still throws.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // A new option needs both its spelling in the command's set and a branch below.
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
        if (arg == "--flush") {
            options.plan.flush = true;
            continue;
        }
        // Options without a value must be handled above this point, or they would swallow the next
        // word.
        if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
        // The next word is the value even when it begins with a dash, which lets "--tilt -5"
        // through. The increment keeps the loop from reading it again as an option.
        const std::string& value = args[++i];
        if (arg == "--set") {
            // Only the first equals sign divides, so the text may hold more of them: "A=b=c" gives
            // the name "A" and the text "b=c". Whether the name exists is not checked here.
            const auto equals = value.find('=');
            if (equals == std::string::npos) {
                throw UsageError("--set '" + value + "': expected NAME=TEXT");
            }
            options.sets.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (arg == "--decimal-separator") {
            if (value.empty()) throw UsageError("--decimal-separator needs a character");
            // The separator is kept as a string because one character may take several bytes in
            // UTF-8.
            if (!IsValidUtf8(value)) throw UsageError("--decimal-separator: not valid UTF-8");
            options.decimalSeparator = value;
        } else if (arg == "--language") {
            const std::optional<Language> language = LanguageOfCode(value);
            if (!language) throw UsageError("--language " + value + ": expected en or ru");
            options.language = *language;
        } else if (arg == "--size") {
            // "972x363" splits into 972 and 363; a second x, as in "972x363x2", stays in the
            // height and fails as an integer.
            const auto x = value.find('x');
            if (x == std::string::npos) throw UsageError("--size '" + value + "': expected WxH");
            options.width = ParseInt(arg, value.substr(0, x));
            options.height = ParseInt(arg, value.substr(x + 1));
            // Zero is allowed for either side.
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
            // Takes any integer, negative ones included; no range is imposed here.
            options.fontHeight = ParseInt(arg, value);
        } else if (arg == "--font") {
            options.fontName = value;
        } else if (arg == "-o") {
            options.output = value;
        } else if (arg == "--project") {
            options.project = value;
        } else if (arg == "--format") {
            options.format = value;
        } else if (arg == "--depth") {
            options.depth = ParseMillimetres(arg, value);
        } else if (arg == "--from") {
            options.plan.from = ParseMillimetres(arg, value);
        } else if (arg == "--to") {
            options.plan.to = ParseMillimetres(arg, value);
        } else if (arg == "--zones") {
            KeepOneKind(options.plan, arg);
            options.plan.zones = ParseInt(arg, value);
            // The value is already stored when it is checked, which does no harm: the exception
            // discards the options as a whole.
            if (*options.plan.zones < 1 || *options.plan.zones > kMostPlanZones) {
                throw UsageError("--zones " + value + ": must lie in 1.." +
                                 std::to_string(kMostPlanZones));
            }
        } else if (arg == "--overlap") {
            KeepOneKind(options.plan, arg);
            options.plan.overlap = ParseMillimetres(arg, value);
        } else if (arg == "--spacings") {
            KeepOneKind(options.plan, arg);
            options.plan.spacings = ParseSpacings(arg, value);
        } else if (arg == "--bounces") {
            // Compared as text, so "01" and "1.0" are refused, and the choice below has only two
            // cases to tell apart.
            if (value != "1" && value != "2") {
                throw UsageError("--bounces " + value + ": expected 1 or 2");
            }
            options.plan.bounces = value == "1" ? 1 : 2;
        } else if (arg == "--level") {
            options.plan.levelDb = ParseNumber(arg, value, "decibels");
        } else if (arg == "--cap") {
            options.plan.capHalfWidth = ParseWidth(arg, value);
        } else if (arg == "--barrier") {
            options.plan.barrier = ParseWidth(arg, value);
        } else if (arg == "--tilt") {
            options.plan.tiltDeg = ParseNumber(arg, value, "degrees");
        } else if (arg == "--chart") {
            options.plan.chart = value;
        } else if (arg == "--cl") {
            const double speed = ParseNumber(arg, value, "metres a second");
            // Both limits are themselves allowed, and the message prints them from the same
            // constants, so it follows any change to them.
            if (speed < kLeastLongitudinalSpeed || speed > kMostLongitudinalSpeed) {
                throw UsageError("--cl " + value + ": must lie in " +
                                 FormatByPattern("0", kLeastLongitudinalSpeed, ".") + ".." +
                                 FormatByPattern("0", kMostLongitudinalSpeed, ".") + " m/s");
            }
            options.longitudinalSpeed = speed;
        } else if (arg == "--bevel") {
            options.bevel.bevelDeg = ParseRightAngle(arg, value);
        } else if (arg == "--face") {
            if (value != "near" && value != "far") {
                throw UsageError("--face " + value + ": expected near or far");
            }
            // Anything but "near" and "far" has been refused above, so what is not near is far.
            options.bevel.face = value == "near" ? BevelFace::Near : BevelFace::Far;
        } else if (arg == "--incidence") {
            // Replaces the default incidence, which stands when the option is absent.
            options.bevel.incidenceDeg = ParseRightAngle(arg, value);
        }
    }
    return options;
}

}  // namespace tandem
