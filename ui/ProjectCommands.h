#pragma once
// The project file commands: "Открыть" with its dialog, a project named on
// the command line or dropped on the window, "Сохранить как..." with its
// question before an overwrite, and the remembered folder where their
// dialogs start. A project is read into a record and applied to the pieces
// of the window it speaks of: the design panels, the sheet's font and the
// window's frame; a save collects it from the same pieces.

#include <QString>
#include <string>

#include "ProjectRecords.h"

class QWidget;

namespace tandem {

class DesignPanels;
class Dialogs;
class PaintBox;
class WindowFrame;

// The pieces of the window that a project file holds.
struct ProjectView {
    DesignPanels& panels;
    PaintBox& sheet;
    WindowFrame& frame;
};

class ProjectCommands final {
  public:
    // `window` parents the dialogs and shows the project's name as its
    // caption. `ownFolder` is the remembered folder when a file names none.
    ProjectCommands(QWidget& window, Dialogs& dialogs, ProjectView view, std::string ownFolder);

    void Open();
    // What "Открыть" does with the name it is given.
    void OpenFile(const QString& fileName);
    void SaveAs();
    void Load(const std::string& fileName);
    void Save(const std::string& fileName);

    const std::string& FilesPath() const { return m_filesPath; }
    void SetFilesPath(const std::string& folder) { m_filesPath = folder; }

  private:
    QWidget& m_window;
    Dialogs& m_dialogs;
    ProjectView m_view;
    std::string m_ownFolder;
    std::string m_filesPath;
};

}  // namespace tandem
