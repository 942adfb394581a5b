#pragma once
// Reading an INI file as the private-profile functions do: section and key
// names compared without regard to letter case, blanks around keys and values
// dropped, a value enclosed in a matching pair of quotes read without them,
// values cut at 2047 characters, a CR or NUL inside a value read as a blank
// (as the writer writes them), and the first of repeated sections or keys
// being the one that counts. The file is read in one pass and only the keys
// asked for are kept, so any file, however large or strange, is read in
// bounded memory, and a key is found wherever it stands in its section; a
// file that cannot be read, or is not a regular file, reads as empty.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandem {

inline constexpr std::size_t kMaxValueLength = 2047;

// A line's first bytes decide what it is: a section header, an entry and its
// key, or neither. What follows them can only be part of a value.
inline constexpr std::size_t kLineHeadLength = 8192;

// The keys to read from one section.
struct IniKeys {
    std::string section;
    std::vector<std::string> keys;
};

class IniSections final {
  public:
    // The value's bytes as they stand in the file (Windows-1251).
    std::optional<std::string> Raw(std::string_view section, std::string_view key) const;

    // UTF-8 text, or the default when the key is absent.
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& defaultValue) const;
    std::optional<std::string> String(std::string_view section, std::string_view key) const;
    // The integer text rule; the default when absent or refused.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    std::optional<int32_t> Integer(std::string_view section, std::string_view key) const;

    // Keeps the first value given for a key.
    void Add(std::string_view section, std::string_view key, std::string value);

  private:
    // Names are stored folded to lower case.
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

IniSections ReadIniSections(const std::string& path, const std::vector<IniKeys>& wanted);
// The same from bytes already read (a project on standard input).
IniSections ReadIniBytes(std::string_view bytes, const std::vector<IniKeys>& wanted);

// Lower case for ASCII letters, as section and key names are compared.
std::string FoldCase(std::string_view name);

// The folded name of a section header line ("[name]", blanks allowed around
// it and the name), or nothing for any other line. Only the line's head
// (kLineHeadLength bytes) is looked at, by the reader and the writer alike.
std::optional<std::string> SectionHeaderName(std::string_view line);

}  // namespace tandem
