/*
 * Implements the Dialogs interface with real widgets and keeps what the save dialogs offer next
 * time. That memory lives in the object, so one instance has to serve successive calls for it to
 * have an effect.
 */
#pragma once
// The real dialogs and message boxes of the window, on Qt's widgets.

#include "common/Dialogs.h"

namespace tandem {

class QtDialogs final : public Dialogs {
  public:
    bool ChooseFont(QWidget* parent, SheetFont& font,
                    const std::function<void(const SheetFont&)>& apply) override;
    void ShowError(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title,
                                        const QString& folder) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title,
                                        const QString& folder) override;
    void ShowInformation(QWidget* parent, const QString& title, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& title, const QString& text) override;
    UnsavedAnswer AskToSaveChanges(QWidget* parent) override;
    std::optional<QString> SavePictureName(QWidget* parent) override;
    std::optional<QString> SaveTableName(QWidget* parent) override;
    std::optional<QString> SaveReportName(QWidget* parent) override;
    std::optional<QString> ExportDrawingName(QWidget* parent) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void SetUpPrinter(QWidget* parent, QPrinter& printer) override;

  private:
    // A full file name, selected again when the picture dialog next opens.
    QString m_lastPictureName;
    // This and the next two are absolute folder paths, one for each kind of file. Each is empty
    // until a dialog of its kind is accepted, and an empty one leaves the starting folder to Qt.
    QString m_lastDrawingFolder;
    QString m_lastTableFolder;
    QString m_lastReportFolder;
};

}  // namespace tandem
