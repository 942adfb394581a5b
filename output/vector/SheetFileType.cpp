/*
 * Looks up a file name's ending or a bare word in one table, so both ways of asking know the same
 * types. An ending matches in any letter case, a bare word only in lowercase.
 */
#include "vector/SheetFileType.h"

#include <array>
#include <cctype>
#include <utility>

namespace tandem {

namespace {

constexpr std::array<std::pair<std::string_view, SheetFileType>, 4> kWords{{
    {"bmp", SheetFileType::Bmp},
    {"png", SheetFileType::Png},
    {"pdf", SheetFileType::Pdf},
    {"svg", SheetFileType::Svg},
}};

bool EndsWithIgnoringCase(std::string_view text, std::string_view lowerSuffix) {
    if (text.size() < lowerSuffix.size()) return false;
    const std::string_view end = text.substr(text.size() - lowerSuffix.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        // The cast is needed because tolower is undefined for negative values other than EOF, and
        // a char outside ASCII may be negative. Only `text` is lowered.
        if (std::tolower(static_cast<unsigned char>(end[i])) != lowerSuffix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<SheetFileType> SheetFileTypeOf(std::string_view fileName) {
    for (const auto& [word, type] : kWords) {
        // The size test comes first so that the dot's index can't wrap below zero: "png" is
        // refused, ".png" passes.
        if (fileName.size() > word.size() && fileName[fileName.size() - word.size() - 1] == '.' &&
            EndsWithIgnoringCase(fileName, word)) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<SheetFileType> SheetFileTypeNamed(std::string_view word) {
    for (const auto& [name, type] : kWords) {
        if (word == name) return type;
    }
    return std::nullopt;
}

bool IsDrawing(SheetFileType type) {
    switch (type) {
        case SheetFileType::Bmp:
        case SheetFileType::Png:
            return false;
        case SheetFileType::Pdf:
        case SheetFileType::Svg:
            return true;
    }
    return false;
}

}  // namespace tandem
