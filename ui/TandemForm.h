#pragma once
// The main window: every input of the design, the drawing area between the
// two panels, the "Файл" menu and the drawing area's popup menu. Every change
// of a field, a click on the drawing area, a paint and the font dialog's
// Apply redraw the whole sheet at once. Handlers run guarded: an error that
// escapes one is shown in the error box and the window goes on.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "DesignParameters.h"
#include "Dialogs.h"
#include "SheetFont.h"
#include "WindowPlacement.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPrinter;

namespace tandem {

class FieldsDesignSource;
class FormProjectTarget;
class PaintBox;
class ResultsPanel;
class SpinEdit;

class TTandemForm final : public QMainWindow {
    Q_OBJECT
  public:
    // `settingsPath`: the settings file, read now and written at close; none
    // when empty. `startFolder`: the remembered folder when no file names
    // one (the program's own folder when empty).
    explicit TTandemForm(Dialogs& dialogs, std::string settingsPath = {},
                         std::string startFolder = {}, QWidget* parent = nullptr);
    ~TTandemForm() override;

    static constexpr int kClientWidth = 972;
    static constexpr int kClientHeight = 503;
    // The outer frame around that client area on the desktop it was made for.
    static constexpr int kDesignedOuterWidth = 982;
    static constexpr int kDesignedOuterHeight = 551;
    static inline const QString kCaption = QStringLiteral("Расчет ПЭП типа тандем");

    SpinEdit* Field(NumericField field) const;
    QCheckBox* NaplavkaBox() const { return m_qCheckBox; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    PaintBox* DrawingArea() const { return m_paintBox; }
    QMenu* PopupMenu() const { return m_popupMenu; }
    ResultsPanel* Results() const { return m_results; }

    // The handlers, named for what they do. The one redraw routine:
    void Redraw();
    // The font dialog, and its Apply: the sheet takes the font and redraws.
    void ChooseSheetFont();
    void ApplySheetFont(const SheetFont& font);
    void Exit();
    // "Открыть" and "Сохранить как...", with their dialogs and questions.
    void OpenProject();
    // What "Открыть" does with the name it is given: also for a file named
    // on the command line or dropped on the window.
    void OpenProjectFile(const QString& fileName);
    void SaveProjectAs();
    void PrintSheet();
    void SetUpPrinter();
    // The popup's picture commands: clipboard and BMP file.
    void CopySheetToClipboard();
    void SavePicture();
    // Writes the sheet as a PDF or SVG drawing: the drawing area's width,
    // true to scale, tall enough for every legend row.
    void ExportDrawing();
    void ShowAbout();
    void ShowResults(bool on);
    void MarkCrossings(bool on);
    void LoadProject(const std::string& fileName);
    void SaveProject(const std::string& fileName);

    // The remembered folder, where the file dialogs start.
    const std::string& FilesPath() const { return m_filesPath; }
    void SetFilesPath(const std::string& folder) { m_filesPath = folder; }

    // The window's outer frame size, decorations included. A size or place
    // set here is first held to what the screens can show.
    QSize OuterSize() const;
    void SetOuterSize(const QSize& outer);
    void MoveFrame(int64_t left, int64_t top);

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
    void BuildTopPanel(QWidget* client);
    void BuildBottomPanel(QWidget* client);
    void BuildMenus();
    SpinEdit* AddField(NumericField field, QWidget* parent, int x, int y, int width = 65);
    // A slot that runs `method` guarded.
    std::function<void()> Handler(void (TTandemForm::*method)());
    void LoadSettings();
    void SaveSettings();
    // A window off every screen, or too small to use, goes back to the
    // corner at its designed size.
    void KeepOnSomeScreen();
    void MeasureFrame();
    QPrinter& Printer();
    ScreenRect DesignedFrame() const;

    Dialogs& m_dialogs;
    std::array<SpinEdit*, kNumericFieldCount> m_fields{};
    QCheckBox* m_qCheckBox = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    PaintBox* m_paintBox = nullptr;
    QMenu* m_popupMenu = nullptr;
    ResultsPanel* m_results = nullptr;
    QAction* m_showResults = nullptr;
    QAction* m_markCrossings = nullptr;
    bool m_resultsAtStart = false;  // the settings file asks for the panel
    std::unique_ptr<FieldsDesignSource> m_source;
    std::unique_ptr<FormProjectTarget> m_target;
    std::unique_ptr<QPrinter> m_printer;  // made when first needed; kept for the run
    std::string m_settingsPath;
    std::string m_startFolder;
    std::string m_filesPath;
    QSize m_frameExtra{0, 0};    // decorations around the window, once known
    QRect m_placementToRestore;  // from the settings, applied again once shown
    SheetFont m_fontDialogFont;  // the dialog's own font, kept between openings
};

}  // namespace tandem
