#pragma once
// One transducer's figure on the sheet: prism axis, beam edges in the prism,
// piezo plate, central ray (reflected back to the surface for transducer 2),
// beam edges and divergence rays in the plate, labels, exit mark, name and
// legend. It reads the design from the source and may write one value back:
// a frequency that reads 0 is set to 100 before anything is computed.

#include <string_view>

#include "Surface.h"
#include "design/DesignSource.h"
#include "probe/ProbeParameters.h"
#include "text/Language.h"

namespace tandem {

void DrawProbe(Surface& surface, DesignSource& source, const ProbeParameters& probe,
               std::string_view decimalSeparator, Language language);
// The same with `design` as last read from `source`: it is read again only
// after the guard has written the frequency.
void DrawProbe(Surface& surface, DesignSource& source, DesignParameters& design,
               const ProbeParameters& probe, std::string_view decimalSeparator, Language language);

}  // namespace tandem
