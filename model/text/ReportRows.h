#pragma once
// Rows of text as a reader sees them: a heading, a value or a warning, each
// in the reader's language with its unit, numbers in the user's decimal
// separator, and "нет" ("none") for a value that does not exist. What the
// results window, the report and the clipboard show is built from these.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/FormatByPattern.h"
#include "text/Language.h"

namespace tandem {

struct ReportRow {
    enum class Kind { Heading, Value, Warning };
    Kind kind;
    std::string text;
    friend bool operator==(const ReportRow&, const ReportRow&) = default;
};

inline constexpr Texts kMm{"мм", "mm"};
inline constexpr Texts kDeg{"град", "deg"};
inline constexpr Texts kDb{"дБ", "dB"};
inline constexpr Texts kNoUnit{"", ""};

class ReportRows final {
  public:
    ReportRows(std::string_view separator, Language language)
        : m_separator(separator), m_language(language) {}

    // The text in the reader's language.
    std::string In(Texts texts) const { return std::string(texts.In(m_language)); }

    void Heading(std::string text) { Add(ReportRow::Kind::Heading, std::move(text)); }
    void Warning(std::string text) { Add(ReportRow::Kind::Warning, std::move(text)); }
    void Text(std::string text) { Add(ReportRow::Kind::Value, std::move(text)); }
    // "what value unit", or "what: нет" for a value that does not exist; a
    // ratio has no unit.
    void Value(Texts what, std::optional<double> value, Texts unit) {
        TextValue(what.In(m_language), value, unit);
    }
    // Each row made in one string: the results window makes them all at
    // every key.
    void TextValue(std::string_view text, std::optional<double> value, Texts unit) {
        const std::string_view unitText = unit.In(m_language);
        const std::string number = value ? Number(*value) : None();
        std::string row;
        row.reserve(text.size() + number.size() + unitText.size() + 2);
        row += text;
        if (value) {
            row += ' ';
            row += number;
            if (!unitText.empty()) {
                row += ' ';
                row += unitText;
            }
        } else {
            row += text.ends_with(':') ? " " : ": ";
            row += number;
        }
        Text(std::move(row));
    }
    std::string None() const { return In({"нет", "none"}); }
    // The sign stays with the number (a legend pattern would lead the whole
    // row with it).
    std::string Number(double value) const {
        return FormatByPattern("#0.###", value, m_separator, m_language);
    }
    Language ReaderLanguage() const { return m_language; }
    std::vector<ReportRow> Take() { return std::move(m_rows); }

  private:
    void Add(ReportRow::Kind kind, std::string text) { m_rows.push_back({kind, std::move(text)}); }

    std::string_view m_separator;
    Language m_language;
    std::vector<ReportRow> m_rows;
};

}  // namespace tandem
