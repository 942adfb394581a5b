#pragma once
// The Windows-1251 code page of the project and settings files, by a table
// of our own: every one of the 256 bytes decodes to one character and back
// (0x98, which the code page leaves unassigned, stands for U+0098).

#include <optional>
#include <string>
#include <string_view>

namespace tandem {

std::string DecodeCp1251(std::string_view bytes);  // to UTF-8
// From UTF-8; nothing when a character has no byte in the code page (or the
// text is not valid UTF-8).
std::optional<std::string> EncodeCp1251(std::string_view utf8);
// The same, with '?' for each character that has no byte.
std::string EncodeCp1251Lossy(std::string_view utf8);

// Whether `text` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no stray or missing continuation bytes.
bool IsValidUtf8(std::string_view text);
// `text` with each malformed sequence replaced by U+FFFD, fit to be shown.
std::string ValidUtf8(std::string_view text);

}  // namespace tandem
