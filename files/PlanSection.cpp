/*
 * Turns the zone plan and the test piece's speed into one INI section and back. PlanKeys names
 * what the INI reader must keep, and ReadPlanSection and ReadTestPiece then pick their values from
 * the same IniSections. A key that is missing or unreadable doesn't fail the read or disturb its
 * neighbours. PlanSectionOf goes the other way, and its numbers are written so that the strict
 * parser here takes them back unchanged.
 */
#include "PlanSection.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "reflector/Reflector.h"

namespace tandem {

namespace {

// A finite number written with a point; nothing for anything else.
std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and skips no blanks, so "1.5" is read while "1,5", "1.5 " and
    // an empty text are refused. It does accept "inf" and "nan", which is why the result must also
    // be tested for being finite.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> Number(const IniSections& ini, std::string_view key) {
    const auto raw = ini.Raw(kPlanSection, key);
    return raw ? NumberOf(*raw) : std::nullopt;
}

// "L1,L2,...", blanks allowed around each; nothing when any is not a number.
std::optional<std::vector<double>> NumberList(std::string_view text) {
    std::vector<double> values;
    while (true) {
        // Each pass takes the text up to the next comma, or all of it when none is left. "0.5, 1"
        // gives 0.5, then " 1" trimmed to 1. An empty item, as in "1,,2" or after a last comma,
        // refuses the whole list.
        const auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        const auto first = item.find_first_not_of(" \t");
        if (first == std::string_view::npos) return std::nullopt;
        item = item.substr(first, item.find_last_not_of(" \t") - first + 1);
        const auto value = NumberOf(item);
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

// The shortest text that reads back as the same number.
std::string Written(double value) {
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // 32 are enough.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// The INI reader keeps just the keys it is asked for: one read below but not listed here would
// look absent in any file.
IniKeys PlanKeys() {
    return {kPlanSection,
            {"Kind", "From", "To", "Zones", "Overlap", "Spacings", "Bounces", "LevelDb",
             "CapHalfWidth", "Flush", "Barrier", "TiltDeg", "LongitudinalSpeed"}};
}

PlanInputs ReadPlanSection(const IniSections& ini) {
    PlanInputs plan;
    if (const auto kind = ini.Raw(kPlanSection, "Kind")) {
        plan.Kind = PlanKindOfId(*kind).value_or(plan.Kind);
    }
    plan.From = Number(ini, "From");
    plan.To = Number(ini, "To");
    plan.Zones = ini.ReadInteger(kPlanSection, "Zones", plan.Zones);
    plan.Overlap = Number(ini, "Overlap").value_or(plan.Overlap);
    if (const auto raw = ini.Raw(kPlanSection, "Spacings")) {
        // One bad item discards the list, so the default spacings stay whole instead of being
        // mixed with those from the file.
        if (auto spacings = NumberList(*raw)) plan.Spacings = std::move(*spacings);
    }
    plan.Bounces = ini.ReadInteger(kPlanSection, "Bounces", plan.Bounces);
    plan.LevelDb = Number(ini, "LevelDb").value_or(plan.LevelDb);
    plan.CapHalfWidth = Number(ini, "CapHalfWidth").value_or(plan.CapHalfWidth);
    // An absent Flush compares unequal to both 0 and 1, so it leaves the default just as a stray 2
    // does.
    if (const auto flush = ini.Integer(kPlanSection, "Flush"); flush == 0 || flush == 1) {
        plan.Flush = *flush == 1;
    }
    plan.Barrier = Number(ini, "Barrier").value_or(plan.Barrier);
    plan.TiltDeg = Number(ini, "TiltDeg").value_or(plan.TiltDeg);
    return plan;
}

TestPiece ReadTestPiece(const IniSections& ini) {
    TestPiece piece;
    // The shear speed is the design's, read elsewhere: only the range is
    // held to here.
    if (const auto speed = Number(ini, "LongitudinalSpeed");
        speed && *speed >= kLeastLongitudinalSpeed && *speed <= kMostLongitudinalSpeed) {
        piece.LongitudinalSpeed = *speed;
    }
    return piece;
}

std::optional<IniSection> PlanSectionOf(const PlanInputs& plan, const TestPiece& piece) {
    // The piece shares this section, so a changed speed alone is enough to have the whole plan
    // written.
    if (plan == PlanInputs{} && piece == TestPiece{}) return std::nullopt;
    IniSection section{kPlanSection, {{"Kind", std::string(PlanKindId(plan.Kind))}}};
    auto& entries = section.entries;
    // A limit that isn't set gets no key, and so reads back as not set rather than as 0.
    if (plan.From) entries.emplace_back("From", Written(*plan.From));
    if (plan.To) entries.emplace_back("To", Written(*plan.To));
    entries.emplace_back("Zones", std::to_string(plan.Zones));
    entries.emplace_back("Overlap", Written(plan.Overlap));
    std::string spacings;
    for (const double spacing : plan.Spacings) {
        if (!spacings.empty()) spacings += ',';
        spacings += Written(spacing);
    }
    if (!spacings.empty()) entries.emplace_back("Spacings", spacings);
    entries.emplace_back("Bounces", std::to_string(plan.Bounces));
    entries.emplace_back("LevelDb", Written(plan.LevelDb));
    entries.emplace_back("CapHalfWidth", Written(plan.CapHalfWidth));
    entries.emplace_back("Flush", plan.Flush ? "1" : "0");
    entries.emplace_back("Barrier", Written(plan.Barrier));
    entries.emplace_back("TiltDeg", Written(plan.TiltDeg));
    if (piece != TestPiece{})
        entries.emplace_back("LongitudinalSpeed", Written(piece.LongitudinalSpeed));
    return section;
}

}  // namespace tandem
