/*
 * Checks the words shown for plan kinds, zone flags, refusals and bevel warnings, and the zone
 * table made from them. The first test gathers the English texts into a single list and looks for
 * empty ones and Cyrillic letters, then pins a few exact wordings. The second computes one plan,
 * builds its table in both languages and compares them cell by cell, so that a change of language
 * can alter words but not numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CyrillicText.h"
#include "plan/PlanTexts.h"
#include "reflector/ReflectorReport.h"

namespace tandem {
namespace {

// Every text of the plan and the bevel has its English words, none of them
// Russian and none left empty.
TEST(PlanTexts, EveryTextInEnglish) {
    std::vector<std::string> texts;
    for (const PlanKind kind : {PlanKind::Equal, PlanKind::Automatic, PlanKind::Fixed})
        texts.emplace_back(PlanKindText(kind, Language::English));
    for (const ZoneFlag flag : kZoneFlags)
        texts.emplace_back(ZoneFlagText(flag, Language::English));
    // The 2 is the transducer number that a refusal carries along with its reason.
    for (const RefusalReason reason :
         {RefusalReason::NotIntoPlate, RefusalReason::PastSecondCritical,
          RefusalReason::NotComputable, RefusalReason::SpeedsNotPositive,
          RefusalReason::NoRaysAtTilt, RefusalReason::InputOutOfRange})
        texts.push_back(RefusalText({reason, 2}, Language::English));
    for (const BevelWarning warning :
         {BevelWarning::ImpossibleAngle, BevelWarning::IncidenceBelowThirdCritical,
          BevelWarning::BounceBelowThirdCritical, BevelWarning::PrismBelowFirstCritical1,
          BevelWarning::PrismBelowFirstCritical2})
        texts.emplace_back(BevelWarningText(warning, Language::English));
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(CyrillicIn(text), "");
    }
    EXPECT_EQ(ZoneFlagText(ZoneFlag::GapBelow, Language::English), "gap to the zone below");
    EXPECT_EQ(ZoneFlagText(ZoneFlag::GapBelow, Language::Russian), "пропуск до зоны ниже");
    EXPECT_EQ(RefusalText({RefusalReason::PastSecondCritical, 1}, Language::English),
              "Transducer 1 does not work in a pair: it is past the second critical angle");
}

// The English zone table: its captions, its flags in words and "none".
TEST(PlanTexts, ZoneTableInEnglish) {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    PlanInputs inputs;
    inputs.Zones = 4;
    const ZonePlan plan = ComputeZonePlan(design, inputs);
    // A refused plan has no zones, and the loops below would then pass without comparing a cell.
    ASSERT_FALSE(plan.Refusal);
    const ZoneTable russian = ZoneTableOf(plan, ",", Language::Russian);
    const ZoneTable english = ZoneTableOf(plan, ",", Language::English);
    EXPECT_EQ(english.header.front(), "Zone");
    EXPECT_EQ(english.header.back(), "Flags");
    // Equal sizes have to hold before the loops, which use the English indices on the Russian
    // table too.
    ASSERT_EQ(english.header.size(), russian.header.size());
    ASSERT_EQ(english.rows.size(), russian.rows.size());
    for (std::size_t r = 0; r < english.rows.size(); ++r) {
        // Numbers stay as they are; only words change.
        for (std::size_t c = 0; c + 1 < english.header.size(); ++c) {
            // A cell with the Russian word for "none" is a word, not a number, so it may differ.
            // The flags column is left out by c + 1 for the same reason.
            if (russian.rows[r][c] != "нет") {
                EXPECT_EQ(english.rows[r][c], russian.rows[r][c]);
            }
        }
        for (const std::string& cell : english.rows[r]) EXPECT_EQ(CyrillicIn(cell), "");
    }
    for (const std::string& cell : english.header) EXPECT_EQ(CyrillicIn(cell), "");
}

}  // namespace
}  // namespace tandem
