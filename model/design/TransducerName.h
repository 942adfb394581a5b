#pragma once
// What a transducer is called wherever it is named alone: on the sheet, over
// its box of inputs, over its results.

#include <cstdint>

#include "text/Language.h"

namespace tandem {

// Transducer 1 or 2.
constexpr Texts TransducerName(int32_t index) {
    return index == 2 ? Texts{"ПЭП 2", "Transducer 2"} : Texts{"ПЭП 1", "Transducer 1"};
}

}  // namespace tandem
