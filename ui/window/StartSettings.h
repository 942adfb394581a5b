#pragma once
// Where the window keeps its settings, chosen once as it starts from where
// the program lies and what the environment says. When none can be kept, the
// start says so on standard error, once, rather than every close failing.

#include <iosfwd>
#include <string>

#include "SettingsPlace.h"

namespace tandem {

// `programPath`: the running program's full name; HOME and XDG_CONFIG_HOME
// are read from the environment, and the one line of a warning goes to `err`.
SettingsPlace StartSettingsPlace(const std::string& programPath, std::ostream& err);

}  // namespace tandem
