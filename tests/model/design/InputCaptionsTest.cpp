/*
 * Checks the list of design inputs that InputCaptions builds for a language and the value text
 * that InputValueText gives for a name. The names tie the two together: a name taken from the list
 * goes back in with a DesignParameters to get its value. The tests compare the names with
 * NumericFields, then value texts with known ones, and last the English list with the Russian one,
 * position by position.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CyrillicText.h"
#include "design/InputCaptions.h"

namespace tandem {
namespace {

// Each of the design's inputs once: the seventeen integer fields, the
// cladding box and the designation, each with a caption and a value.
TEST(InputCaptions, NameEveryInputOnce) {
    // The box and the designation do not come from NumericFields, so their names are added by
    // hand; a numeric field without a caption then shows as a difference between the two sets.
    std::set<std::string> expected{"Naplavka", "PEPName"};
    for (const NumericFieldInfo& info : NumericFields()) expected.insert(std::string(info.name));
    std::set<std::string> named;
    DesignParameters design;
    design.PEPName = "Т-1";
    for (const InputCaption& input : InputCaptions(Language::Russian)) {
        // A repeated name makes insert return false, which the comparison of sets at the end could
        // not show.
        EXPECT_TRUE(named.insert(std::string(input.name)).second) << input.name;
        EXPECT_FALSE(input.caption.empty()) << input.name;
        EXPECT_FALSE(input.group.empty()) << input.name;
        EXPECT_FALSE(InputValueText(design, input.name, Language::Russian).empty()) << input.name;
    }
    EXPECT_EQ(named, expected);
}

TEST(InputCaptions, ValuesAsTheFieldsShowThem) {
    DesignParameters design;
    design.Angle1 = -12;
    design.PEPName = "Т 60/36";
    EXPECT_EQ(InputValueText(design, "Angle1", Language::Russian), "-12");
    EXPECT_EQ(InputValueText(design, "Naplavka", Language::Russian), "нет");
    design.Naplavka = true;
    EXPECT_EQ(InputValueText(design, "Naplavka", Language::Russian), "да");
    EXPECT_EQ(InputValueText(design, "PEPName", Language::Russian), "Т 60/36");
    // An unknown name gives an empty text, not an error.
    EXPECT_EQ(InputValueText(design, "Nothing", Language::Russian), "");
}

// English lists the same inputs in the same boxes and order, its words
// without a Cyrillic letter; the designation stays as typed.
TEST(InputCaptions, InEnglish) {
    const auto russian = InputCaptions(Language::Russian);
    const auto english = InputCaptions(Language::English);
    DesignParameters design;
    design.PEPName = "Т 60/36";
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].name, russian[i].name);
        // Group words differ between the languages, so what is compared is where a new group
        // starts.
        EXPECT_EQ(i > 0 && english[i].group == english[i - 1].group,
                  i > 0 && russian[i].group == russian[i - 1].group)
            << english[i].name;
        for (const std::string_view text : {english[i].group, english[i].caption, english[i].unit})
            EXPECT_EQ(CyrillicIn(text), "") << english[i].name;
        EXPECT_EQ(
            CyrillicIn(InputValueText(design, english[i].name, Language::English), design.PEPName),
            "")
            << english[i].name;
    }
    EXPECT_EQ(InputValueText(design, "Naplavka", Language::English), "no");
    design.Naplavka = true;
    EXPECT_EQ(InputValueText(design, "Naplavka", Language::English), "yes");
    EXPECT_EQ(InputValueText(design, "PEPName", Language::English), "Т 60/36");
}

}  // namespace
}  // namespace tandem
