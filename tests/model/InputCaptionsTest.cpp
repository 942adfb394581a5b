#include <gtest/gtest.h>

#include <set>
#include <string>

#include "InputCaptions.h"

namespace tandem {
namespace {

// Each of the design's inputs once: the seventeen integer fields, the
// cladding box and the designation, each with a caption and a value.
TEST(InputCaptions, NameEveryInputOnce) {
    std::set<std::string> expected{"Naplavka", "PEPName"};
    for (const NumericFieldInfo& info : NumericFields()) expected.insert(std::string(info.name));
    std::set<std::string> named;
    DesignParameters design;
    design.PEPName = "Т-1";
    for (const InputCaption& input : InputCaptions()) {
        EXPECT_TRUE(named.insert(std::string(input.name)).second) << input.name;
        EXPECT_FALSE(input.caption.empty()) << input.name;
        EXPECT_FALSE(input.group.empty()) << input.name;
        EXPECT_FALSE(InputValueText(design, input.name).empty()) << input.name;
    }
    EXPECT_EQ(named, expected);
}

TEST(InputCaptions, ValuesAsTheFieldsShowThem) {
    DesignParameters design;
    design.Angle1 = -12;
    design.PEPName = "Т 60/36";
    EXPECT_EQ(InputValueText(design, "Angle1"), "-12");
    EXPECT_EQ(InputValueText(design, "Naplavka"), "нет");
    design.Naplavka = true;
    EXPECT_EQ(InputValueText(design, "Naplavka"), "да");
    EXPECT_EQ(InputValueText(design, "PEPName"), "Т 60/36");
    EXPECT_EQ(InputValueText(design, "Nothing"), "");
}

}  // namespace
}  // namespace tandem
