#pragma once
// The settings file beside the program: the remembered folder ("Options"),
// the window's place and size ("Main_Form_Position"), and what the window
// shows besides the sheet ("Tandem_Results").

#include <string>

#include "ProjectTarget.h"

namespace tandem {

// The results panel and the crossing marks on the sheet, both off at first.
struct ViewSettings {
    bool resultsOpen = false;
    bool markCrossings = false;
    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// At start: the window goes to top 10, left 10, then takes what the file
// holds. Reading never fails.
ViewSettings LoadSettingsFile(const std::string& path, SettingsTarget& target,
                              const std::string& ownFolder);

// At close: a window above or left of the screen is first moved to 0; then
// the three sections are written anew. Throws FileError on failure.
void SaveSettingsFile(const std::string& path, SettingsTarget& target,
                      const ViewSettings& view = {});

}  // namespace tandem
