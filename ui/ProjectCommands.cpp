/*
 * Runs the open and save commands: a dialog gives a name, the name is checked, the file is read or
 * written, and then the window's title and the remembered folder follow it. Open hands its choice
 * to OpenFile, which calls Load; SaveAs calls Save. A cancelled dialog or a refused overwrite ends
 * the command before anything changes. Load and Save ask the user nothing, and Load leaves the
 * check for a missing file to OpenFile.
 */
#include "ProjectCommands.h"

#include <QWidget>
#include <algorithm>

#include "DesignPanels.h"
#include "Dialogs.h"
#include "FileNames.h"
#include "PaintBox.h"
#include "ProjectFile.h"
#include "WindowFrame.h"

namespace tandem {

// m_filesPath copies the member m_ownFolder, not the parameter, which has been moved from by then;
// this relies on m_ownFolder being declared first.
ProjectCommands::ProjectCommands(QWidget& window, Dialogs& dialogs, ProjectView view,
                                 std::string ownFolder)
    : m_window(window),
      m_dialogs(dialogs),
      m_view(view),
      m_ownFolder(std::move(ownFolder)),
      m_filesPath(m_ownFolder) {}

void ProjectCommands::Open() {
    const auto chosen =
        m_dialogs.OpenFileName(&m_window, "Открыть проект", QString::fromStdString(m_filesPath));
    if (chosen) OpenFile(*chosen);
}

void ProjectCommands::OpenFile(const QString& fileName) {
    const std::string name = fileName.toStdString();
    if (!FileExists(name)) {
        m_dialogs.ShowInformation(&m_window, "Information", "Не существует Файл \n" + fileName);
        return;
    }
    Load(name);
    m_window.setWindowTitle(fileName);
    // Comes after Load, which puts the folder stored in the file into m_filesPath; the folder the
    // file was opened from wins.
    m_filesPath = FolderOf(name);
}

void ProjectCommands::SaveAs() {
    const auto chosen = m_dialogs.SaveFileName(&m_window, "Сохранить проект в файл как...",
                                               QString::fromStdString(m_filesPath));
    if (!chosen) return;
    // The extension is settled before the existence check, so the question concerns the very file
    // that is written.
    const std::string target = ReplaceExtension(chosen->toStdString(), ".tnd");
    const QString shown = QString::fromStdString(target);
    if (FileExists(target) &&
        !m_dialogs.Confirm(&m_window, "Confirm",
                           "Файл с именем \n" + shown + "\nуже существует\nЗаписать в него?")) {
        return;
    }
    Save(target);
    m_window.setWindowTitle(shown);
    m_filesPath = FolderOf(target);
}

void ProjectCommands::Load(const std::string& fileName) {
    const ProjectRead read = ReadProjectFile(fileName);
    m_filesPath = read.placement.filesPath.value_or(m_ownFolder);
    m_view.frame.PlaceFromProject(PlacementAfter(read.placement, m_view.frame.Current(), 5));
    // The font as the font dialog would give it: the height follows the size.
    SheetFont font = m_view.sheet.Font();
    if (read.fontName) font.family = *read.fontName;
    // A file without a size keeps the present one, and either value goes through the limits before
    // the height is worked out from it.
    font.size = std::clamp(read.fontSize.value_or(font.size), kMinFontSize, kMaxFontSize);
    font.height = HeightForPointSize(font.size);
    font.color = read.fontColor.value_or(font.color);
    m_view.sheet.SetFont(font);
    m_view.panels.ApplyProject(read);
}

void ProjectCommands::Save(const std::string& fileName) {
    ProjectValues values;
    values.filesPath = m_filesPath;
    values.window = m_view.frame.Current();
    const SheetFont& font = m_view.sheet.Font();
    values.fontName = font.family;
    values.fontSize = font.size;
    values.fontColor = font.color;
    m_view.panels.CollectProject(values);
    SaveProjectFile(fileName, values);
}

}  // namespace tandem
