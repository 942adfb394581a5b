#include "ProjectState.h"

#include <algorithm>

namespace tandem {

void ProjectState::ApplyProject(const ProjectRead& read, const std::string& ownFolder) {
    m_filesPath = read.placement.filesPath.value_or(ownFolder);
    m_window = PlacementAfter(read.placement, m_window, 5);
    if (read.fontName) m_fontName = *read.fontName;
    m_fontSize = std::clamp(read.fontSize.value_or(m_fontSize), kMinFontSize, kMaxFontSize);
    m_fontColor = read.fontColor.value_or(m_fontColor);
    if (read.pepName) m_design.SetPEPName(*read.pepName);
    if (read.naplavka) m_design.SetNaplavka(*read.naplavka);
    for (const auto& [field, value] : read.fields) {
        m_design.SetValue(field, value.value_or(FieldValue(field)));
    }
    m_plan = read.plan;
}

void ProjectState::ApplySettings(const SettingsRead& read, const std::string& ownFolder) {
    m_filesPath = read.placement.filesPath.value_or(ownFolder);
    m_window = PlacementAfter(read.placement, m_window, 10);
}

int32_t ProjectState::FieldValue(NumericField field) const {
    return ReadFieldValue(m_design.Text(field), FieldInfo(field).limits);
}

ProjectValues ProjectState::Values() const {
    ProjectValues values{m_filesPath,         m_window,    m_fontName,
                         m_fontSize,          m_fontColor, m_design.PEPName(),
                         m_design.Naplavka(), {},          m_plan};
    for (const auto& info : NumericFields()) {
        values.fields[static_cast<std::size_t>(info.field)] = FieldValue(info.field);
    }
    return values;
}

SettingsValues ProjectState::Settings(const ViewSettings& view) const {
    return {m_filesPath, m_window, view};
}

}  // namespace tandem
