#pragma once
// Names the rows of a table-driven test after their own description, so a
// failing row reads ".../unequal_angles" rather than ".../2" and is found without
// counting. GoogleTest takes only [A-Za-z0-9_] in a name and stops at start-up
// on two rows of one suite with the same name, so descriptions must differ in
// their letters and digits.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace tandem {

// The ASCII letters and digits of `text`, each run of anything else (blanks,
// punctuation, every byte of a UTF-8 letter) folded into one underscore and
// none at the ends; "row_<index>" when nothing is left.
inline std::string TestRowName(std::string_view text, std::size_t index) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!kept) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "row_" + std::to_string(index) : name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P for rows that carry their
// description in `what`.
struct RowNameFromWhat {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return TestRowName(info.param.what, info.index);
    }
};

// A text on one line, quoted: control bytes escaped, and every byte past
// ASCII too unless the whole is UTF-8 (a Windows-1251 file's bytes, say).
inline void PrintQuoted(std::string_view text, std::ostream* os) {
    bool utf8 = true;
    for (std::size_t i = 0; i < text.size() && utf8;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80                   ? 1
                                   : byte >= 0xC2 && byte < 0xE0 ? 2
                                   : byte >= 0xE0 && byte < 0xF0 ? 3
                                   : byte >= 0xF0 && byte < 0xF5 ? 4
                                                                 : 0;
        utf8 = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; k < length && utf8; ++k) {
            utf8 = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        i += length;
    }
    *os << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *os << '\\' << c;
        } else if (c == '\r') {
            *os << "\\r";
        } else if (c == '\n') {
            *os << "\\n";
        } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            *os << hex;
        } else {
            *os << c;
        }
    }
    *os << '"';
}

// Prints a row for GoogleTest's listing and messages as its description and
// the inputs it varies, by name: {what: "unequal angles", Angle1: 38,
// Angle2: 34}. Without a PrintTo of its own a row lists as its bytes.
//
//     void PrintTo(const AngleRow& row, std::ostream* os) {
//         RowPrinter(os, row.what).Input("Angle1", row.angle1).Input("Angle2", row.angle2);
//     }
class RowPrinter {
  public:
    RowPrinter(std::ostream* os, std::string_view what) : m_os(os) {
        *m_os << "{what: ";
        PrintQuoted(what, m_os);
    }
    ~RowPrinter() { *m_os << '}'; }
    RowPrinter(const RowPrinter&) = delete;
    RowPrinter& operator=(const RowPrinter&) = delete;

    // Texts quoted, numbers as they are, anything else as GoogleTest
    // prints it.
    template <class T>
    RowPrinter& Input(std::string_view name, const T& value) {
        *m_os << ", " << name << ": ";
        if constexpr (std::is_same_v<T, bool>) {
            *m_os << (value ? "true" : "false");
        } else if constexpr (std::is_pointer_v<T> &&
                             std::is_convertible_v<const T&, std::string_view>) {
            if (value == nullptr) {
                *m_os << "null";
            } else {
                PrintQuoted(value, m_os);
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            PrintQuoted(value, m_os);
        } else if constexpr (std::is_arithmetic_v<T>) {
            *m_os << value;
        } else {
            *m_os << testing::PrintToString(value);
        }
        return *this;
    }

  private:
    std::ostream* m_os;
};

}  // namespace tandem
