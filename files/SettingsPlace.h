#pragma once
// Where the settings file lives. Beside the program and named after it where
// that folder can be written, so a copy run from its build folder keeps its
// own, as it always has; where it cannot (an installed program in /usr/bin),
// in the user's configuration folder, $XDG_CONFIG_HOME/tandem/tandem.ini or
// ~/.config/tandem/tandem.ini, in the same format. The file dialogs then
// start in the user's home rather than in the program's folder. An installed
// program keeps them there too, even where it could write its own folder (as
// root), so that nothing is left beside it when the package goes. Without a
// home of the user's own, no settings are kept at all.

#include <string>

namespace tandem {

struct SettingsPlace {
    std::string path;         // the settings file; empty when none is kept
    std::string startFolder;  // the remembered folder when the file names none
    std::string warning;      // why none is kept, for the user; empty when one is
};

// `programPath`: the running program's full name; `xdgConfigHome` and `home`
// as the environment gives them (null when unset); `installedFolder`: the
// folder an installed program lies in, fixed when it was built.
SettingsPlace ChooseSettingsPlace(const std::string& programPath, const char* xdgConfigHome,
                                  const char* home, const std::string& installedFolder = {});

}  // namespace tandem
