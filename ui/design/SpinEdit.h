#pragma once
// The integer input field: a one-line text with four limits and a pair of
// step buttons. Its text is what the user typed, read by the integer text
// rule without clamping; only setting, stepping and committing (when the
// focus moves to another control) bring it into range. Keys other than
// digits, signs and the locale's decimal separator are refused with a beep,
// and typing or pasting stops at MaxLength characters, though a value set by
// the program may be longer. A text that is no integer is shown in red, with
// a tooltip saying what it reads as.

#include <QWidget>
#include <cstdint>

#include "design/FieldRules.h"

class QLineEdit;

namespace tandem {

class StepButton;

class SpinEdit final : public QWidget {
    Q_OBJECT
  public:
    SpinEdit(const FieldLimits& limits, int32_t value, QWidget* parent);

    const FieldLimits& Limits() const { return m_limits; }
    QString Text() const;
    int32_t Value() const;
    // The setting rule: clamp, write in plain decimal; a change only when the
    // text really changes. Returns whether it changed.
    bool SetValue(int64_t value);
    void Step(bool up);
    void Commit();

    QSize sizeHint() const override;
    QLineEdit* Edit() const { return m_edit; }
    StepButton* UpButton() const { return m_upButton; }
    StepButton* DownButton() const { return m_downButton; }

  signals:
    void changed();  // every change of the text, whatever made it

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;  // the language: the tooltip again

  private:
    void Apply(const FieldUpdate& update);
    void ShowWhatItReads();

    FieldLimits m_limits;
    QLineEdit* m_edit;
    StepButton* m_upButton;
    StepButton* m_downButton;
};

}  // namespace tandem
