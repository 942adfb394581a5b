/*
 * Gathers the program's path, two environment variables and the built-in install directory, lets
 * ChooseSettingsPlace decide, and prints the warning if there is one.
 */
#include "window/StartSettings.h"

#include <cstdlib>
#include <ostream>

namespace tandem {

SettingsPlace StartSettingsPlace(const std::string& programPath, std::ostream& err) {
    // getenv gives null for an unset variable, and the null is passed on.
    SettingsPlace place = ChooseSettingsPlace(programPath, std::getenv("XDG_CONFIG_HOME"),
                                              std::getenv("HOME"), TANDEM_INSTALL_BINDIR);
    if (!place.warning.empty()) err << "tandem: " << place.warning << "\n";
    return place;
}

}  // namespace tandem
