/*
 * Turns a Language into its two-letter code and back.
 */
#include "text/Language.h"

namespace tandem {

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "ru";
}

// The match is exact and case-sensitive: "RU" or an empty code gives nullopt.
std::optional<Language> LanguageOfCode(std::string_view code) {
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

}  // namespace tandem
