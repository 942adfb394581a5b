#pragma once
// The project file commands: "Открыть" with its dialog, a project named on
// the command line or dropped on the window, "Сохранить как..." with its
// question before an overwrite, Save to the current file, and the
// remembered folder where their dialogs start. A project is read into a
// record and applied to the pieces of the window it speaks of: the design
// panels, the sheet's font and the window's frame; a save collects it from
// the same pieces, and the zone plan's inputs with them. Nothing is lost without a question: a
// design that differs from the one last opened or saved (the defaults at start) is offered for
// saving before another is opened or the window closes.

#include <QString>
#include <string>

#include "ProjectRecords.h"
#include "commands/ProjectPlace.h"

class QWidget;

namespace tandem {

class DesignPanels;
class Dialogs;
class PaintBox;
class PlanPage;
class ResultsPanel;

// The pieces of the window that a project file holds.
struct ProjectView {
    DesignPanels& panels;
    PaintBox& sheet;
    ProjectPlace& frame;
    PlanPage& plan;
    ResultsPanel& results;
};

class ProjectCommands final {
  public:
    // `window` parents the dialogs and shows the project's name as its
    // caption. `ownFolder` is the remembered folder when a file names none.
    ProjectCommands(QWidget& window, Dialogs& dialogs, ProjectView view, std::string ownFolder);

    void Open();
    // What "Открыть" does with the name it is given (a project named on the
    // command line or dropped on the window).
    void OpenFile(const QString& fileName);
    // False when nothing was saved (cancelled).
    bool SaveAs();
    // To the current project file without a question; a design never opened
    // or saved asks for a name.
    bool SaveCurrent();
    void Load(const std::string& fileName);
    void Save(const std::string& fileName);

    // Whether the design differs from the one last opened or saved.
    bool Modified() const;
    // Asks about unsaved changes; true when the design may go (saved, or
    // given up), false to keep it.
    bool MayDiscard();

    const std::string& FilesPath() const { return m_filesPath; }
    void SetFilesPath(const std::string& folder) { m_filesPath = folder; }
    // The project last opened or saved; empty before either.
    const std::string& CurrentFile() const { return m_currentFile; }

  private:
    // The design and the font, which tell a change: what a save writes but
    // the window's place and the remembered folder, which are no part of the
    // design.
    ProjectValues Design() const;
    // What a save writes.
    ProjectValues Collect() const;
    void OpenUnasked(const QString& fileName);
    void Remember(const std::string& fileName);

    QWidget& m_window;
    Dialogs& m_dialogs;
    ProjectView m_view;
    std::string m_ownFolder;
    std::string m_filesPath;
    std::string m_currentFile;
    ProjectValues m_kept;  // Design() as last opened or saved; the defaults at start
};

}  // namespace tandem
