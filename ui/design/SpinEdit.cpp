/*
 * The text in the line edit is the field's only state: Value() parses it afresh at each call.
 * Setting, stepping and committing take one path: the present text goes through a rule from
 * FieldRules, and Apply writes the resulting text back. Typing and pasting change the text
 * directly, after the checks in NumberLineEdit. Either way textChanged first updates the colour
 * and tooltip, then is passed on as `changed`.
 */
#include "design/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QValidator>

#include "common/Beep.h"
#include "common/Words.h"
#include "design/StepButton.h"

namespace tandem {

namespace {

constexpr int kButtonWidth = 15;
constexpr QRgb kNotIntegerColor = 0xC00000;

// Typing and pasting may not make the text longer than MaxLength; a text
// that is already longer (set by the program) may still shrink.
class LengthValidator final : public QValidator {
  public:
    // The cast serves only to make the edit the validator's QObject parent, which deletes it; the
    // validator itself just reads the edit.
    LengthValidator(const QLineEdit* edit, int maxLength)
        : QValidator(const_cast<QLineEdit*>(edit)), m_edit(edit), m_maxLength(maxLength) {}

    State validate(QString& text, int&) const override {
        return text.size() <= m_maxLength || text.size() <= m_edit->text().size() ? Acceptable
                                                                                  : Invalid;
    }

  private:
    const QLineEdit* m_edit;
    int m_maxLength;
};

// The edit inside a SpinEdit. It filters keys before QLineEdit sees them, and turns arrow keys and
// loss of focus into the owner's Step and Commit.
class NumberLineEdit final : public QLineEdit {
  public:
    NumberLineEdit(SpinEdit* field, int maxLength)
        : QLineEdit(field), m_field(field), m_maxLength(maxLength) {
        setValidator(new LengthValidator(this, maxLength));
    }

    // Inserts as much of the clipboard's text as fits, unfiltered.
    void PasteTruncated() {
        // insert() below counts as an edit by the program, which read-only does not stop, so the
        // check is made here.
        if (isReadOnly()) return;
        const QString clip = QApplication::clipboard()->text();
        // Selected characters count as free, since insert() replaces them: with a limit of 5 and
        // "12345" with "345" selected, the room is 5 - (5 - 3) = 3. A text already over the limit
        // would give a negative room, hence the 0.
        const qsizetype room =
            std::max<qsizetype>(0, m_maxLength - (text().size() - selectedText().size()));
        // Tested before the room, so an empty clipboard stays silent even in a full field.
        if (clip.isEmpty()) return;
        if (room == 0) {
            Beep();
            return;
        }
        insert(clip.left(room));
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Up:
                m_field->Step(true);
                return;
            case Qt::Key_Down:
                m_field->Step(false);
                return;
            // Returning without the base call leaves the event accepted, so Enter does not go on
            // to a parent, such as a dialog with a default button. Nor does it commit the text.
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Beep();
                return;
            default:
                break;
        }
        // Must come before the character filter, and replaces QLineEdit's own paste so that a long
        // clipboard is cut to the room left.
        if (event->matches(QKeySequence::Paste)) {
            PasteTruncated();
            return;
        }
        const QString typed = event->text();
        // Backspace and the like carry no printable text, and Ctrl or Meta combinations are
        // shortcuts; both skip the filter and go to QLineEdit.
        const bool printable = !typed.isEmpty() && typed.front().isPrint() &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (printable) {
            if (!Accepted(typed)) {
                Beep();
                return;
            }
            // The length once the key has replaced the selection. With a limit of 3, a fourth
            // digit after "123" is refused, but in a five-character text set by the program,
            // typing over two selected characters gives 4 and passes, as the text shrinks.
            const qsizetype after = text().size() - selectedText().size() + typed.size();
            if (after > m_maxLength && after > text().size()) {
                Beep();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // A mouse click keeps the caret where it was put; Tab or a step button selects everything,
        // so the next digit replaces the old number.
        if (event->reason() != Qt::MouseFocusReason) selectAll();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // Only a move to another control of the window commits; switching to
        // another window or opening a menu does not.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_field->Commit();
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")) {
                // The action's own connections go first; otherwise one choice would paste twice,
                // the first time uncut.
                disconnect(action, nullptr, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] { PasteTruncated(); });
            }
        }
        // popup() returns at once and a new menu is made each time, so the menu has to delete
        // itself on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

