/*
 * Checks FormatByPattern, which writes a number into the number field of a pattern and keeps the
 * words around it. Each table row gives a pattern, a value, a decimal separator and the exact text
 * expected. The rows cover rounding, the place of the minus sign and values that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>

#include "FormatByPattern.h"

namespace tandem {
namespace {

struct FormatCase {
    const char* pattern;
    double value;
    const char* separator;
    const char* expected;
};

class FormatCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, Format) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatByPattern(c.pattern, c.value, c.separator), c.expected)
        << c.pattern << " " << c.value;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Each # after the point is a digit written only when needed: 9.9996 rounds to 10.000 and appears
// as 10, without the separator. The minus goes in front of the whole text and not next to the
// digits, as the row with -30 shows. A digit among the words, as in 1ba, is not taken for the
// field, and a pattern with no field comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCases,
    testing::Values(
        FormatCase{"Ширина изображения #0.### мм", 100, ".", "Ширина изображения 100 мм"},
        FormatCase{"#0.### мм", 0.652, ",", "0,652 мм"},
        FormatCase{"#0.### мм", 0.652, ".", "0.652 мм"},
        FormatCase{"Частота ПЭП #0.### МГц", 5, ",", "Частота ПЭП 5 МГц"},
        FormatCase{"Частота ПЭП #0.### МГц", 2.5, ",", "Частота ПЭП 2,5 МГц"},
        FormatCase{"x #0.## x", 4.059, ".", "x 4.06 x"},
        FormatCase{"#0.###", 0.0005, ".", "0.001"},  // half away from zero
        FormatCase{"#0.###", -0.0005, ".", "-0.001"},
        FormatCase{"#0.###", 2.6745, ".", "2.675"},  // the written half, not its binary
        FormatCase{"#0.##", 1.005, ".", "1.01"}, FormatCase{"#0.###", 9.9996, ".", "10"},
        FormatCase{"0", 2.5, ".", "3"}, FormatCase{"0", -2.5, ".", "-3"},
        FormatCase{"ПЭП 0", 2, ".", "ПЭП 2"},
        FormatCase{"Угол призмы #0.### град", -30, ".", "-Угол призмы 30 град"},
        FormatCase{"Угол #0.### град", -0.0001, ".", "Угол 0 град"},  // rounds to zero: no sign
        FormatCase{"Угол #0.### град", -0.0, ".", "Угол 0 град"},
        FormatCase{"Угол 1ba = #0.### град", 60, ".", "Угол 1ba = 60 град"},
        FormatCase{"      Сетка #0.### мм", 2, ".", "      Сетка 2 мм"},
        FormatCase{"#0.###", 1.3e-15, ".", "0"}, FormatCase{"#0.###", 1234567.0, ".", "1234567"},
        FormatCase{"#0.###", 1.5e20, ".", "150000000000000000000"},
        FormatCase{"a #0.### b", kInf, ".", "a ∞ b"},
        FormatCase{"a #0.### b", -kInf, ".", "-a ∞ b"},
        FormatCase{"a #0.### b", std::numeric_limits<double>::quiet_NaN(), ".", "a н/д b"},
        FormatCase{"без поля", 5, ".", "без поля"}));

}  // namespace
}  // namespace tandem
