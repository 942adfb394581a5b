// Any design values, zero, negative and extreme ones included, and any target
// depth: the tandem results hold no value that is not a finite number and no
// band outside the plate, their report shows no such number and no empty
// row, and the crossing marks draw on the recording surface without a fault.
// So for the reflector at any longitudinal speed, its report and the angles
// of any bevel.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "DrawCrossingMarks.h"
#include "RecordingSurface.h"
#include "model/reflector/ReflectorChecks.h"
#include "model/tandem/TandemResultsChecks.h"
#include "reflector/Reflector.h"
#include "reflector/ReflectorReport.h"
#include "tandem/TandemReport.h"
#include "tandem/TandemResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    FuzzedDataProvider input(data, size);
    DesignParameters design;
    for (const auto& info : NumericFields()) {
        // Mostly values near the field's own range, now and then any at all.
        design.*(info.member) = input.ConsumeBool()
                                    ? input.ConsumeIntegral<int32_t>()
                                    : input.ConsumeIntegralInRange<int32_t>(
                                          info.limits.minValue - 10, info.limits.maxValue + 10);
    }
    design.Naplavka = input.ConsumeBool();
    std::optional<double> depth;
    if (input.ConsumeBool()) {
        const double typed = input.ConsumeFloatingPoint<double>();
        if (std::isfinite(typed)) depth = typed;
    }

    const TandemResults results = ComputeTandemResults(design, depth);
    if (!NonFiniteResults(results).empty()) std::abort();
    if (!BandsOutsideThePlate(results, design.DHeight).empty()) std::abort();
    if (!UnreadableRows(TandemReport(results, ",", Language::Russian)).empty()) std::abort();

    RecordingSurface surface(input.ConsumeIntegralInRange<int>(0, 4000),
                             input.ConsumeIntegralInRange<int>(0, 4000),
                             {input.ConsumeIntegralInRange<int>(-100, 1000),
                              input.ConsumeIntegralInRange<int>(-2000, 2000)});
    DrawCrossingMarks(surface, design, ".", Language::Russian);

    // Mostly a speed that may be typed, now and then any at all.
    const double longitudinalSpeed = input.ConsumeBool()
                                         ? input.ConsumeFloatingPoint<double>()
                                         : input.ConsumeFloatingPointInRange<double>(
                                               kLeastLongitudinalSpeed, kMostLongitudinalSpeed);
    const ReflectorResults reflector = ComputeReflector(design, longitudinalSpeed);
    if (!UnsoundReflector(reflector).empty()) std::abort();
    const auto rows = ReflectorReport(reflector, ",", Language::Russian);
    if (rows.empty() || !UnreadableRows(rows).empty()) std::abort();
    const BevelFace face = input.ConsumeBool() ? BevelFace::Near : BevelFace::Far;
    const double bevel = input.ConsumeFloatingPoint<double>();
    const double incidence = input.ConsumeFloatingPoint<double>();
    if (!UnsoundBevelAngles(ComputeBevelAngles(design, bevel, face, incidence, longitudinalSpeed))
             .empty())
        std::abort();
    return 0;
}
