/*
 * Tests the rules that turn a field's text into a number and a number back into text. Parsing
 * alone decides whether a text is an integer, without regard to the field's limits. Reading adds a
 * fallback for refused text. Setting, stepping and committing apply the limits as well and return
 * the resulting text with a flag that tells whether it differs from the old one.
 */
#include <gtest/gtest.h>

#include "TestRowName.h"
#include "design/DesignParameters.h"
#include "design/FieldRules.h"

namespace tandem {
namespace {

struct ParseCase {
    // Describes the row in words, since a GoogleTest name cannot be empty or hold signs such as $
    // and +.
    const char* what;
    const char* text;
    std::optional<int32_t> expected;
};

// The quotes make blanks visible in a failure message, as in "12 ".
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class IntegerTextRule : public testing::TestWithParam<ParseCase> {};

TEST_P(IntegerTextRule, ReadsOrRefuses) {
    EXPECT_EQ(ParseIntegerText(GetParam().text), GetParam().expected) << GetParam().text;
}

// Hex is read as a 32-bit pattern: $80000008 is 2147483656 unsigned, and less 2^32 that is
// -2147483640, or INT32_MIN + 8. Decimal text does not wrap in this way, so 2147483648 is refused.
// Blanks may lead but not follow, and a minus is accepted before decimal digits but not before $.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTextRule,
    testing::Values(
        ParseCase{"decimal", "30", 30}, ParseCase{"plus sign", "+7", 7},
        ParseCase{"leading zeros", "007", 7}, ParseCase{"minus zero", "-0", 0},
        ParseCase{"leading blanks", "  12", 12}, ParseCase{"a trailing blank", "12 ", std::nullopt},
        ParseCase{"empty", "", std::nullopt}, ParseCase{"a minus alone", "-", std::nullopt},
        ParseCase{"a plus alone", "+", std::nullopt},
        ParseCase{"a decimal comma", "12,5", std::nullopt},
        ParseCase{"a decimal point", "12.5", std::nullopt},
        ParseCase{"letters", "abc", std::nullopt}, ParseCase{"two minuses", "--1", std::nullopt},
        ParseCase{"plus then minus", "+-1", std::nullopt},
        ParseCase{"the largest int32", "2147483647", 2147483647},
        ParseCase{"the smallest int32", "-2147483648", INT32_MIN},
        ParseCase{"one above the largest", "2147483648", std::nullopt},
        ParseCase{"one below the smallest", "-2147483649", std::nullopt},
        ParseCase{"twenty digits", "99999999999999999999", std::nullopt},
        ParseCase{"hex after 0x", "0x1F", 31}, ParseCase{"hex after 0X, mixed case", "0X1f", 31},
        ParseCase{"hex after a dollar", "$1F", 31}, ParseCase{"hex after a small x", "x1f", 31},
        ParseCase{"hex after a capital X", "X1F", 31},
        ParseCase{"a colour in hex", "$FF0000", 0xFF0000},
        ParseCase{"hex of all ones is minus one", "$FFFFFFFF", -1},
        ParseCase{"hex with the top bit set is negative", "$80000008", INT32_MIN + 8},
        ParseCase{"hex beyond 32 bits", "$100000000", std::nullopt},
        ParseCase{"a dollar alone", "$", std::nullopt}, ParseCase{"0x alone", "0x", std::nullopt},
        ParseCase{"a minus before hex", "-$1F", std::nullopt},
        ParseCase{"not a hex digit", "$1G", std::nullopt},
        ParseCase{"a number with its unit", "5 мм", std::nullopt}),
    RowNameFromWhat{});

// Runs from -89 to 89, so 99 serves below as an integer outside the range and 007 as one inside
// it.
const FieldLimits kAngle = FieldInfo(NumericField::Angle1).limits;

TEST(FieldRules, ReadingNeverClampsAndRefusedTextReadsAsMinValue) {
    // The value comes back whole although the maximum is 89; reading uses the limits just for the
    // fallback.
    EXPECT_EQ(ReadFieldValue("99", kAngle), 99);
    EXPECT_EQ(ReadFieldValue("", kAngle), -89);
    EXPECT_EQ(ReadFieldValue("-", kAngle), -89);
    EXPECT_EQ(ReadFieldValue("", FieldInfo(NumericField::Scale).limits), 2);
    EXPECT_EQ(ReadFieldValue("", FieldInfo(NumericField::L).limits), 0);
}

TEST(FieldRules, SettingClampsAndReportsOnlyARealChange) {
    const auto f = FieldInfo(NumericField::F).limits;
    // 20000 is cut to F's maximum of 10000, and below -5 is raised to Net's minimum of 1.
    EXPECT_EQ(SetFieldValue("5000", 20000, f).text, "10000");
    EXPECT_EQ(SetFieldValue("2", -5, FieldInfo(NumericField::Net).limits).text, "1");
    const auto same = SetFieldValue("5000", 5000, f);
    EXPECT_FALSE(same.changed);
    // Same value, other text: the field's text is rewritten in plain decimal.
    const auto plain = SetFieldValue("+5000", 5000, f);
    EXPECT_TRUE(plain.changed);
    EXPECT_EQ(plain.text, "5000");
}

TEST(FieldRules, SteppingStopsAtTheEndsAndStartsFromMinValue) {
    EXPECT_EQ(StepField("-9", false, kAngle).text, "-10");  // longer than typing allows
    EXPECT_EQ(StepField("-89", false, kAngle).text, "-89");
    // A step at the end of the range gives the same text again, which does not count as a change.
    EXPECT_FALSE(StepField("-89", false, kAngle).changed);
    EXPECT_EQ(StepField("-99", false, FieldInfo(NumericField::HousingShift).limits).text, "-100");
    EXPECT_EQ(StepField("", true, FieldInfo(NumericField::CT).limits).text, "11");
    const auto atMax = StepField("10000", true, FieldInfo(NumericField::CT).limits);
    EXPECT_FALSE(atMax.changed);
    // The old value may lie far outside the limits, and one step then lands on the nearest end,
    // not on a neighbouring number.
    EXPECT_EQ(StepField("2147483647", true, FieldInfo(NumericField::CT).limits).text, "10000");
}

TEST(FieldRules, CommittingSetsOnlyAnIntegerOutsideTheRange) {
    EXPECT_EQ(CommitField("99", kAngle).text, "89");
    EXPECT_TRUE(CommitField("99", kAngle).changed);
    // A commit leaves refused text standing, whereas a step from such text starts at the minimum.
    // 007 is in range and keeps its zeros; SetFieldValue would rewrite it as 7.
    for (const char* text : {"", "007", "12,5", "-"}) {
        const auto update = CommitField(text, kAngle);
        EXPECT_FALSE(update.changed) << text;
        EXPECT_EQ(update.text, text);
    }
}

}  // namespace
}  // namespace tandem
