#pragma once
// Dialogs answered by the test: each call runs the script the test set.

#include <QStringList>
#include <functional>

#include "Dialogs.h"

namespace tandem {

class FakeDialogs final : public Dialogs {
  public:
    // The font dialog: the script gets the dialog's font (to change) and the
    // Apply callback, and returns OK (true) or Cancel (false).
    std::function<bool(SheetFont&, const std::function<void(const SheetFont&)>&)> fontScript;
    QStringList errors;  // "title|text" of every error box shown

    bool ChooseFont(QWidget*, SheetFont& font,
                    const std::function<void(const SheetFont&)>& apply) override {
        return fontScript ? fontScript(font, apply) : false;
    }
    void ShowError(QWidget*, const QString& title, const QString& text) override {
        errors << title + "|" + text;
    }
};

}  // namespace tandem
