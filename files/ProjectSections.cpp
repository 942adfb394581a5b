#include "ProjectSections.h"

#include "Cp1251.h"

namespace tandem {

IniKeys OptionsKeys() { return {"Options", {"FilesPath"}}; }

IniKeys PlacementKeys() { return {"Main_Form_Position", {"Top", "Left", "Width", "Height"}}; }

void ReadPlacement(const IniSections& ini, SettingsTarget& target, const std::string& ownFolder,
                   int32_t startCorner) {
    target.SetFilesPath(ini.ReadString("Options", "FilesPath", ownFolder));
    target.SetTop(startCorner);
    target.SetLeft(startCorner);
    target.SetTop(ini.ReadInteger("Main_Form_Position", "Top", target.Top()));
    target.SetLeft(ini.ReadInteger("Main_Form_Position", "Left", target.Left()));
    target.SetWidth(ini.ReadInteger("Main_Form_Position", "Width", target.Width()));
    target.SetHeight(ini.ReadInteger("Main_Form_Position", "Height", target.Height()));
}

IniSection OptionsSection(const SettingsTarget& target) {
    // The folder is only where the file dialogs start; a character the code
    // page lacks becomes "?" rather than keeping the file from being saved.
    return {"Options", {{"FilesPath", EncodeCp1251Lossy(target.FilesPath())}}};
}

IniSection PlacementSection(const SettingsTarget& target) {
    return {"Main_Form_Position",
            {{"Top", std::to_string(target.Top())},
             {"Left", std::to_string(target.Left())},
             {"Width", std::to_string(target.Width())},
             {"Height", std::to_string(target.Height())}}};
}

}  // namespace tandem
