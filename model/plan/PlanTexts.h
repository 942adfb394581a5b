#pragma once
// The zone plan in the reader's words and language: the names of the plan's
// kinds, its zones' flags and the reasons it is refused (the pair's, in
// PairTexts.h). Files and the command line use the stable ids of ZonePlan.h
// instead.

#include <string>
#include <string_view>
#include <vector>

#include "pair/PairTexts.h"
#include "plan/ZonePlan.h"
#include "text/Language.h"

namespace tandem {

// Words the plan page, the chart and the report share.
inline constexpr Texts kTopDeadZone{"Мёртвая зона сверху", "Top dead zone"};
inline constexpr Texts kMinimumSpacing{"Наименьший шаг", "Minimum spacing"};
inline constexpr Texts kNoBandInPlate{"Ни одна полоса не попадает в изделие",
                                      "No band lies in the plate"};
inline constexpr Texts kNotCovered{"Не покрыто", "Not covered"};

// The plan's inputs, in the order the page shows them.
enum class PlanInput {
    Kind,
    Zones,
    Overlap,
    Spacings,
    From,
    To,
    Bounces,
    Level,
    CapHalfWidth,
    Flush,
    Barrier,
    Tilt,
};

// An input's caption as a document lists it, without its unit; the page's
// labels say the same (a test holds them to it), some in fewer words.
Texts PlanInputCaption(PlanInput input);

std::string_view PlanKindText(PlanKind kind, Language language);
std::string_view ZoneFlagText(ZoneFlag flag, Language language);

// The zones as the window and the report show them: captions in the reader's
// language, numbers in the reader's decimal separator, "нет" ("none") for a
// value that does not
// exist, "—" where a zone has no target or no zone below, and the flags in
// words, joined by "; ", in the last cell.
struct ZoneTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // top down
};
// "Не покрыто: 0…9,93; 30…40 мм" ("Not covered: …"), or "Не покрыто: нет".
std::string UncoveredText(const ZonePlan& plan, std::string_view decimalSeparator,
                          Language language);

// Why a plan that is not refused has no band, in a sentence: no band in the
// plate, and where the dead zone under the housing reaches the thickness,
// that and what to do about it.
std::string NoBandExplanation(const ZonePlan& plan, double thickness,
                              std::string_view decimalSeparator, Language language);

// Whether any zone has a band in the plate.
bool AnyBand(const ZonePlan& plan);

// Why a plan that is not refused has no band, in a few words, as a chart
// writes it in place of its bars: the top dead zone that reaches the
// thickness, or no band in the plate.
std::string NoBandNote(const ZonePlan& plan, double thickness, std::string_view decimalSeparator,
                       Language language);

ZoneTable ZoneTableOf(const ZonePlan& plan, std::string_view decimalSeparator, Language language);

}  // namespace tandem