  private:
    // isDigit() also takes digits of other scripts, so the code limit keeps it to 0-9. Order is
    // not checked: "+-" can be typed, and ShowWhatItReads judges the whole text.
    static bool Accepted(const QString& typed) {
        const QString separator = QLocale().decimalPoint();
        for (const QChar c : typed) {
            if (!(c.isDigit() && c.unicode() < 128) && c != u'+' && c != u'-' &&
                !separator.contains(c)) {
                return false;
            }
        }
        return true;
    }

    SpinEdit* m_field;
    int m_maxLength;
};

}  // namespace

SpinEdit::SpinEdit(const FieldLimits& limits, int32_t value, QWidget* parent)
    : QWidget(parent),
      m_limits(limits),
      m_edit(new NumberLineEdit(this, limits.maxLength)),
      m_upButton(new StepButton(true, this)),
      m_downButton(new StepButton(false, this)) {
    setFocusProxy(m_edit);
    // Set before the connections, so the starting value announces no `changed`. It is written as
    // given, without the limits.
    m_edit->setText(QString::number(value));
    // Connected before `changed` is passed on: slots run in order of connection, so listeners find
    // the colour and tooltip already up to date.
    connect(m_edit, &QLineEdit::textChanged, this, [this] { ShowWhatItReads(); });
    connect(m_edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
    for (StepButton* button : {m_upButton, m_downButton}) {
        // Taking the focus on press makes another field that had it commit before this one steps.
        connect(button, &StepButton::pressed, this,
                [this] { m_edit->setFocus(Qt::OtherFocusReason); });
    }
    connect(m_upButton, &StepButton::stepped, this, [this] { Step(true); });
    connect(m_downButton, &StepButton::stepped, this, [this] { Step(false); });
    resize(65, 22);
}

void SpinEdit::resizeEvent(QResizeEvent*) {
    m_edit->setGeometry(0, 0, width(), height());
    m_edit->setTextMargins(0, 0, kButtonWidth, 0);
    // The lower button takes the odd pixel: height 22 gives 10 and 10, height 23 gives 10 and 11.
    // The text margin above keeps long numbers from running under the buttons.
    const int half = (height() - 2) / 2;
    m_upButton->setGeometry(width() - kButtonWidth - 1, 1, kButtonWidth, half);
    m_downButton->setGeometry(width() - kButtonWidth - 1, 1 + half, kButtonWidth,
                              height() - 2 - half);
}

QSize SpinEdit::sizeHint() const { return {65, 22}; }

QString SpinEdit::Text() const { return m_edit->text(); }

int32_t SpinEdit::Value() const { return ReadFieldValue(Text().toStdString(), m_limits); }

void SpinEdit::ShowWhatItReads() {
    // A text that is no integer reads as the field's minimum, which the
    // sheet then shows; the field says so rather than leave a silent trap.
    const bool integer = ParseIntegerText(Text().toStdString()).has_value();
    // The normal colour comes from the application's palette, because the edit's own may still
    // hold the red of the previous text.
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Text, integer ? QApplication::palette(m_edit).color(QPalette::Text)
                                             : QColor(kNotIntegerColor));
    m_edit->setPalette(palette);
    m_edit->setToolTip(integer ? QString()
                               : Words::tr("Не целое число: читается как %1").arg(Value()));
}

void SpinEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowWhatItReads();
}

// Without a change nothing is written, which keeps caret and selection and emits no `changed`. The
// focus is noted before setText, whose listeners run at once and could move it.
void SpinEdit::Apply(const FieldUpdate& update) {
    if (!update.changed) return;
    const bool hadFocus = m_edit->hasFocus();
    m_edit->setText(QString::fromStdString(update.text));
    if (hadFocus) m_edit->selectAll();
}

bool SpinEdit::SetValue(int64_t value) {
    const FieldUpdate update = SetFieldValue(Text().toStdString(), value, m_limits);
    Apply(update);
    return update.changed;
}

void SpinEdit::Step(bool up) { Apply(StepField(Text().toStdString(), up, m_limits)); }

void SpinEdit::Commit() { Apply(CommitField(Text().toStdString(), m_limits)); }

}  // namespace tandem
