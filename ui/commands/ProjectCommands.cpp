#include "commands/ProjectCommands.h"

#include <QWidget>
#include <algorithm>

#include "Cp1251.h"
#include "design/DesignPanels.h"
#include "common/Dialogs.h"
#include "base/FileError.h"
#include "FileNames.h"
#include "design/PaintBox.h"
#include "results/PlanPage.h"
#include "ProjectFile.h"
#include "window/WindowFrame.h"
#include "common/Words.h"

namespace tandem {

ProjectCommands::ProjectCommands(QWidget& window, Dialogs& dialogs, ProjectView view,
                                 std::string ownFolder)
    : m_window(window),
      m_dialogs(dialogs),
      m_view(view),
      m_ownFolder(std::move(ownFolder)),
      m_filesPath(m_ownFolder),
      m_kept(Collect()) {}

void ProjectCommands::Open() {
    if (!MayDiscard()) return;
    const auto chosen = m_dialogs.OpenFileName(&m_window, Words::tr("Открыть проект"),
                                               QString::fromStdString(m_filesPath));
    if (chosen) OpenUnasked(*chosen);
}

void ProjectCommands::OpenFile(const QString& fileName) {
    // A file that is not there is said so before anything is asked.
    if (FileExists(fileName.toStdString()) && !MayDiscard()) return;
    OpenUnasked(fileName);
}

void ProjectCommands::OpenUnasked(const QString& fileName) {
    const std::string name = fileName.toStdString();
    if (!FileExists(name)) {
        m_dialogs.ShowInformation(&m_window, "Information",
                                  Words::tr("Не существует Файл \n") + fileName);
        return;
    }
    Load(name);
    Remember(name);
}

bool ProjectCommands::SaveAs() {
    const std::string start = m_currentFile.empty() ? m_filesPath : m_currentFile;
    const auto chosen = m_dialogs.SaveFileName(
        &m_window, Words::tr("Сохранить проект в файл как..."), QString::fromStdString(start));
    if (!chosen) return false;
    const std::string target = ReplaceExtension(chosen->toStdString(), ".tnd");
    const QString shown = QString::fromStdString(target);
    if (FileExists(target) &&
        !m_dialogs.Confirm(
            &m_window, "Confirm",
            Words::tr("Файл с именем \n%1\nуже существует\nЗаписать в него?").arg(shown))) {
        return false;
    }
    Save(target);
    Remember(target);
    return true;
}

bool ProjectCommands::SaveCurrent() {
    if (m_currentFile.empty()) return SaveAs();
    Save(m_currentFile);
    return true;
}

void ProjectCommands::Remember(const std::string& fileName) {
    m_currentFile = fileName;
    // The file's name stands in every language.
    SetMadeTitle(&m_window, QString::fromStdString(fileName));
    m_filesPath = FolderOf(fileName);
}

void ProjectCommands::Load(const std::string& fileName) {
    const ProjectRead read = ReadProjectFile(fileName);
    m_filesPath = read.placement.filesPath.value_or(m_ownFolder);
    m_view.frame.PlaceFromProject(PlacementAfter(read.placement, m_view.frame.Current(), 5));
    // The font as the font dialog would give it: the height follows the size.
    SheetFont font = m_view.sheet.Font();
    if (read.fontName) font.family = *read.fontName;
    font.size = std::clamp(read.fontSize.value_or(font.size), kMinFontSize, kMaxFontSize);
    font.height = HeightForPointSize(font.size);
    font.color = read.fontColor.value_or(font.color);
    m_view.sheet.SetFont(font);
    m_view.panels.ApplyProject(read);
    m_view.plan.SetInputs(read.plan);
    m_kept = Collect();
}

ProjectValues ProjectCommands::Collect() const {
    ProjectValues values;
    values.filesPath = m_filesPath;
    values.window = m_view.frame.Current();
    const SheetFont& font = m_view.sheet.Font();
    values.fontName = font.family;
    values.fontSize = font.size;
    values.fontColor = font.color;
    m_view.panels.CollectProject(values);
    values.plan = m_view.plan.Inputs();
    return values;
}

void ProjectCommands::Save(const std::string& fileName) {
    const ProjectValues values = Collect();
    // Said here in the window's language; the file layer says it in Russian.
    if (!EncodeCp1251(values.pepName)) {
        throw FileError(Words::tr("Обозначение \"%1\" содержит знаки, которых нет в кодировке "
                                  "Windows-1251; проект не записан. Замените их и сохраните снова")
                            .arg(QString::fromStdString(ValidUtf8(values.pepName)))
                            .toStdString());
    }
    SaveProjectFile(fileName, values);
    m_kept = values;
}

bool ProjectCommands::Modified() const {
    // The window's place and the remembered folder are no part of the design.
    const ProjectValues now = Collect();
    return now.fontName != m_kept.fontName || now.fontSize != m_kept.fontSize ||
           now.fontColor != m_kept.fontColor || now.pepName != m_kept.pepName ||
           now.naplavka != m_kept.naplavka || now.fields != m_kept.fields ||
           now.plan != m_kept.plan;
}

bool ProjectCommands::MayDiscard() {
    if (!Modified()) return true;
    switch (m_dialogs.AskToSaveChanges(&m_window)) {
        case UnsavedAnswer::Save:
            return SaveCurrent();
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            return false;
    }
    return false;
}

}  // namespace tandem
