#pragma once
// Why the design makes no pair, in the reader's words and language; files and
// the command line use the stable ids of PairRefusal.h instead.

#include <string>

#include "pair/PairRefusal.h"
#include "text/Language.h"

namespace tandem {

// Names the transducer when the reason is one transducer's.
std::string RefusalText(const PlanRefusal& refusal, Language language);

}  // namespace tandem
