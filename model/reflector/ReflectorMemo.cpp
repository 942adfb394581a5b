#include "reflector/ReflectorMemo.h"

#include <bit>
#include <cstddef>
#include <cstdint>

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

// Bit for bit, so that a speed that is not a number is still the same
// input, and 0 and -0 are not.
bool SameNumber(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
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

bool ReflectorMemo::Inputs::operator==(const Inputs& other) const {
    return fields == other.fields && cladding == other.cladding &&
           SameNumber(longitudinalSpeed, other.longitudinalSpeed) &&
           SameNumber(levelDb, other.levelDb);
}

ReflectorMemo::Inputs ReflectorMemo::InputsOf(const DesignParameters& design,
                                              double longitudinalSpeed, double levelDb) {
    return {ResultFields(design), design.Naplavka, longitudinalSpeed, levelDb};
}

const ReflectorResults& ReflectorMemo::Compute(const DesignParameters& design,
                                               double longitudinalSpeed, double levelDb) {
    return m_results.For(InputsOf(design, longitudinalSpeed, levelDb),
                         [&] { return ComputeReflector(design, longitudinalSpeed, levelDb); });
}

const std::variant<PlanPair, PlanRefusal>& PlanPairMemo::Compute(const DesignParameters& design,
                                                                 const PlanInputs& inputs) {
    return m_pair.For(std::pair(ResultFields(design), inputs),
                      [&] { return PlanPairOf(design, inputs); });
}

}  // namespace tandem
