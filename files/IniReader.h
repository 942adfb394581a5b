#pragma once
// Reading an INI file as the private-profile functions do: section and key
// names compared without regard to letter case, blanks around keys and values
// dropped, a value enclosed in a matching pair of quotes read without them,
// values cut at 2047 characters, and the first of repeated sections or keys
// being the one that counts. The file is read in one pass and only the named
// sections are kept, so any file, however large or strange, is read in
// bounded memory; a file that cannot be read reads as empty.

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandem {

inline constexpr std::size_t kMaxValueLength = 2047;

class IniSections final {
  public:
    // The value's bytes as they stand in the file (Windows-1251).
    std::optional<std::string> Raw(std::string_view section, std::string_view key) const;

    // UTF-8 text, or the default when the key is absent.
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& defaultValue) const;
    // The integer text rule; the default when absent or refused.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    std::optional<int32_t> Integer(std::string_view section, std::string_view key) const;

    void Add(std::string_view section, std::string key, std::string value);

  private:
    // Keys are stored folded to lower case.
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

IniSections ReadIniSections(const std::string& path,
                            std::initializer_list<std::string_view> sections);

// Lower case for ASCII letters, as section and key names are compared.
std::string FoldCase(std::string_view name);

// Feeds every byte of `in` to `take`, in blocks, until the end or until
// `take` returns false; false when it stopped early or the stream failed.
template <typename Take>
bool ForEachByte(std::istream& in, Take&& take) {
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < got; ++i) {
            if (!take(block[i])) return false;
        }
    }
    return !in.bad();
}

// The folded name of a section header line ("[name]", blanks allowed around
// it and the name), or nothing for any other line.
std::optional<std::string> SectionHeaderName(std::string_view line);

}  // namespace tandem
