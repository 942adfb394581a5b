#include "SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ProjectSections.h"

namespace tandem {

namespace {

constexpr const char* kViewSection = "Tandem_Results";
constexpr const char* kLanguageSection = "Tandem_Language";

}  // namespace

SettingsRead ReadSettingsFile(const std::string& path) {
    const IniSections ini = ReadIniSections(path, {OptionsKeys(),
                                                   PlacementKeys(),
                                                   {kViewSection, {"Open", "MarkCrossings"}},
                                                   {kLanguageSection, {"Language"}}});
    // A language this program does not know leaves the window Russian.
    const Language language = LanguageOfCode(ini.ReadString(kLanguageSection, "Language", ""))
                                  .value_or(Language::Russian);
    return {ReadPlacement(ini),
            {ini.ReadInteger(kViewSection, "Open", 0) != 0,
             ini.ReadInteger(kViewSection, "MarkCrossings", 0) != 0, language}};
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
    std::vector<IniSection> sections{OptionsSection(settings.filesPath), PlacementSection(window),
                                     shown};
    // Russian, the default, leaves no section: the file stays what it was
    // before the window spoke another language.
    if (settings.view.language == Language::Russian) {
        RewriteSections(path, sections, {kLanguageSection});
        return;
    }
    sections.push_back(
        {kLanguageSection, {{"Language", std::string(LanguageCode(settings.view.language))}}});
    RewriteSections(path, sections);
}

}  // namespace tandem
