/*
 * Loads and saves a whole project by joining the sections shared with the settings file, the font,
 * the design and the zone plan. Both readers ask for the keys of ProjectKeys and pass the result
 * to ReadProject, whether the bytes come from a path or from memory. Both writers take their
 * sections from SectionsOf, so a saved file and a project sent to a descriptor hold the same
 * entries.
 */
#include "ProjectFile.h"

#include <algorithm>

#include "Cp1251.h"
#include "PlanSection.h"
#include "ProjectSections.h"
#include "base/FileError.h"

namespace tandem {

namespace {

constexpr std::size_t kMaxFontName = 31;

std::string Key(NumericField field) { return std::string(FieldInfo(field).control); }

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& utf8, std::size_t count) {
    // Each step passes a lead byte and then its continuation bytes (10xxxxxx), so the cut never
    // splits a character. Two characters of a Cyrillic text move i from 0 to 2 to 4, and four
    // bytes are returned.
    std::size_t i = 0;
    for (std::size_t n = 0; i < utf8.size() && n < count; ++n) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return utf8.substr(0, i);
}

// A key that ReadProject looks up must be listed here, since the INI reader drops the rest.
std::vector<IniKeys> ProjectKeys() {
    IniKeys project{"Project", {"PEPName", "Naplavka"}};
    for (const NumericField field : kProjectFieldOrder) project.keys.push_back(Key(field));
    return {OptionsKeys(),
            PlacementKeys(),
            {"Font", {"Name", "Size", "FontColor"}},
            project,
            PlanKeys()};
}

ProjectRead ReadProject(const IniSections& ini) {
    ProjectRead read;
    read.placement = ReadPlacement(ini);
    if (const auto name = ini.String("Font", "Name")) {
        // A name of blanks names no face either.
        const std::string face = FirstCharacters(*name, kMaxFontName);
        if (face.find_first_not_of(" \t") != std::string::npos) read.fontName = face;
    }
    if (const auto size = ini.Integer("Font", "Size")) {
        // A size of 0 becomes 1 and 9999 becomes 512; an absent size stays absent.
        read.fontSize = std::clamp(*size, kMinFontSize, kMaxFontSize);
    }
    read.fontColor = ini.Integer("Font", "FontColor");
    read.pepName = ini.String("Project", "PEPName");
    // Any integer but 0 counts as on.
    if (const auto naplavka = ini.Integer("Project", "Naplavka")) read.naplavka = *naplavka != 0;
    for (std::size_t i = 0; i < kProjectFieldOrder.size(); ++i) {
        const NumericField field = kProjectFieldOrder[i];
        // The array is filled by position in the file order, with the field stored beside its
        // value. ProjectValues::fields is indexed by the field itself, so the two arrays can't
        // share an index.
        read.fields[i] = {field, ini.Integer("Project", Key(field))};
    }
    read.plan = ReadPlanSection(ini);
    read.piece = ReadTestPiece(ini);
    return read;
}

// The sections as a save writes them: the four of the design, then the plan's
// when it is not the default one. Throws FileError when the
// designation holds a character that the file's code page cannot hold.
std::vector<IniSection> SectionsOf(const ProjectValues& values) {
    // The designation is encoded strictly and before any section is built. SectionsOf runs as an
    // argument of the writing call, so a refused designation throws before the target is touched.
    const auto nameBytes = EncodeCp1251(values.pepName);
    if (!nameBytes) throw FileError(DesignationError(values.pepName));

    // The font's name is encoded lossily: a character outside the code page doesn't stop the save,
    // unlike one in the designation.
    IniSection font{"Font",
                    {{"Name", EncodeCp1251Lossy(values.fontName)},
                     {"Size", std::to_string(values.fontSize)},
                     {"FontColor", std::to_string(values.fontColor)}}};
    IniSection project{"Project",
                       {{"PEPName", *nameBytes}, {"Naplavka", values.naplavka ? "1" : "0"}}};
    for (const NumericField field : kProjectFieldOrder) {
        project.entries.emplace_back(
            Key(field), std::to_string(values.fields[static_cast<std::size_t>(field)]));
    }
    std::vector<IniSection> sections{OptionsSection(values.filesPath),
                                     PlacementSection(values.window), font, project};
    // The plan goes last, so the four design sections keep the same order with or without it.
    if (auto plan = PlanSectionOf(values.plan, values.piece)) sections.push_back(std::move(*plan));
    return sections;
}

}  // namespace

ProjectRead ReadProjectFile(const std::string& path) {
    return ReadProject(ReadIniSections(path, ProjectKeys()));
}

ProjectRead ReadProjectBytes(std::string_view bytes) {
    return ReadProject(ReadIniBytes(bytes, ProjectKeys()));
}

std::string DesignationError(const std::string& name) {
    return "Обозначение \"" + ValidUtf8(name) +
           "\" содержит знаки, которых нет в кодировке Windows-1251; "
           "проект не записан. Замените их и сохраните снова";
}

void SaveProjectFile(const std::string& path, const ProjectValues& project) {
    // A plan put back to its defaults takes its old section with it.
    RewriteSections(path, SectionsOf(project), {kPlanSection});
}

void WriteProject(int fd, const std::string& name, const ProjectValues& project) {
    WriteSections(fd, name, SectionsOf(project));
}

}  // namespace tandem
