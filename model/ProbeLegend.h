#pragma once
// The ten legend rows of one transducer (row 7 is always empty), in the
// reader's language.

#include <array>
#include <string>
#include <string_view>

#include "Language.h"
#include "ProbeGeometry.h"
#include "ProbeParameters.h"

namespace tandem {

inline constexpr std::size_t kLegendRows = 10;
using LegendRows = std::array<std::string, kLegendRows>;

LegendRows ProbeLegend(const ProbeParameters& probe, const ProbeGeometry& geometry,
                       std::string_view decimalSeparator, Language language);

}  // namespace tandem
