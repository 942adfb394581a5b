#pragma once
// The tandem results and the reflector as the rows a reader sees: texts in
// the reader's language with units, numbers in the user's decimal separator,
// "нет" ("none") for a value that does not exist, and each of the results' warnings (and a
// transducer past the second critical angle) as a row marked as a warning.

#include <string>
#include <string_view>
#include <vector>

#include "text/Language.h"
#include "reflector/Reflector.h"
#include "tandem/TandemResults.h"

namespace tandem {

struct ReportRow {
    enum class Kind { Heading, Value, Warning };
    Kind kind;
    std::string text;
    friend bool operator==(const ReportRow&, const ReportRow&) = default;
};

std::vector<ReportRow> TandemReport(const TandemResults& results, std::string_view decimalSeparator,
                                    Language language);

// Both transducers' legend rows, the same texts as the sheet writes (whose
// first size cuts them), each transducer under a heading.
std::vector<ReportRow> LegendReport(const DesignParameters& design,
                                    std::string_view decimalSeparator, Language language);

// The block "Отражатель": the face the pair sees and the tilts it accepts,
// the incidence on the face, the third critical angle, the reflections and
// each path's loss, the level of a vertical flaw, c_L, and each warning.
std::vector<ReportRow> ReflectorReport(const ReflectorResults& results,
                                       std::string_view decimalSeparator, Language language);
// The same block for a design at the zone plan's level.
std::vector<ReportRow> ReflectorReport(const DesignParameters& design, double longitudinalSpeed,
                                       std::string_view decimalSeparator, Language language);

// Why a typed c_L is refused, beside the plate's shear speed.
std::string LongitudinalSpeedFaultText(LongitudinalSpeedFault fault, double shearSpeed,
                                       std::string_view decimalSeparator, Language language);

// The warning of a path whose beams do not cross inside the plate.
inline constexpr Texts kNoCrossingInPlate{"лучи не пересекаются в изделии",
                                          "the beams do not cross inside the plate"};

}  // namespace tandem
