#pragma once
// The reflector's results, and the reflector pair the tandem results rest
// on, kept for the inputs they were worked out from, so a window that
// refreshes at every change of the design works them out again only when a
// value they read has changed. Owned by its caller; each keeps one set of
// results and no other state.

#include <array>
#include <cstdint>
#include <utility>
#include <variant>

#include "design/DesignParameters.h"
#include "base/Kept.h"
#include "reflector/Reflector.h"
#include "plan/ZonePlan.h"

namespace tandem {

// The numeric fields any of the results reads, in the order of the fields;
// those that only place and label the sheet (the spacing, the grid, the
// housing's outline) read as 0. What is worked out from a design, and not
// from the sheet, is the same while these are.
std::array<int32_t, kNumericFieldCount> ResultFields(const DesignParameters& design);

class ReflectorMemo final {
  public:
    // ComputeReflector(design, longitudinalSpeed, levelDb), as fresh.
    const ReflectorResults& Compute(const DesignParameters& design, double longitudinalSpeed,
                                    double levelDb = PlanInputs{}.LevelDb);

  private:
    // The values the results were worked out from; not a design, only what
    // the reflector reads of one.
    struct Inputs {
        std::array<int32_t, kNumericFieldCount> fields;  // 0 for those it does not read
        bool cladding;
        double longitudinalSpeed;
        double levelDb;
        bool operator==(const Inputs& other) const;
    };
    static Inputs InputsOf(const DesignParameters& design, double longitudinalSpeed,
                           double levelDb);

    Kept<Inputs, ReflectorResults> m_results;
};

class PlanPairMemo final {
  public:
    // PlanPairOf(design, inputs), as fresh.
    const std::variant<PlanPair, PlanRefusal>& Compute(const DesignParameters& design,
                                                       const PlanInputs& inputs);

  private:
    Kept<std::pair<std::array<int32_t, kNumericFieldCount>, PlanInputs>,
         std::variant<PlanPair, PlanRefusal>>
        m_pair;
};

}  // namespace tandem
