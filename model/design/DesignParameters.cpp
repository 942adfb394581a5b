/*
 * Holds the one table that ties each integer field to its names, limits, default and record
 * member. Code elsewhere walks the table or looks up a row, then reaches the value through the
 * member pointer, so it needs no branch for each field.
 */
#include "design/DesignParameters.h"

namespace tandem {

namespace {

using DP = DesignParameters;
using NF = NumericField;

// Rows must follow the enum's order, because FieldInfo uses the enum value as the index. Limits
// read minimum, maximum, step, typed length: L runs from 0 to 89 by 1 in two characters. Defaults
// repeat the initialisers of DesignParameters, and the two must change together.
constexpr std::array<NumericFieldInfo, kNumericFieldCount> kFields{{
    {NF::CT, "CT", "CTSpinEdit", {1, 10000, 10, 5}, 3260, &DP::CT},
    {NF::DHeight, "DHeight", "DHeightSpinEdit", {1, 1000, 1, 4}, 12, &DP::DHeight},
    {NF::Q, "Q", "QSpinEdit", {1, 1000, 1, 4}, 4, &DP::Q},
    {NF::UnitSpeed, "UnitSpeed", "UnitSpeedSpinEdit", {1, 10000, 10, 5}, 2700, &DP::UnitSpeed},
    {NF::F, "F", "FSpinEdit", {1, 10000, 10, 5}, 5000, &DP::F},
    {NF::L, "L", "LSpinEdit", {0, 89, 1, 2}, 30, &DP::L},
    {NF::Angle1, "Angle1", "Angle1SpinEdit", {-89, 89, 1, 2}, 30, &DP::Angle1},
    {NF::PEPSize1, "PEPSize1", "PEPSize1SpinEdit", {1, 1000, 1, 4}, 12, &DP::PEPSize1},
    {NF::PEPHeit1, "PEPHeit1", "PEPHeit1SpinEdit", {1, 1000, 1, 4}, 12, &DP::PEPHeit1},
    {NF::Angle2, "Angle2", "Angle2SpinEdit", {-89, 89, 1, 2}, 30, &DP::Angle2},
    {NF::PEPSize2, "PEPSize2", "PEPSize2SpinEdit", {1, 1000, 1, 4}, 12, &DP::PEPSize2},
    {NF::PEPHeit2, "PEPHeit2", "PEPHeit2SpinEdit", {1, 1000, 1, 4}, 12, &DP::PEPHeit2},
    {NF::HousingWidth, "HousingWidth", "WidthSpinEdit", {1, 500, 1, 5}, 55, &DP::HousingWidth},
    {NF::HousingHeight, "HousingHeight", "HeightSpinEdit", {1, 100, 1, 5}, 16, &DP::HousingHeight},
    {NF::HousingShift, "HousingShift", "ShiftSpinEdit", {-100, 500, 1, 3}, 10, &DP::HousingShift},
    {NF::Net, "Net", "NetSpinEdit", {1, 999, 1, 3}, 2, &DP::Net},
    {NF::Scale, "Scale", "ScaleSpinEdit", {2, 500, 1, 3}, 100, &DP::Scale},
}};

}  // namespace

std::span<const NumericFieldInfo, kNumericFieldCount> NumericFields() { return kFields; }

const NumericFieldInfo& FieldInfo(NumericField field) {
    return kFields[static_cast<std::size_t>(field)];
}

// Matches the record's name exactly, case included: "CT" is found, while the input's name
// "CTSpinEdit" gives nothing.
std::optional<NumericField> NumericFieldByName(std::string_view name) {
    for (const auto& info : kFields) {
        if (info.name == name) return info.field;
    }
    return std::nullopt;
}

int32_t Value(const DesignParameters& design, NumericField field) {
    return design.*(FieldInfo(field).member);
}

}  // namespace tandem
