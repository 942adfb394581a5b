#pragma once
// The pair the tandem results rest on, kept for the design's result fields
// and the pair's inputs it was worked out from, so a window that refreshes at
// every change of the design finds the strongest angle again only when a
// value it reads has changed. Owned by its caller; it keeps one pair and no
// other state.

#include <array>
#include <cstdint>
#include <utility>
#include <variant>

#include "base/Kept.h"
#include "design/DesignParameters.h"
#include "design/ResultFields.h"
#include "pair/PairInputs.h"
#include "pair/PlanPair.h"

namespace tandem {

class PlanPairMemo final {
  public:
    // PlanPairOf(design, inputs), as fresh.
    const std::variant<PlanPair, PlanRefusal>& Compute(const DesignParameters& design,
                                                       const PairInputs& inputs);

  private:
    Kept<std::pair<std::array<int32_t, kNumericFieldCount>, PairInputs>,
         std::variant<PlanPair, PlanRefusal>>
        m_pair;
};

}  // namespace tandem
