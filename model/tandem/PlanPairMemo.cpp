/*
 * Looks the pair up by the design's result fields and the inputs, with PlanPairOf as the way to
 * make it.
 */
#include "tandem/PlanPairMemo.h"

namespace tandem {

const std::variant<PlanPair, PlanRefusal>& PlanPairMemo::Compute(const DesignParameters& design,
                                                                 const PairInputs& inputs) {
    return m_pair.For(std::pair(ResultFields(design), inputs),
                      [&] { return PlanPairOf(design, inputs); });
}

}  // namespace tandem
