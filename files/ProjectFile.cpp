#include "ProjectFile.h"

#include <algorithm>
#include <array>

#include "Cp1251.h"
#include "FileError.h"
#include "ProjectSections.h"

namespace tandem {

namespace {

// The numeric fields in the order of the file: transducer 2 before 1.
constexpr std::array<NumericField, kNumericFieldCount> kFileOrder{
    NumericField::CT,
    NumericField::DHeight,
    NumericField::Q,
    NumericField::UnitSpeed,
    NumericField::F,
    NumericField::L,
    NumericField::Angle2,
    NumericField::PEPSize2,
    NumericField::PEPHeit2,
    NumericField::Angle1,
    NumericField::PEPSize1,
    NumericField::PEPHeit1,
    NumericField::HousingWidth,
    NumericField::HousingHeight,
    NumericField::HousingShift,
    NumericField::Net,
    NumericField::Scale,
};

constexpr std::size_t kMaxFontName = 31;

std::string Key(NumericField field) { return std::string(FieldInfo(field).control); }

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < utf8.size() && n < count; ++n) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return utf8.substr(0, i);
}

}  // namespace

namespace {

std::vector<IniKeys> ProjectKeys() {
    IniKeys project{"Project", {"PEPName", "Naplavka"}};
    for (const NumericField field : kFileOrder) project.keys.push_back(Key(field));
    return {OptionsKeys(), PlacementKeys(), {"Font", {"Name", "Size", "FontColor"}}, project};
}

void LoadProject(const IniSections& ini, ProjectTarget& target, const std::string& ownFolder) {
    ReadPlacement(ini, target, ownFolder, 5);

    const std::string name = ini.ReadString("Font", "Name", target.FontName());
    // A name of blanks names no face either.
    const std::string face = FirstCharacters(name, kMaxFontName);
    if (face.find_first_not_of(" \t") != std::string::npos) target.SetFontName(face);
    target.SetFontSize(
        std::clamp(ini.ReadInteger("Font", "Size", target.FontSize()), kMinFontSize, kMaxFontSize));
    target.SetFontColor(ini.ReadInteger("Font", "FontColor", target.FontColor()));

    target.SetPEPName(ini.ReadString("Project", "PEPName", target.PEPName()));
    target.SetNaplavka(ini.ReadInteger("Project", "Naplavka", target.Naplavka() ? 1 : 0) != 0);
    for (const NumericField field : kFileOrder) {
        target.SetFieldValue(field,
                             ini.ReadInteger("Project", Key(field), target.FieldValue(field)));
    }
}

}  // namespace

void LoadProjectFile(const std::string& path, ProjectTarget& target, const std::string& ownFolder) {
    LoadProject(ReadIniSections(path, ProjectKeys()), target, ownFolder);
}

void LoadProjectBytes(std::string_view bytes, ProjectTarget& target, const std::string& ownFolder) {
    LoadProject(ReadIniBytes(bytes, ProjectKeys()), target, ownFolder);
}

namespace {

// The four sections as a save writes them. Throws FileError when the
// designation holds a character that the file's code page cannot hold.
std::vector<IniSection> SectionsOf(const ProjectTarget& target) {
    const std::string name = target.PEPName();
    const auto nameBytes = EncodeCp1251(name);
    if (!nameBytes) throw FileError(DesignationError(name));

    IniSection font{"Font",
                    {{"Name", EncodeCp1251Lossy(target.FontName())},
                     {"Size", std::to_string(target.FontSize())},
                     {"FontColor", std::to_string(target.FontColor())}}};
    IniSection project{"Project",
                       {{"PEPName", *nameBytes}, {"Naplavka", target.Naplavka() ? "1" : "0"}}};
    for (const NumericField field : kFileOrder) {
        project.entries.emplace_back(Key(field), std::to_string(target.FieldValue(field)));
    }
    return {OptionsSection(target), PlacementSection(target), font, project};
}

}  // namespace

std::string DesignationError(const std::string& name) {
    return "Обозначение \"" + ValidUtf8(name) +
           "\" содержит знаки, которых нет в кодировке Windows-1251; "
           "проект не записан. Замените их и сохраните снова";
}

void SaveProjectFile(const std::string& path, const ProjectTarget& target) {
    RewriteSections(path, SectionsOf(target));
}

void WriteProject(int fd, const std::string& name, const ProjectTarget& target) {
    WriteSections(fd, name, SectionsOf(target));
}

}  // namespace tandem
