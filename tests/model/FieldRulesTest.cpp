/*
 * Checks how the text of a numeric field becomes an int32 and how a new text is made from it. A
 * table of texts runs through ParseIntegerText, where nullopt means that the text is refused. The
 * later tests build on that reading: ReadFieldValue replaces a refusal with the field's minimum,
 * while SetFieldValue, StepField and CommitField return a new text together with a changed flag.
 * The limits come from FieldInfo, so the expected numbers follow that table.
 */
#include <gtest/gtest.h>

#include "DesignParameters.h"
#include "FieldRules.h"

namespace tandem {
namespace {

struct ParseCase {
    const char* text;
    // Holds nullopt for refused text, which keeps a refusal distinct from a parsed 0 such as the
    // one from "-0".
    std::optional<int32_t> expected;
};

class IntegerTextRule : public testing::TestWithParam<ParseCase> {};

TEST_P(IntegerTextRule, ReadsOrRefuses) {
    EXPECT_EQ(ParseIntegerText(GetParam().text), GetParam().expected) << GetParam().text;
}

// Without a name generator the rows are named by their index, so the text printed by the assertion
// tells which one failed. Decimal text is held to the int32 range: 2147483647 is read, 2147483648
// is refused. Hex may fill all 32 bits, so $FFFFFFFF is -1, while the ninth digit of $100000000 is
// too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTextRule,
    testing::Values(ParseCase{"30", 30}, ParseCase{"+7", 7}, ParseCase{"007", 7},
                    ParseCase{"-0", 0}, ParseCase{"  12", 12}, ParseCase{"12 ", std::nullopt},
                    ParseCase{"", std::nullopt}, ParseCase{"-", std::nullopt},
                    ParseCase{"+", std::nullopt}, ParseCase{"12,5", std::nullopt},
                    ParseCase{"12.5", std::nullopt}, ParseCase{"abc", std::nullopt},
                    ParseCase{"--1", std::nullopt}, ParseCase{"+-1", std::nullopt},
                    ParseCase{"2147483647", 2147483647}, ParseCase{"-2147483648", INT32_MIN},
                    ParseCase{"2147483648", std::nullopt}, ParseCase{"-2147483649", std::nullopt},
                    ParseCase{"99999999999999999999", std::nullopt}, ParseCase{"0x1F", 31},
                    ParseCase{"0X1f", 31}, ParseCase{"$1F", 31}, ParseCase{"x1f", 31},
                    ParseCase{"X1F", 31}, ParseCase{"$FF0000", 0xFF0000},
                    ParseCase{"$FFFFFFFF", -1}, ParseCase{"$80000008", INT32_MIN + 8},
                    ParseCase{"$100000000", std::nullopt}, ParseCase{"$", std::nullopt},
                    ParseCase{"0x", std::nullopt}, ParseCase{"-$1F", std::nullopt},
                    ParseCase{"$1G", std::nullopt}, ParseCase{"5 мм", std::nullopt}));

const FieldLimits kAngle = FieldInfo(NumericField::Angle1).limits;

TEST(FieldRules, ReadingNeverClampsAndRefusedTextReadsAsMinValue) {
    EXPECT_EQ(ReadFieldValue("99", kAngle), 99);
    EXPECT_EQ(ReadFieldValue("", kAngle), -89);
    EXPECT_EQ(ReadFieldValue("-", kAngle), -89);
    EXPECT_EQ(ReadFieldValue("", FieldInfo(NumericField::Scale).limits), 2);
    EXPECT_EQ(ReadFieldValue("", FieldInfo(NumericField::L).limits), 0);
}

TEST(FieldRules, SettingClampsAndReportsOnlyARealChange) {
    const auto f = FieldInfo(NumericField::F).limits;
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
    EXPECT_FALSE(StepField("-89", false, kAngle).changed);
    EXPECT_EQ(StepField("-99", false, FieldInfo(NumericField::HousingShift).limits).text, "-100");
    // Empty text reads as CT's minimum of 10, and one step up from there gives 11.
    EXPECT_EQ(StepField("", true, FieldInfo(NumericField::CT).limits).text, "11");
    const auto atMax = StepField("10000", true, FieldInfo(NumericField::CT).limits);
    EXPECT_FALSE(atMax.changed);
    // Adding 1 to this value would overflow an int32; the step still has to end at CT's maximum of
    // 10000.
    EXPECT_EQ(StepField("2147483647", true, FieldInfo(NumericField::CT).limits).text, "10000");
}

TEST(FieldRules, CommittingSetsOnlyAnIntegerOutsideTheRange) {
    EXPECT_EQ(CommitField("99", kAngle).text, "89");
    EXPECT_TRUE(CommitField("99", kAngle).changed);
    // These texts stay as typed: 007 is 7 and lies within -89 to 89, the other three are not
    // integers.
    for (const char* text : {"", "007", "12,5", "-"}) {
        const auto update = CommitField(text, kAngle);
        EXPECT_FALSE(update.changed) << text;
        EXPECT_EQ(update.text, text);
    }
}

}  // namespace
}  // namespace tandem
