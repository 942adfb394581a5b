#include "SettingsFile.h"

#include <algorithm>
#include <filesystem>

#include "ProjectSections.h"

namespace tandem {

namespace {

constexpr const char* kViewSection = "Tandem_Results";

}  // namespace

SettingsRead ReadSettingsFile(const std::string& path) {
    const IniSections ini = ReadIniSections(
        path, {OptionsKeys(), PlacementKeys(), {kViewSection, {"Open", "MarkCrossings"}}});
    return {ReadPlacement(ini),
            {ini.ReadInteger(kViewSection, "Open", 0) != 0,
             ini.ReadInteger(kViewSection, "MarkCrossings", 0) != 0}};
}

void SaveSettingsFile(const std::string& path, const SettingsValues& settings) {
    Placement window = settings.window;
    window.top = std::max(window.top, 0);
    window.left = std::max(window.left, 0);
    // The user's configuration folder may not be there yet.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const IniSection shown{kViewSection,
                           {{"Open", settings.view.resultsOpen ? "1" : "0"},
                            {"MarkCrossings", settings.view.markCrossings ? "1" : "0"}}};
    RewriteSections(path, {OptionsSection(settings.filesPath), PlacementSection(window), shown});
}

}  // namespace tandem
