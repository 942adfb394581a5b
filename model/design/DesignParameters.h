#pragma once
// The nineteen values of one design, with the table of their input fields:
// names, limits, defaults and steps. A design is only ever a snapshot read
// from the fields; nothing keeps one between events.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design/FieldRules.h"

namespace tandem {

// The text of the designation field at every start.
inline constexpr std::string_view kDefaultPEPName = "П122-5,0-14*14";

// Every member starts at its field's default.
struct DesignParameters {
    int32_t CT = 3260;
    int32_t DHeight = 12;
    int32_t Q = 4;
    bool Naplavka = false;
    int32_t UnitSpeed = 2700;
    int32_t F = 5000;
    int32_t L = 30;
    int32_t Angle1 = 30;
    int32_t PEPSize1 = 12;
    int32_t PEPHeit1 = 12;
    int32_t Angle2 = 30;
    int32_t PEPSize2 = 12;
    int32_t PEPHeit2 = 12;
    int32_t HousingWidth = 55;
    int32_t HousingHeight = 16;
    int32_t HousingShift = 10;
    int32_t Net = 2;
    int32_t Scale = 100;
    std::string PEPName{kDefaultPEPName};
};

// The seventeen integer fields, in the order of the record.
enum class NumericField {
    CT,
    DHeight,
    Q,
    UnitSpeed,
    F,
    L,
    Angle1,
    PEPSize1,
    PEPHeit1,
    Angle2,
    PEPSize2,
    PEPHeit2,
    HousingWidth,
    HousingHeight,
    HousingShift,
    Net,
    Scale,
};

inline constexpr std::size_t kNumericFieldCount = 17;

struct NumericFieldInfo {
    NumericField field;
    std::string_view name;     // the record's name, e.g. "CT"
    std::string_view control;  // the input's name, e.g. "CTSpinEdit"
    FieldLimits limits;
    int32_t defaultValue;
    int32_t DesignParameters::*member;
};

// Every integer field in record order.
std::span<const NumericFieldInfo, kNumericFieldCount> NumericFields();
const NumericFieldInfo& FieldInfo(NumericField field);
std::optional<NumericField> NumericFieldByName(std::string_view name);

int32_t Value(const DesignParameters& design, NumericField field);

}  // namespace tandem
