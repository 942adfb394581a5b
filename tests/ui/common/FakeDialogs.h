#pragma once
// Dialogs answered by the test: each call runs the script the test set.

#include <QStringList>
#include <functional>
#include <optional>

#include "common/Dialogs.h"

namespace tandem {

class FakeDialogs final : public Dialogs {
  public:
    // The font dialog: the script gets the dialog's font (to change) and the
    // Apply callback, and returns OK (true) or Cancel (false).
    std::function<bool(SheetFont&, const std::function<void(const SheetFont&)>&)> fontScript;
    QStringList errors;               // "title|text" of every error box shown
    QStringList messages;             // "title|text" of every information box and question
    std::optional<QString> fileName;  // what the file dialogs answer
    QStringList fileDialogs;          // "title|folder" of every file dialog shown
    bool confirmAnswer = false;
    UnsavedAnswer unsavedAnswer = UnsavedAnswer::Discard;
    int unsavedQuestions = 0;
    std::optional<QString> pictureName;  // what the picture-save dialog answers
    int pictureDialogs = 0;
    std::optional<QString> drawingName;  // what the drawing export dialog answers
    std::optional<QString> tableName;    // what the CSV save dialog answers
    std::optional<QString> reportName;   // what the report's save dialog answers
    // The print dialog: prepares the printer and answers; Cancel when empty.
    std::function<bool(QPrinter&)> printScript;
    int setUpDialogs = 0;

    bool ChooseFont(QWidget*, SheetFont& font,
                    const std::function<void(const SheetFont&)>& apply) override {
        return fontScript ? fontScript(font, apply) : false;
    }
    void ShowError(QWidget*, const QString& title, const QString& text) override {
        errors << title + "|" + text;
    }
    std::optional<QString> OpenFileName(QWidget*, const QString& title,
                                        const QString& folder) override {
        fileDialogs << title + "|" + folder;
        return fileName;
    }
    std::optional<QString> SaveFileName(QWidget*, const QString& title,
                                        const QString& folder) override {
        fileDialogs << title + "|" + folder;
        return fileName;
    }
    void ShowInformation(QWidget*, const QString& title, const QString& text) override {
        messages << title + "|" + text;
    }
    bool Confirm(QWidget*, const QString& title, const QString& text) override {
        messages << title + "|" + text;
        return confirmAnswer;
    }
    UnsavedAnswer AskToSaveChanges(QWidget*) override {
        ++unsavedQuestions;
        return unsavedAnswer;
    }
    std::optional<QString> SavePictureName(QWidget*) override {
        ++pictureDialogs;
        return pictureName;
    }
    std::optional<QString> ExportDrawingName(QWidget*) override { return drawingName; }
    std::optional<QString> SaveTableName(QWidget*) override { return tableName; }
    std::optional<QString> SaveReportName(QWidget*) override { return reportName; }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        return printScript ? printScript(printer) : false;
    }
    void SetUpPrinter(QWidget*, QPrinter&) override { ++setUpDialogs; }
};

}  // namespace tandem
