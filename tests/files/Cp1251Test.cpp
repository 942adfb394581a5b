#include <gtest/gtest.h>

#include "Cp1251.h"

using namespace std::string_literals;

namespace tandem {
namespace {

TEST(Cp1251, EveryByteDecodesAndEncodesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = DecodeCp1251(all);
    EXPECT_EQ(EncodeCp1251(utf8), all);
}

TEST(Cp1251, RussianTextAndWhatTheCodePageLacks) {
    EXPECT_EQ(EncodeCp1251("П122-5,0-14*14"), std::string("\xCF"
                                                          "122-5,0-14*14"));
    EXPECT_EQ(DecodeCp1251("\xD2\xE0\xED\xE4\xE5\xEC \xB9"), "Тандем №");
    EXPECT_EQ(EncodeCp1251("α"), std::nullopt);
    EXPECT_EQ(EncodeCp1251("\xFF"), std::nullopt);  // not UTF-8
    EXPECT_EQ(EncodeCp1251Lossy("/home/日本/"),
              "/home/?"
              "?/");
}

// Each of these would let a text carry bytes its characters do not show: an
// overlong form of a line break, of "[" or of NUL, and the other malformed
// sequences.
TEST(Cp1251, MalformedUtf8IsRefused) {
    const std::string malformed[] = {
        "x\xC0\x8A"
        "CTSpinEdit=7777",  // overlong LF
        "\xC1\x9B"
        "Project]",              // overlong "["
        "\xC0\x80",              // overlong NUL
        "\xE0\x80\x8A",          // three-byte overlong LF
        "\xF0\x80\x80\x8A",      // four-byte overlong LF
        "\xED\xA0\x80",          // a surrogate
        "\xF4\x90\x80\x80",      // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",  // five-byte form
        "a\x8A",                 // stray continuation byte
        "\xD0",                  // cut off
        "\xE2\x84",              // cut off
    };
    for (const std::string& text : malformed) {
        EXPECT_EQ(EncodeCp1251(text), std::nullopt) << testing::PrintToString(text);
        EXPECT_FALSE(IsValidUtf8(text)) << testing::PrintToString(text);
        EXPECT_EQ(ValidUtf8(text).find_first_of("\r\n\0["s), std::string::npos);
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(text)));
    }
    EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF"));  // U+10FFFF itself
    EXPECT_EQ(ValidUtf8("a\xC0\x8A"
                        "b"),
              "a\uFFFD"
              "b");
    EXPECT_EQ(ValidUtf8("Тандем №"), "Тандем №");
}

}  // namespace
}  // namespace tandem
