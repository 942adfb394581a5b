#include <gtest/gtest.h>

#include "Cp1251.h"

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

}  // namespace
}  // namespace tandem
