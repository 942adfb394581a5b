#include "IniReader.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "Cp1251.h"
#include "FieldRules.h"

namespace tandem {

namespace {

// A line's first bytes decide what it is; the rest of a longer line can only
// be part of a value, and values are cut far sooner.
constexpr std::size_t kLineCap = 8192;
constexpr std::size_t kMaxKeysPerSection = 1000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

std::optional<std::string> SectionHeaderName(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    return FoldCase(Trim(line.substr(1, line.find(']') - 1)));
}

void IniSections::Add(std::string_view section, std::string key, std::string value) {
    auto& keys = m_sections[FoldCase(section)];
    if (keys.size() >= kMaxKeysPerSection) return;
    keys.emplace(FoldCase(key), std::move(value));  // the first one stays
}

std::optional<std::string> IniSections::Raw(std::string_view section, std::string_view key) const {
    const auto s = m_sections.find(FoldCase(section));
    if (s == m_sections.end()) return std::nullopt;
    const auto k = s->second.find(FoldCase(key));
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

std::string IniSections::ReadString(std::string_view section, std::string_view key,
                                    const std::string& defaultValue) const {
    const auto raw = Raw(section, key);
    return raw ? DecodeCp1251(*raw) : defaultValue;
}

std::optional<int32_t> IniSections::Integer(std::string_view section, std::string_view key) const {
    const auto raw = Raw(section, key);
    return raw ? ParseIntegerText(*raw) : std::nullopt;
}

int32_t IniSections::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) const {
    return Integer(section, key).value_or(defaultValue);
}

IniSections ReadIniSections(const std::string& path,
                            std::initializer_list<std::string_view> sections) {
    IniSections result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;

    std::vector<std::string> wanted;
    for (const auto s : sections) wanted.push_back(FoldCase(s));
    std::vector<std::string> seen;  // wanted sections met so far: repeats are ignored
    std::string current;            // the wanted section being read, or empty
    bool inWanted = false;

    const auto takeLine = [&](std::string_view line) {
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const auto header = SectionHeaderName(line)) {
            const std::string& name = *header;
            const bool isWanted = std::find(wanted.begin(), wanted.end(), name) != wanted.end();
            const bool repeat = std::find(seen.begin(), seen.end(), name) != seen.end();
            inWanted = isWanted && !repeat;
            if (inWanted) seen.push_back(name);
            current = name;
            return;
        }
        if (!inWanted) return;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return;
        std::string_view value = Trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        result.Add(current, std::string(Trim(line.substr(0, equals))),
                   std::string(value.substr(0, kMaxValueLength)));
    };

    std::string line;
    bool overlong = false;  // the rest of this line is skipped
    ForEachByte(in, [&](char c) {
        if (c == '\n') {
            takeLine(line);
            line.clear();
            overlong = false;
        } else if (!overlong) {
            line += c;
            overlong = line.size() >= kLineCap;
        }
        return true;
    });
    if (!line.empty()) takeLine(line);
    return result;
}

}  // namespace tandem
