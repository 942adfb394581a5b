#pragma once
// The sections the project and settings files share, read and made alike.

#include <string>

#include "IniReader.h"
#include "IniWriter.h"
#include "ProjectRecords.h"

namespace tandem {

// The keys of the "Options" and "Main_Form_Position" sections.
IniKeys OptionsKeys();
IniKeys PlacementKeys();

PlacementRead ReadPlacement(const IniSections& ini);
IniSection OptionsSection(const std::string& filesPath);
IniSection PlacementSection(const Placement& window);

}  // namespace tandem
