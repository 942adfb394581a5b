#pragma once
// The settings file beside the program: the remembered folder ("Options")
// and the window's place and size ("Main_Form_Position").

#include <string>

#include "ProjectTarget.h"

namespace tandem {

// At start: the window goes to top 10, left 10, then takes what the file
// holds. Reading never fails.
void LoadSettingsFile(const std::string& path, SettingsTarget& target,
                      const std::string& ownFolder);

// At close: a window above or left of the screen is first moved to 0; then
// the two sections are written anew. Throws FileError on failure.
void SaveSettingsFile(const std::string& path, SettingsTarget& target);

}  // namespace tandem
