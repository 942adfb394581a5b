#pragma once
// The settings file beside the program: the remembered folder ("Options"),
// the window's place and size ("Main_Form_Position"), and what the window
// shows besides the sheet ("Tandem_Results") and in which language
// ("Tandem_Language").

#include <string>

#include "ProjectRecords.h"

namespace tandem {

// What the file holds, key by key. Reading never fails.
SettingsRead ReadSettingsFile(const std::string& path);

// The three sections written anew, and the language's when it is not
// Russian, with a window above or left of the screen
// written at 0. Throws FileError on failure.
void SaveSettingsFile(const std::string& path, const SettingsValues& settings);

}  // namespace tandem
