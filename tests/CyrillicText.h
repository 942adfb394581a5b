#pragma once
// Finds Cyrillic letters (U+0400 to U+04FF) in a UTF-8 text, so that a test
// can tell an English text from one that still holds Russian words.

#include <string>
#include <string_view>

namespace tandem {

// The first Cyrillic letter of `utf8` with a little of the text around it,
// once every occurrence of `allowed` (user data, such as the designation) is
// left out; empty when there is none.
inline std::string CyrillicIn(std::string_view utf8, std::string_view allowed = {}) {
    std::string text(utf8);
    if (!allowed.empty()) {
        for (std::size_t at; (at = text.find(allowed)) != std::string::npos;)
            text.erase(at, allowed.size());
    }
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // U+0400..U+04FF are the two bytes D0 80 .. D3 BF.
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) {
            const std::size_t from = i < 20 ? 0 : i - 20;
            return text.substr(from, 60);
        }
    }
    return {};
}

}  // namespace tandem
