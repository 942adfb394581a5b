#pragma once
// The system's default beep, which refused keys and the font dialog's Apply
// sound. Tests replace it to count the beeps.

#include <functional>

namespace tandem {

void Beep();
// An empty hook restores the system beep.
void SetBeepHook(std::function<void()> hook);

}  // namespace tandem
