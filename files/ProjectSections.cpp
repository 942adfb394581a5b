/*
 * Builds and reads the "Options" and "Main_Form_Position" sections. ReadPlacement gathers both
 * into one record without filling gaps, and PlacementAfter later settles the absent values against
 * a present window.
 */
#include "ProjectSections.h"

#include "Cp1251.h"

namespace tandem {

IniKeys OptionsKeys() { return {"Options", {"FilesPath"}}; }

IniKeys PlacementKeys() { return {"Main_Form_Position", {"Top", "Left", "Width", "Height"}}; }

Placement PlacementAfter(const PlacementRead& read, const Placement& present, int32_t corner) {
    // The initialisers follow Placement's order: top, left, width, height. With just Top=50 read,
    // a present size of 800 by 600 and a corner of 10, the result is top 50, left 10, width 800,
    // height 600.
    return {read.top.value_or(corner), read.left.value_or(corner),
            read.width.value_or(present.width), read.height.value_or(present.height)};
}

PlacementRead ReadPlacement(const IniSections& ini) {
    PlacementRead read;
    read.filesPath = ini.String("Options", "FilesPath");
    read.top = ini.Integer("Main_Form_Position", "Top");
    read.left = ini.Integer("Main_Form_Position", "Left");
    read.width = ini.Integer("Main_Form_Position", "Width");
    read.height = ini.Integer("Main_Form_Position", "Height");
    return read;
}

IniSection OptionsSection(const std::string& filesPath) {
    // The folder is only where the file dialogs start; a character the code
    // page lacks becomes "?" rather than keeping the file from being saved.
    return {"Options", {{"FilesPath", EncodeCp1251Lossy(filesPath)}}};
}

IniSection PlacementSection(const Placement& window) {
    return {"Main_Form_Position",
            {{"Top", std::to_string(window.top)},
             {"Left", std::to_string(window.left)},
             {"Width", std::to_string(window.width)},
             {"Height", std::to_string(window.height)}}};
}

}  // namespace tandem
