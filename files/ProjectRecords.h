#pragma once
// What the project and settings files read and what they write, as plain
// records. A read holds each key's value or nothing; the window (or the
// in-memory ProjectState) applies it by its own rules, so the file code
// never touches a widget. A write takes every value as it stands.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/DesignedSizes.h"
#include "design/DesignParameters.h"
#include "design/TestPiece.h"
#include "plan/ZonePlan.h"
#include "text/Language.h"

namespace tandem {

// The window's outer frame on the desktop, in screen pixels.
struct Placement {
    int32_t top = 10;
    int32_t left = 10;
    int32_t width = kDesignedOuterWidth;
    int32_t height = kDesignedOuterHeight;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// "Options" and "Main_Form_Position" as read.
struct PlacementRead {
    std::optional<std::string> filesPath;
    std::optional<int32_t> top;
    std::optional<int32_t> left;
    std::optional<int32_t> width;
    std::optional<int32_t> height;
};

// Where a read puts the window: a key that is absent leaves the corner
// (`corner`, `corner`) for the place and the present size for the size.
Placement PlacementAfter(const PlacementRead& read, const Placement& present, int32_t corner);

// The results panel and the crossing marks on the sheet, both off at first,
// and the language of the window and the sheet, Russian at first.
struct ViewSettings {
    bool resultsOpen = false;
    bool markCrossings = false;
    Language language = Language::Russian;
    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

struct SettingsRead {
    PlacementRead placement;
    ViewSettings view;
};

struct SettingsValues {
    std::string filesPath;
    Placement window;
    ViewSettings view;
};

// The numeric fields in the order of the project file: transducer 2 before 1.
inline constexpr std::array<NumericField, kNumericFieldCount> kProjectFieldOrder{
    NumericField::CT,
    NumericField::DHeight,
    NumericField::Q,
    NumericField::UnitSpeed,
    NumericField::F,
    NumericField::L,
    NumericField::Angle2,
    NumericField::PEPSize2,
    NumericField::PEPHeit2,
    NumericField::Angle1,
    NumericField::PEPSize1,
    NumericField::PEPHeit1,
    NumericField::HousingWidth,
    NumericField::HousingHeight,
    NumericField::HousingShift,
    NumericField::Net,
    NumericField::Scale,
};

// A project file as read. The font's name is already cut to what the font
// dialog takes (nothing when that leaves only blanks) and its size held to
// the sizes it offers.
struct ProjectRead {
    PlacementRead placement;
    std::optional<std::string> fontName;
    std::optional<int32_t> fontSize;
    std::optional<int32_t> fontColor;
    std::optional<std::string> pepName;
    std::optional<bool> naplavka;
    // In kProjectFieldOrder, the order in which they are applied.
    std::array<std::pair<NumericField, std::optional<int32_t>>, kNumericFieldCount> fields;
    PlanInputs plan;  // the defaults where the file says nothing readable
    TestPiece piece;  // likewise
};

struct ProjectValues {
    std::string filesPath;
    Placement window;
    std::string fontName;
    int32_t fontSize = 8;
    int32_t fontColor = 0;
    std::string pepName;
    bool naplavka = false;
    std::array<int32_t, kNumericFieldCount> fields{};  // by NumericField
    PlanInputs plan;
    TestPiece piece;
    friend bool operator==(const ProjectValues&, const ProjectValues&) = default;
};

}  // namespace tandem
