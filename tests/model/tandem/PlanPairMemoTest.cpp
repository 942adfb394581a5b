#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "design/DesignParameters.h"
#include "pair/PairInputs.h"
#include "tandem/PlanPairMemo.h"
#include "tandem/TandemReport.h"
#include "tandem/TandemResults.h"

namespace tandem {
namespace {

// The tandem results from a kept pair read as those worked out afresh,
// through a change of every field (the spacing, which the pair does not
// read, among them) and of the pair's inputs.
TEST(PlanPairMemo, GivesTheFreshPairAfterAnyInputChanges) {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 46;
    design.Angle2 = 36;
    PlanPairMemo memo;
    PairInputs inputs;
    const auto expectFresh = [&](const std::string& what) {
        SCOPED_TRACE(what);
        const auto kept = TandemReport(
            ComputeTandemResults(design, 20, memo.Compute(design, inputs)), ".", Language::English);
        const auto fresh = TandemReport(
            ComputeTandemResults(design, 20, PlanPairOf(design, inputs)), ".", Language::English);
        EXPECT_EQ(kept, fresh);
    };
    expectFresh("first");
    for (const NumericFieldInfo& info : NumericFields()) {
        for (const int32_t step : {1, -2, 1}) {
            design.*(info.member) += step;
            expectFresh(std::string(info.name) + " " + std::to_string(step));
        }
    }
    inputs.TiltDeg = 5;
    expectFresh("tilt");
    inputs.LevelDb = -3;
    expectFresh("level");
    // As the window asks, with the default inputs.
    inputs = PairInputs{};
    EXPECT_EQ(TandemReport(ComputeTandemResults(design, 20, memo.Compute(design, inputs)), ".",
                           Language::English),
              TandemReport(ComputeTandemResults(design, 20), ".", Language::English));
}

}  // namespace
}  // namespace tandem
