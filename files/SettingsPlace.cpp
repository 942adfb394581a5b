#include "SettingsPlace.h"

#include "FileNames.h"

namespace tandem {

SettingsPlace ChooseSettingsPlace(const std::string& programPath, const char* xdgConfigHome,
                                  const char* home) {
    const std::string folder = FolderOf(programPath);
    if (IsWritableFolder(folder.empty() ? "." : folder)) {
        return {ReplaceExtension(programPath, ".ini"), folder};
    }
    const std::string homeFolder = home != nullptr && *home != '\0' ? std::string(home) : "";
    // XDG: a relative $XDG_CONFIG_HOME is to be ignored.
    std::string config = xdgConfigHome != nullptr && *xdgConfigHome == '/'
                             ? std::string(xdgConfigHome)
                             : homeFolder + "/.config";
    if (config.back() != '/') config += '/';
    const std::string start = homeFolder.empty() ? folder : homeFolder + "/";
    return {config + "tandem/tandem.ini", start};
}

}  // namespace tandem
