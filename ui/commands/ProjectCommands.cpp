/*
 * Opens and saves project files and keeps unsaved work from being replaced unasked. Opening goes
 * through MayDiscard, then Load, which applies the record to the window through WindowTarget, then
 * Remember. Saving collects the values from the window, writes them, and calls Remember when the
 * name was newly chosen. m_kept is the design as of the last completed load or save, and comparing
 * the window with it tells whether anything changed.
 */
#include "commands/ProjectCommands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include "Cp1251.h"
#include "FileNames.h"
#include "ProjectFile.h"
#include "ProjectTarget.h"
#include "base/FileError.h"
#include "common/Dialogs.h"
#include "common/Words.h"
#include "design/DesignPanels.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"

namespace tandem {

namespace {

// The window's pieces, each value set as a user's edit would set it, so
// that each change is announced and redrawn.
class WindowTarget final : public ProjectTarget {
  public:
    WindowTarget(const ProjectView& view, std::string& filesPath)
        : m_view(view), m_filesPath(filesPath) {}

    // Writes straight into the ProjectCommands member, which the reference is bound to in Load.
    void SetFilesPath(const std::string& folder) override { m_filesPath = folder; }
    Placement Window() const override { return m_view.frame.Current(); }
    void SetWindow(const Placement& window) override { m_view.frame.PlaceFromProject(window); }
    ProjectFont Font() const override {
        const SheetFont& font = m_view.sheet.Font();
        return {font.family, font.size, font.color};
    }
    // As the font dialog would give it: the height follows the size.
    void SetFont(const ProjectFont& font) override {
        // Starts from the sheet's present font, so whatever a project does not hold stays as it
        // is.
        SheetFont sheetFont = m_view.sheet.Font();
        sheetFont.family = font.name;
        sheetFont.size = font.size;
        sheetFont.height = HeightForPointSize(font.size);
        sheetFont.color = font.color;
        m_view.sheet.SetFont(sheetFont);
    }
    void SetPEPName(const std::string& name) override {
        m_view.panels.NameEdit()->setText(QString::fromStdString(name));
    }
    void SetNaplavka(bool on) override { m_view.panels.NaplavkaBox()->setChecked(on); }
    int32_t FieldValue(NumericField field) const override {
        return m_view.panels.Field(field)->Value();
    }
    void SetFieldValue(NumericField field, int32_t value) override {
        m_view.panels.Field(field)->SetValue(value);
    }
    void SetPlan(const PlanInputs& plan) override { m_view.plan.SetInputs(plan); }
    void SetTestPiece(const TestPiece& piece) override { m_view.results.SetTestPiece(piece); }

  private:
    // References only: the target must not outlive the commands object, and Load keeps it on the
    // stack for one call.
    const ProjectView& m_view;
    std::string& m_filesPath;
};

}  // namespace

// The members' order matters. m_filesPath copies m_ownFolder because the parameter has been moved
// from by then, and m_kept comes last because Design() reads through m_view.
ProjectCommands::ProjectCommands(QWidget& window, Dialogs& dialogs, ProjectView view,
                                 std::string ownFolder)
    : m_window(window),
      m_dialogs(dialogs),
      m_view(view),
      m_ownFolder(std::move(ownFolder)),
      m_filesPath(m_ownFolder),
      m_kept(Design()) {}

// The unsaved changes are settled before the dialog, so a cancelled question shows no file dialog.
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
    // Load may set m_filesPath from the project; Remember then replaces it with the folder the
    // file was opened from. If Load throws, the title and current file stay as they were.
    Load(name);
    Remember(name);
}

bool ProjectCommands::SaveAs() {
    const std::string start = m_currentFile.empty() ? m_filesPath : m_currentFile;
    const auto chosen = m_dialogs.SaveFileName(
        &m_window, Words::tr("Сохранить проект в файл как..."), QString::fromStdString(start));
    if (!chosen) return false;
    // The ending is settled before the existence test, so the question is about the file that will
    // really be written, not the name as typed.
    const std::string target = ReplaceExtension(chosen->toStdString(), ".tnd");
    const QString shown = QString::fromStdString(target);
    if (FileExists(target) &&
        !m_dialogs.Confirm(
            &m_window, "Confirm",
            Words::tr("Файл с именем \n%1\nуже существует\nЗаписать в него?").arg(shown))) {
        return false;
    }
    // Save comes first, so a failed write leaves the title and current file alone. It also means
    // the file records the folder remembered before this save.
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
    WindowTarget target(m_view, m_filesPath);
    ApplyProjectRead(read, m_ownFolder, target);
    // Read back from the window and not taken from `read`, so a value that a control adjusted on
    // the way in does not count as a user's change.
    m_kept = Design();
}

// Whatever is gathered here takes part in the comparison with m_kept, so a value added here can
// also raise the unsaved-changes question.
ProjectValues ProjectCommands::Design() const {
    ProjectValues values;
    const SheetFont& font = m_view.sheet.Font();
    values.fontName = font.family;
    values.fontSize = font.size;
    values.fontColor = font.color;
    m_view.panels.CollectProject(values);
    values.plan = m_view.plan.Inputs();
    values.piece = m_view.results.Piece();
    return values;
}

ProjectValues ProjectCommands::Collect() const {
    // The folder and the window's place are added only for writing; moving the window therefore
    // never marks the project as modified.
    ProjectValues values = Design();
    values.filesPath = m_filesPath;
    values.window = m_view.frame.Current();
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
    // Reached only when the write did not throw; after a failure the design still counts as
    // modified.
    m_kept = Design();
}

// Compares values, not edits: a field changed from 5 to 6 and back to 5 leaves the design
// unmodified.
bool ProjectCommands::Modified() const { return Design() != m_kept; }

bool ProjectCommands::MayDiscard() {
    if (!Modified()) return true;
    switch (m_dialogs.AskToSaveChanges(&m_window)) {
        case UnsavedAnswer::Save:
            // When this leads to the file dialog and the user cancels it, the result is false and
            // the design is kept. A failed write throws instead.
            return SaveCurrent();
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            return false;
    }
    return false;
}

}  // namespace tandem
