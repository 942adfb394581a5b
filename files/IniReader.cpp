#include "IniReader.h"

#include <algorithm>

#include "Cp1251.h"
#include "RegularFile.h"
#include "design/FieldRules.h"

namespace tandem {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// An entry's value, taken byte by byte however long its line: blanks around
// it dropped, a value in matching quotes taken without them, cut at
// kMaxValueLength. A value is one line, and reads as the writer writes it: a
// CR (of a CR LF, or a stray one) or a NUL inside it is a blank. Only the
// bytes that can end up in the value are held.
class ValueBuilder final {
  public:
    void Take(char c) {
        if (c == '\r' || c == '\0') c = ' ';
        if (IsBlank(c)) {
            if (m_length == 0) return;  // blanks before the value
            // Blanks are part of the value only if something follows them.
            if (m_kept.size() + m_blanks.size() < kKeep) m_blanks += c;
            ++m_blankCount;
            return;
        }
        if (m_length == 0) m_first = c;
        m_kept += m_blanks;
        m_length += m_blankCount;
        m_blanks.clear();
        m_blankCount = 0;
        if (m_kept.size() < kKeep) m_kept += c;
        ++m_length;
        m_last = c;
    }

    std::string Value() const {
        if (m_length >= 2 && (m_first == '"' || m_first == '\'') && m_last == m_first) {
            return m_kept.substr(1, std::min<std::size_t>(m_length - 2, kMaxValueLength));
        }
        return m_kept.substr(0, std::min<std::size_t>(m_length, kMaxValueLength));
    }

  private:
    // An opening quote and the value's first kMaxValueLength bytes.
    static constexpr std::size_t kKeep = kMaxValueLength + 1;

    std::string m_kept;
    std::string m_blanks;
    std::size_t m_blankCount = 0;
    std::size_t m_length = 0;  // of the value so far, without the blanks after it
    char m_first = 0;
    char m_last = 0;
};

}  // namespace

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

std::optional<std::string> SectionHeaderName(std::string_view line) {
    line = line.substr(0, kLineHeadLength);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    return FoldCase(Trim(line.substr(1, line.find(']') - 1)));
}

void IniSections::Add(std::string_view section, std::string_view key, std::string value) {
    m_sections[FoldCase(section)].emplace(FoldCase(key), std::move(value));  // the first one stays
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
    return String(section, key).value_or(defaultValue);
}

std::optional<std::string> IniSections::String(std::string_view section,
                                               std::string_view key) const {
    const auto raw = Raw(section, key);
    if (!raw) return std::nullopt;
    return DecodeCp1251(*raw);
}

std::optional<int32_t> IniSections::Integer(std::string_view section, std::string_view key) const {
    const auto raw = Raw(section, key);
    return raw ? ParseIntegerText(*raw) : std::nullopt;
}

int32_t IniSections::ReadInteger(std::string_view section, std::string_view key,
                                 int32_t defaultValue) const {
    return Integer(section, key).value_or(defaultValue);
}

namespace {

// Reads the sections from the bytes that `forEachByte(take)` hands to take.
template <typename ForEachByte>
IniSections ScanSections(ForEachByte&& forEachByte, const std::vector<IniKeys>& wanted) {
    IniSections result;
    std::vector<IniKeys> folded;
    for (const auto& [section, keys] : wanted) {
        IniKeys names{FoldCase(section), {}};
        for (const auto& key : keys) names.keys.push_back(FoldCase(key));
        folded.push_back(std::move(names));
    }
    std::vector<std::string> seen;     // wanted sections met so far: repeats are ignored
    const IniKeys* current = nullptr;  // the wanted section being read, if any

    std::string head;      // the line's first bytes, until they decide what it is
    bool decided = false;  // the rest of the line is a value or is skipped
    std::string key;       // the wanted key whose value is being taken
    std::optional<ValueBuilder> value;

    const auto decide = [&] {
        decided = true;
        if (const auto name = SectionHeaderName(head)) {
            const auto found = std::find_if(folded.begin(), folded.end(),
                                            [&](const IniKeys& s) { return s.section == *name; });
            const bool repeat = std::find(seen.begin(), seen.end(), *name) != seen.end();
            current = found != folded.end() && !repeat ? &*found : nullptr;
            if (current) seen.push_back(*name);
            return;
        }
        const auto equals = head.find('=');
        if (current == nullptr || equals == std::string::npos) return;
        key = FoldCase(Trim(std::string_view(head).substr(0, equals)));
        const auto& keys = current->keys;
        if (std::find(keys.begin(), keys.end(), key) == keys.end() ||
            result.Raw(current->section, key)) {
            return;
        }
        value.emplace();
        for (std::size_t i = equals + 1; i < head.size(); ++i) value->Take(head[i]);
    };
    const auto endLine = [&] {
        if (!decided) decide();
        if (value) result.Add(current->section, key, value->Value());
        value.reset();
        head.clear();
        decided = false;
    };

    forEachByte([&](char c) {
        if (c == '\n') {
            endLine();
        } else if (!decided) {
            head += c;
            if (head.size() >= kLineHeadLength) decide();
        } else if (value) {
            value->Take(c);
        }
        return true;
    });
    if (!head.empty() || decided) endLine();
    return result;
}

}  // namespace

IniSections ReadIniSections(const std::string& path, const std::vector<IniKeys>& wanted) {
    RegularFile file(path);
    if (!file.IsOpen()) return {};
    return ScanSections([&](const auto& take) { file.ForEachByte(take); }, wanted);
}

IniSections ReadIniBytes(std::string_view bytes, const std::vector<IniKeys>& wanted) {
    return ScanSections(
        [&](const auto& take) {
            for (const char c : bytes) take(c);
        },
        wanted);
}

}  // namespace tandem
