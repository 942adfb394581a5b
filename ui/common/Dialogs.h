#pragma once
// Every dialog and message box the window opens, behind one interface, so
// that tests answer them without a modal loop. QtDialogs is the real one.

#include <QString>
#include <functional>
#include <optional>

#include "font/SheetFont.h"

class QPrinter;
class QWidget;

namespace tandem {

// What the user says to unsaved changes.
enum class UnsavedAnswer { Save, Discard, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The font dialog, starting from `font` (the dialog's own font). Each
    // Apply calls `apply` with the font selected at that moment and leaves the
    // dialog open. Returns true for OK, with `font` set to the chosen font.
    virtual bool ChooseFont(QWidget* parent, SheetFont& font,
                            const std::function<void(const SheetFont&)>& apply) = 0;

    // The error box: an error sign and one OK button.
    virtual void ShowError(QWidget* parent, const QString& title, const QString& text) = 0;

    // The project file dialogs, with the two filters "*.tnd" and "*.*",
    // starting in `folder` (or at a file there, which the save dialog
    // proposes). They neither check that the file exists nor ask
    // before an overwrite. Nothing when cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title,
                                                const QString& folder) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title,
                                                const QString& folder) = 0;

    // An information box with one OK button.
    virtual void ShowInformation(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question with Yes (the default) and No (also Esc); true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    // "Сохранить изменения?" with Сохранить (the default), Не сохранять and
    // Отмена (also Esc).
    virtual UnsavedAnswer AskToSaveChanges(QWidget* parent) = 0;

    // The picture-save dialog: its six file types, no default extension, no
    // overwrite warning, the last chosen name offered again, a preview pane.
    virtual std::optional<QString> SavePictureName(QWidget* parent) = 0;
    // The drawing export dialog: PDF or SVG, the name given the ending of the
    // type chosen when it has neither, the last folder offered again, and a
    // question before an existing file is replaced.
    virtual std::optional<QString> ExportDrawingName(QWidget* parent) = 0;
    // The CSV save dialog of a table: the name given ".csv" when it has no
    // ending, the last folder offered again, and a question before an
    // existing file is replaced.
    virtual std::optional<QString> SaveTableName(QWidget* parent) = 0;
    // The design report's save dialog: PDF, the name given ".pdf" when it has
    // no ending, the last folder offered again, and a question before an
    // existing file is replaced.
    virtual std::optional<QString> SaveReportName(QWidget* parent) = 0;
    // The print dialog, which chooses the printer (or a PDF file); true to print.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The page and printer setup; its answer is not needed.
    virtual void SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
};

}  // namespace tandem
