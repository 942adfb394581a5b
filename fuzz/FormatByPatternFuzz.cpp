// Legend patterns, values and separators of any kind: the text comes out
// without a fault, and no longer than the pattern and the number can make it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/FormatByPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const double value = input.ConsumeFloatingPoint<double>();
    const std::string separator = input.ConsumeRandomLengthString(8);
    const std::string pattern = input.ConsumeRemainingBytesAsString();
    const std::string text = tandem::FormatByPattern(pattern, value, separator);
    // The pattern's text, a double's at most 309 integer digits (one more
    // for a carry), a decimal per sign of the pattern, one separator, a sign.
    if (text.size() > 2 * pattern.size() + separator.size() + 320) std::abort();
    return 0;
}
