#include "design/ResultFields.h"

#include <cstddef>

namespace tandem {

namespace {

// The fields that only place and label the sheet: the pair's spacing, the
// grid, the housing's outline and the designation. No result reads them;
// every other field, and any added later, counts.
bool SheetOnly(NumericField field) {
    switch (field) {
        case NumericField::L:
        case NumericField::HousingWidth:
        case NumericField::HousingHeight:
        case NumericField::Net:
        case NumericField::Scale:
            return true;
        case NumericField::CT:
        case NumericField::DHeight:
        case NumericField::Q:
        case NumericField::UnitSpeed:
        case NumericField::F:
        case NumericField::Angle1:
        case NumericField::PEPSize1:
        case NumericField::PEPHeit1:
        case NumericField::Angle2:
        case NumericField::PEPSize2:
        case NumericField::PEPHeit2:
        case NumericField::HousingShift:
            return false;
    }
    return false;
}

}  // namespace

std::array<int32_t, kNumericFieldCount> ResultFields(const DesignParameters& design) {
    std::array<int32_t, kNumericFieldCount> fields{};
    for (std::size_t i = 0; i < kNumericFieldCount; ++i) {
        const NumericFieldInfo& info = NumericFields()[i];
        if (!SheetOnly(info.field)) fields[i] = design.*(info.member);
    }
    return fields;
}

}  // namespace tandem
