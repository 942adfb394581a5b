#pragma once
// The zone plan in the reader's words and language: the names of the plan's
// kinds, its zones' flags and the reasons it is refused (the pair's, in
// PairTexts.h). Files and the command line use the stable ids of ZonePlan.h
// instead.

#include <string>
#include <string_view>
#include <vector>

#include "text/Language.h"
#include "pair/PairTexts.h"
#include "plan/ZonePlan.h"

namespace tandem {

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
ZoneTable ZoneTableOf(const ZonePlan& plan, std::string_view decimalSeparator, Language language);

}  // namespace tandem
