#pragma once
// The real dialogs and message boxes of the window, on Qt's widgets.

#include "Dialogs.h"

namespace tandem {

class QtDialogs final : public Dialogs {
  public:
    bool ChooseFont(QWidget* parent, SheetFont& font,
                    const std::function<void(const SheetFont&)>& apply) override;
    void ShowError(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace tandem
