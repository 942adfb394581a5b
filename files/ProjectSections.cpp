#include "ProjectSections.h"

#include "Cp1251.h"

namespace tandem {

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

std::string Protected(std::string bytes) {
    // Blanks at the ends are not part of a value in any case.
    const auto first = bytes.find_first_not_of(" \t");
    const auto last = bytes.find_last_not_of(" \t");
    if (first == std::string::npos) return bytes;
    const std::string value = bytes.substr(first, last - first + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.front() + value + value.front();
    }
    return bytes;
}

IniSection OptionsSection(const SettingsTarget& target) {
    // The folder is only where the file dialogs start; a character the code
    // page lacks becomes "?" rather than keeping the file from being saved.
    return {"Options", {{"FilesPath", Protected(EncodeCp1251Lossy(target.FilesPath()))}}};
}

IniSection PlacementSection(const SettingsTarget& target) {
    return {"Main_Form_Position",
            {{"Top", std::to_string(target.Top())},
             {"Left", std::to_string(target.Left())},
             {"Width", std::to_string(target.Width())},
             {"Height", std::to_string(target.Height())}}};
}

}  // namespace tandem
