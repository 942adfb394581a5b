#pragma once
// The reflector and the weld bevel in the reader's words: the block
// "Отражатель" (the face the pair sees and the tilts it accepts, the
// incidence on the face, the third critical angle, the reflections and each
// path's loss, the level of a vertical flaw, c_L, and each warning), why a
// typed c_L is refused, and what is wrong with prism angles found for a
// bevel.

#include <string>
#include <string_view>
#include <vector>

#include "design/DesignParameters.h"
#include "reflector/Reflector.h"
#include "text/Language.h"
#include "text/ReportRows.h"

namespace tandem {

std::vector<ReportRow> ReflectorReport(const ReflectorResults& results,
                                       std::string_view decimalSeparator, Language language);
// The same block for a design at the zone plan's level.
std::vector<ReportRow> ReflectorReport(const DesignParameters& design, double longitudinalSpeed,
                                       std::string_view decimalSeparator, Language language);

// Why a typed c_L is refused, beside the plate's shear speed.
std::string LongitudinalSpeedFaultText(LongitudinalSpeedFault fault, double shearSpeed,
                                       std::string_view decimalSeparator, Language language);

std::string_view BevelWarningText(BevelWarning warning, Language language);

}  // namespace tandem
