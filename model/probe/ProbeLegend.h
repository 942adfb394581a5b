#pragma once
// The ten legend rows of one transducer (row 7 is always empty), in the
// reader's language.

#include <array>
#include <string>
#include <string_view>

#include "probe/ProbeGeometry.h"
#include "probe/ProbeParameters.h"
#include "text/FormatByPattern.h"
#include "text/Language.h"

namespace tandem {

inline constexpr std::size_t kLegendRows = 10;
using LegendRows = std::array<std::string, kLegendRows>;

// With a memo, each text it keeps is not made again.
LegendRows ProbeLegend(const ProbeParameters& probe, const ProbeGeometry& geometry,
                       std::string_view decimalSeparator, Language language,
                       FormatMemo* memo = nullptr);

}  // namespace tandem
