#include "reflector/ReflectorMemo.h"

#include <bit>
#include <cstdint>

namespace tandem {

namespace {

// Bit for bit, so that a speed that is not a number is still the same
// input, and 0 and -0 are not.
bool SameNumber(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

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

}  // namespace tandem
