#include "SettingsFile.h"

#include "ProjectSections.h"

namespace tandem {

void LoadSettingsFile(const std::string& path, SettingsTarget& target,
                      const std::string& ownFolder) {
    const IniSections ini = ReadIniSections(path, {OptionsKeys(), PlacementKeys()});
    ReadPlacement(ini, target, ownFolder, 10);
}

void SaveSettingsFile(const std::string& path, SettingsTarget& target) {
    if (target.Top() < 0) target.SetTop(0);
    if (target.Left() < 0) target.SetLeft(0);
    RewriteSections(path, {OptionsSection(target), PlacementSection(target)});
}

}  // namespace tandem
