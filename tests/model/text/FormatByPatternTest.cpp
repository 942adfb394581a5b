/*
 * Checks number formatting in two steps: FormatByPattern against a table of literal expected
 * strings, then FormatMemo against FormatByPattern itself. The memo test has no expected strings
 * of its own, so a mistake shared by both shows only in the table. One memo serves that whole
 * test, because what it keeps between calls is the thing being checked.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <limits>

#include "TestRowName.h"
#include "text/FormatByPattern.h"

namespace tandem {
namespace {

struct FormatCase {
    const char* what;
    const char* pattern;
    double value;
    const char* separator;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Fifteen digits print 1234567 as written, where the stream's default of six gives
// 1.23457e+06.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.pattern << "\" " << std::setprecision(15) << c.value << " \"" << c.separator
        << '"';
}

class FormatCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, Format) {
    const FormatCase& c = GetParam();
    // The language is left at its default, and the row expecting н/д depends on that.
    EXPECT_EQ(FormatByPattern(c.pattern, c.value, c.separator), c.expected)
        << c.pattern << " " << c.value;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCases,
    testing::Values(
        FormatCase{"text around the field", "Ширина изображения #0.### мм", 100, ".",
                   "Ширина изображения 100 мм"},
        FormatCase{"comma separator", "#0.### мм", 0.652, ",", "0,652 мм"},
        FormatCase{"point separator", "#0.### мм", 0.652, ".", "0.652 мм"},
        FormatCase{"a whole value shows no separator", "Частота ПЭП #0.### МГц", 5, ",",
                   "Частота ПЭП 5 МГц"},
        FormatCase{"trailing zeros are dropped", "Частота ПЭП #0.### МГц", 2.5, ",",
                   "Частота ПЭП 2,5 МГц"},
        FormatCase{"two decimals", "x #0.## x", 4.059, ".", "x 4.06 x"},
        FormatCase{"a half rounds away from zero", "#0.###", 0.0005, ".", "0.001"},
        FormatCase{"a negative half rounds away from zero", "#0.###", -0.0005, ".", "-0.001"},
        FormatCase{"the written half, not its binary", "#0.###", 2.6745, ".", "2.675"},
        FormatCase{"the written half at two decimals", "#0.##", 1.005, ".", "1.01"},
        FormatCase{"rounding carries into the units", "#0.###", 9.9996, ".", "10"},
        FormatCase{"no decimals, a half up", "0", 2.5, ".", "3"},
        FormatCase{"no decimals, a half down", "0", -2.5, ".", "-3"},
        FormatCase{"a pattern of one digit after text", "ПЭП 0", 2, ".", "ПЭП 2"},
        FormatCase{"the minus goes before the text", "Угол призмы #0.### град", -30, ".",
                   "-Угол призмы 30 град"},
        FormatCase{"rounded to zero, no sign", "Угол #0.### град", -0.0001, ".", "Угол 0 град"},
        FormatCase{"negative zero, no sign", "Угол #0.### град", -0.0, ".", "Угол 0 град"},
        FormatCase{"a digit in the text before the field", "Угол 1ba = #0.### град", 60, ".",
                   "Угол 1ba = 60 град"},
        FormatCase{"leading blanks are kept", "      Сетка #0.### мм", 2, ".", "      Сетка 2 мм"},
        FormatCase{"a tiny value is zero", "#0.###", 1.3e-15, ".", "0"},
        FormatCase{"seven whole digits", "#0.###", 1234567.0, ".", "1234567"},
        FormatCase{"a huge value in full, no exponent", "#0.###", 1.5e20, ".",
                   "150000000000000000000"},
        FormatCase{"infinity", "a #0.### b", kInf, ".", "a ∞ b"},
        FormatCase{"minus infinity", "a #0.### b", -kInf, ".", "-a ∞ b"},
        FormatCase{"not a number", "a #0.### b", std::numeric_limits<double>::quiet_NaN(), ".",
                   "a н/д b"},
        FormatCase{"a text without a field", "без поля", 5, ".", "без поля"}),
    RowNameFromWhat{});

// A memo gives the text of what it is asked for now, never one it kept for
// another value, separator, language or pattern, and keeps giving it after
// it has filled and started afresh.
TEST(FormatMemo, GivesTheTextOfWhatItIsAskedFor) {
    FormatMemo memo;
    const auto format = [&](std::string_view pattern, double value, std::string_view separator,
                            Language language) {
        // Copied at once, so the comparison does not depend on how long the memo's own text lasts.
        const std::string kept(memo.Format(pattern, value, separator, language));
        EXPECT_EQ(kept, FormatByPattern(pattern, value, separator, language)) << pattern << value;
    };
    // The first round asks for 154 different combinations and the later rounds repeat them, so
    // texts are requested both new and again.
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 50; ++k) {
            format("Толщина листа #0.### мм", 12 + k * 0.25, ".", Language::Russian);
            // Differs from the call above in the separator alone: 12.25 must now give 12,25.
            format("Толщина листа #0.### мм", 12 + k * 0.25, ",", Language::Russian);
            format("Plate thickness #0.### mm", 12 + k * 0.25, ".", Language::English);
            // NaN is unequal to itself, so a plain == on values would never find this entry again.
            format("a #0.### b", std::numeric_limits<double>::quiet_NaN(), ".", Language::English);
            format("a #0.### b", std::numeric_limits<double>::quiet_NaN(), ".", Language::Russian);
            // -0.0 compares equal to 0.0, though their sign bits differ.
            format("Угол #0.## град", -0.0, ".", Language::Russian);
            format("Угол #0.### град", -0.0005, ".", Language::Russian);
        }
    }
}

}  // namespace
}  // namespace tandem
