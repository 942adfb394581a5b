#pragma once
// Sets a real value into a legend pattern such as "Толщина листа #0.### мм":
// literal text around one number field of "#", "0" and at most one ".".
// The value is rounded half away from zero to the field's decimals, trailing
// zeros dropped, and a negative value's minus sign leads the whole text.
// The decimal separator is the caller's (from the user's locale).

#include <string>
#include <string_view>

#include "Language.h"

namespace tandem {

// A value that is not a finite number shows kNotANumberText in the reader's
// language; without a language, in Russian.
std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator, Language language);
std::string FormatByPattern(std::string_view pattern, double value,
                            std::string_view decimalSeparator);

// What a value that is not a finite number shows in place of its digits.
inline constexpr Texts kNotANumberTexts{"н/д", "n/a"};
inline constexpr std::string_view kNotANumberText = kNotANumberTexts.russian;
inline constexpr std::string_view kInfinityText = "∞";

}  // namespace tandem
