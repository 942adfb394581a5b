#include "SettingsFile.h"

#include <filesystem>

#include "ProjectSections.h"

namespace tandem {

namespace {

constexpr const char* kViewSection = "Tandem_Results";

}  // namespace

ViewSettings LoadSettingsFile(const std::string& path, SettingsTarget& target,
                              const std::string& ownFolder) {
    const IniSections ini = ReadIniSections(
        path, {OptionsKeys(), PlacementKeys(), {kViewSection, {"Open", "MarkCrossings"}}});
    ReadPlacement(ini, target, ownFolder, 10);
    return {ini.ReadInteger(kViewSection, "Open", 0) != 0,
            ini.ReadInteger(kViewSection, "MarkCrossings", 0) != 0};
}

void SaveSettingsFile(const std::string& path, SettingsTarget& target, const ViewSettings& view) {
    if (target.Top() < 0) target.SetTop(0);
    if (target.Left() < 0) target.SetLeft(0);
    // The user's configuration folder may not be there yet.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const IniSection shown{kViewSection,
                           {{"Open", view.resultsOpen ? "1" : "0"},
                            {"MarkCrossings", view.markCrossings ? "1" : "0"}}};
    RewriteSections(path, {OptionsSection(target), PlacementSection(target), shown});
}

}  // namespace tandem
