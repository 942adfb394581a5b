#pragma once
// The reflector's results, kept for the inputs they were worked out from, so
// a window that refreshes at every change of the design works them out again
// only when a value they read has changed. Owned by its caller; it keeps one
// set of results and no other state.

#include <array>
#include <cstdint>

#include "base/Kept.h"
#include "design/DesignParameters.h"
#include "design/ResultFields.h"
#include "pair/PairInputs.h"
#include "reflector/Reflector.h"

namespace tandem {

class ReflectorMemo final {
  public:
    // ComputeReflector(design, longitudinalSpeed, levelDb), as fresh.
    const ReflectorResults& Compute(const DesignParameters& design, double longitudinalSpeed,
                                    double levelDb = PairInputs{}.LevelDb);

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

}  // namespace tandem
