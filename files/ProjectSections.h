#pragma once
// The sections the project and settings files share, read and made alike.

#include <string>

#include "IniReader.h"
#include "IniWriter.h"
#include "ProjectTarget.h"

namespace tandem {

void ReadPlacement(const IniSections& ini, SettingsTarget& target, const std::string& ownFolder,
                   int32_t startCorner);
IniSection OptionsSection(const SettingsTarget& target);
IniSection PlacementSection(const SettingsTarget& target);

// A value as written: a value the reader would take its enclosing quotes
// from gets one more pair, so it reads back as it stands.
std::string Protected(std::string bytes);

}  // namespace tandem
