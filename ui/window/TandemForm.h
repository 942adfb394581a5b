#pragma once
// The main window: a shell over rooms of one job each. It owns the design
// panels, the drawing area, the results panel, the menus, the project and
// sheet commands and the window frame; it connects every change of the
// design to the one redraw, runs every handler guarded (an error that
// escapes one is shown in the error box and the window goes on), reads the
// settings at start and writes them at close, once unsaved changes have
// been saved or given up.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/Dialogs.h"
#include "design/DesignParameters.h"
#include "font/SheetFont.h"
#include "text/Language.h"
#include "window/WindowMenus.h"

class QCheckBox;
class QLineEdit;
class QMenu;

namespace tandem {

class DesignPanels;
class PaintBox;
class ProjectCommands;
class ResultsPanel;
class SheetCommands;
class SpinEdit;
class WindowFrame;

class TTandemForm final : public QMainWindow {
    Q_OBJECT
  public:
    // `settingsPath`: the settings file, read now and written at close; none
    // when empty. `startFolder`: the remembered folder when no file names
    // one (the program's own folder when empty).
    explicit TTandemForm(Dialogs& dialogs, std::string settingsPath = {},
                         std::string startFolder = {}, QWidget* parent = nullptr);
    ~TTandemForm() override;

    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("Words", "Расчет ПЭП типа тандем");

    SpinEdit* Field(NumericField field) const;
    QCheckBox* NaplavkaBox() const;
    QLineEdit* NameEdit() const;
    PaintBox* DrawingArea() const { return m_paintBox; }
    QMenu* PopupMenu() const { return m_menus->Popup(); }
    ResultsPanel* Results() const { return m_results; }
    ProjectCommands& Projects() const { return *m_projects; }
    SheetCommands& Sheet() const { return *m_sheet; }
    WindowFrame& Frame() const { return *m_frame; }

    // The one redraw: the sheet and the results panel.
    void Redraw();
    // The font dialog, and its Apply: the sheet takes the font.
    void ChooseSheetFont();
    void ApplySheetFont(const SheetFont& font);
    void ShowResults(bool on);
    void MarkCrossings(bool on);
    void ShowAbout();
    // The window, the results window and the sheet in `language`, at once.
    void SetLanguage(Language language);
    Language TextLanguage() const { return m_language; }
    // A language for this run only (the command line's), which the settings
    // file neither gives nor keeps.
    void SetLanguageForRun(Language language);

    // Runs a handler; an error escaping it is shown and dropped.
    void Guarded(const std::function<void()>& handler);

    const SheetFont& FontDialogFont() const { return m_fontDialogFont; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Run(MenuCommand command, bool on);
    void LoadSettings();
    void SaveSettings();

    Dialogs& m_dialogs;
    std::string m_settingsPath;
    std::string m_startFolder;
    DesignPanels* m_panels = nullptr;
    PaintBox* m_paintBox = nullptr;
    ResultsPanel* m_results = nullptr;
    WindowMenus* m_menus = nullptr;
    std::unique_ptr<WindowFrame> m_frame;
    std::unique_ptr<ProjectCommands> m_projects;
    std::unique_ptr<SheetCommands> m_sheet;
    bool m_resultsAtStart = false;  // the settings file asks for the panel
    Language m_language = Language::Russian;
    std::optional<Language> m_keptLanguage;  // the settings file's, when this run chose another
    SheetFont m_fontDialogFont;              // the dialog's own font, kept between openings
};

}  // namespace tandem
