/*
 * Checks DesignTexts, which holds the fields of a design as typed text. Type stores a text without
 * correcting it, ReadDesign turns the current texts into numbers, and Commit brings a field back
 * within its limits. A listener given to OnChange hears of typed and set values alike.
 */
#include <gtest/gtest.h>

#include "design/DesignTexts.h"

namespace tandem {
namespace {

TEST(DesignTexts, DefaultsAgreeWithTheFieldTable) {
    DesignTexts texts;
    const DesignParameters read = texts.ReadDesign();
    // Defaults come from three places, the texts, this record and the field table, and the loop
    // keeps them equal.
    const DesignParameters record;
    for (const auto& info : NumericFields()) {
        EXPECT_EQ(Value(read, info.field), info.defaultValue) << info.name;
        EXPECT_EQ(Value(record, info.field), info.defaultValue) << info.name;
        EXPECT_GE(info.defaultValue, info.limits.minValue) << info.name;
        EXPECT_LE(info.defaultValue, info.limits.maxValue) << info.name;
    }
    EXPECT_FALSE(read.Naplavka);
    EXPECT_EQ(read.PEPName, "П122-5,0-14*14");
}

TEST(DesignTexts, TypedTextIsReadUnclampedUntilCommitted) {
    DesignTexts texts;
    texts.Type(NumericField::Angle1, "99");
    EXPECT_EQ(texts.ReadDesign().Angle1, 99);
    texts.Commit(NumericField::Angle1);
    EXPECT_EQ(texts.Text(NumericField::Angle1), "89");
    texts.Type(NumericField::Scale, "");
    EXPECT_EQ(texts.ReadDesign().Scale, 2);
}

TEST(DesignTexts, ChangeEventsFollowRealChangesOnly) {
    DesignTexts texts;
    int changes = 0;
    texts.OnChange([&](NumericField) { ++changes; });
    // F already holds 5000, so the call reports no change and the listener stays silent.
    EXPECT_FALSE(texts.SetValue(NumericField::F, 5000));
    EXPECT_EQ(changes, 0);
    texts.Type(NumericField::F, "0");
    texts.SetFrequency(100);
    // One event comes from Type and one from SetFrequency.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(texts.ReadDesign().F, 100);
}

TEST(DesignTexts, FieldNamesResolve) {
    EXPECT_EQ(NumericFieldByName("HousingShift"), NumericField::HousingShift);
    // The lookup takes the field's own name and refuses the name of its control.
    EXPECT_EQ(NumericFieldByName("ShiftSpinEdit"), std::nullopt);
    EXPECT_EQ(FieldInfo(NumericField::HousingShift).control, "ShiftSpinEdit");
}

}  // namespace
}  // namespace tandem
