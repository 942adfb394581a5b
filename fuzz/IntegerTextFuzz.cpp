// The integer text rule and the field rules on any text and any limits: a
// value that is accepted prints back to itself, setting lands in the range,
// and nothing overflows.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "design/FieldRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    FuzzedDataProvider input(data, size);
    FieldLimits limits{input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<int32_t>(),
                       input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<int32_t>()};
    const bool up = input.ConsumeBool();
    const std::string text = input.ConsumeRemainingBytesAsString();

    if (const auto value = ParseIntegerText(text)) {
        if (ParseIntegerText(std::to_string(*value)) != value) std::abort();
    }
    const int32_t read = ReadFieldValue(text, limits);
    const bool ordered = limits.minValue <= limits.maxValue;
    for (const FieldUpdate& update : {StepField(text, up, limits), CommitField(text, limits)}) {
        const auto value = ParseIntegerText(update.text);
        if (update.changed && !value) std::abort();
        if (update.changed && ordered && (*value < limits.minValue || *value > limits.maxValue)) {
            std::abort();
        }
    }
    if (ordered) {
        const FieldUpdate set = SetFieldValue(text, read, limits);
        const auto value = ParseIntegerText(set.text);
        if (!value || *value < limits.minValue || *value > limits.maxValue) std::abort();
    }
    return 0;
}
