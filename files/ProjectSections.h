#pragma once
// The sections the project and settings files share, read and made alike.

#include <string>

#include "IniReader.h"
#include "IniWriter.h"
#include "ProjectTarget.h"

namespace tandem {

// The keys of the "Options" and "Main_Form_Position" sections.
IniKeys OptionsKeys();
IniKeys PlacementKeys();

void ReadPlacement(const IniSections& ini, SettingsTarget& target, const std::string& ownFolder,
                   int32_t startCorner);
IniSection OptionsSection(const SettingsTarget& target);
IniSection PlacementSection(const SettingsTarget& target);

}  // namespace tandem
