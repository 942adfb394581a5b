/*
 * Puts one memo through a chain of changed inputs and compares each answer with a computation made
 * afresh, so a memo that holds on to a result after its inputs change is caught. The design, the
 * speed and the level carry over from step to step, and each call meets what the call before it
 * left in the memo, so the order of the steps is part of the test. Values are compared without a
 * tolerance, because the memo must repeat the computation, not come near it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "design/DesignParameters.h"
#include "reflector/Reflector.h"
#include "reflector/ReflectorMemo.h"

namespace tandem {
namespace {

void ExpectSame(const ReflectorResults& kept, const ReflectorResults& fresh,
                const std::string& what) {
    SCOPED_TRACE(what);
    // Two absent values are the same, and the has_value test comes first so that neither side is
    // read when empty. NaN differs from itself under ==, so without the isnan pair two equal NaN
    // results would count as a difference.
    const auto same = [](std::optional<double> a, std::optional<double> b) {
        return a.has_value() == b.has_value() &&
               (!a || *a == *b || (std::isnan(*a) && std::isnan(*b)));
    };
    EXPECT_TRUE(same(kept.LongitudinalSpeed, fresh.LongitudinalSpeed));
    EXPECT_TRUE(same(kept.LevelDb, fresh.LevelDb));
    EXPECT_TRUE(same(kept.ThirdCriticalDeg, fresh.ThirdCriticalDeg));
    EXPECT_TRUE(same(kept.TiltDeg, fresh.TiltDeg));
    EXPECT_TRUE(same(kept.AcceptedFromDeg, fresh.AcceptedFromDeg));
    EXPECT_TRUE(same(kept.AcceptedToDeg, fresh.AcceptedToDeg));
    EXPECT_TRUE(same(kept.IncidenceDeg, fresh.IncidenceDeg));
    EXPECT_TRUE(same(kept.FaceReflection, fresh.FaceReflection));
    EXPECT_TRUE(same(kept.BottomReflection, fresh.BottomReflection));
    EXPECT_TRUE(same(kept.PathLossDb[0], fresh.PathLossDb[0]));
    EXPECT_TRUE(same(kept.PathLossDb[1], fresh.PathLossDb[1]));
    EXPECT_TRUE(same(kept.VerticalFlawDb, fresh.VerticalFlawDb));
    EXPECT_EQ(kept.Warnings, fresh.Warnings);
}

// A 60 mm plate under a pair that sees a tilted reflector best.
DesignParameters TiltedPair() {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 46;
    design.Angle2 = 36;
    return design;
}

// One memo through a run of changes, each a step of one input away from a
// tilted pair: whatever changed, it gives what a fresh computation gives.
TEST(ReflectorMemo, GivesTheFreshResultsAfterAnyInputChanges) {
    DesignParameters design = TiltedPair();
    double speed = 5920;
    double level = -6;
    ReflectorMemo memo;
    ExpectSame(memo.Compute(design, speed, level), ComputeReflector(design, speed, level), "first");
    for (const NumericFieldInfo& info : NumericFields()) {
        // The field goes to its start plus 1, then minus 1, then back to the start, so the next
        // field begins from the unchanged design.
        for (const int32_t step : {1, -2, 1}) {
            design.*(info.member) += step;
            ExpectSame(memo.Compute(design, speed, level), ComputeReflector(design, speed, level),
                       std::string(info.name) + " " + std::to_string(step));
        }
    }
    // Stays set for the speed and level steps below.
    design.Naplavka = true;
    ExpectSame(memo.Compute(design, speed, level), ComputeReflector(design, speed, level),
               "cladding");
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    // The second NaN repeats the input before it, though == calls the two different; 5920 then
    // comes back after other speeds.
    for (const double next : {6000.0, 3000.0, kNan, kNan, 5920.0}) {
        speed = next;
        ExpectSame(memo.Compute(design, speed, level), ComputeReflector(design, speed, level),
                   "c_L " + std::to_string(next));
    }
    // 0.0 and -0.0 are equal under ==, so a result kept for one may be given for the other.
    for (const double next : {-3.0, -20.0, 0.0, -0.0, -6.0}) {
        level = next;
        ExpectSame(memo.Compute(design, speed, level), ComputeReflector(design, speed, level),
                   "level " + std::to_string(next));
    }
    // The default level is the zone plan's.
    ExpectSame(memo.Compute(design, speed), ComputeReflector(design, speed), "default level");
}

}  // namespace
}  // namespace tandem
