#pragma once
// The language a reader sees the design's texts in: the sheet, the results,
// the zone plan, the chart and the report. The layers without Qt take it as a
// value, as they take the decimal separator; Russian is the default.

#include <optional>
#include <string_view>

namespace tandem {

enum class Language { Russian, English };

// "ru" or "en", as the command line and the settings file name them.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// One text in each language: a table row of the Qt-free layers.
struct Texts {
    std::string_view russian;
    std::string_view english;
    constexpr std::string_view In(Language language) const {
        return language == Language::English ? english : russian;
    }
};

}  // namespace tandem
