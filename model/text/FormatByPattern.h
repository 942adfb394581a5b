#pragma once
// Sets a real value into a legend pattern such as "Толщина листа #0.### мм":
// literal text around one number field of "#", "0" and at most one ".".
// The value is rounded half away from zero to the field's decimals, trailing
// zeros dropped, and a negative value's minus sign leads the whole text.
// The decimal separator is the caller's (from the user's locale).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Language.h"

namespace tandem {

// A value that is not a finite number shows kNotANumberText in the reader's
// language; without a language, in Russian.
std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator, Language language);
std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator);

// The texts FormatByPattern made, kept by all it made them from, for a
// caller that asks for the same ones again and again (the sheet's legend,
// every redraw). It keeps a few dozen; when full it starts afresh.
class FormatMemo final {
  public:
    // FormatByPattern's text, valid until the next call.
    std::string_view Format(std::string_view pattern, double value,
                            std::string_view decimalSeparator, Language language);

  private:
    struct Entry {
        uint64_t bits;  // the value's
        Language language;
        std::string pattern;
        std::string separator;
        std::string text;
    };
    std::vector<Entry> m_entries;
};

// What a value that is not a finite number shows in place of its digits.
inline constexpr Texts kNotANumberTexts{"н/д", "n/a"};
inline constexpr std::string_view kNotANumberText = kNotANumberTexts.russian;
inline constexpr std::string_view kInfinityText = "∞";

}  // namespace tandem
