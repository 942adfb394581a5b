/*
 * Runs the zone plan page from one table of input rows: the same table builds the controls, fills
 * them from the plan's inputs and reads them back. A user's edit goes from its control through the
 * guard into the inputs, then to a refresh, which asks for a plan and redraws the summary, the
 * table and the chart only if a new one was made. Controls and rows are matched by index, so both
 * must keep the same order. While the page is hidden a refresh does nothing, and showing the page
 * catches up. Copying and saving take the plan last made and compute nothing themselves.
 */
#include "results/PlanPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <variant>

#include "DrawCoverageChart.h"
#include "WholeFileReplace.h"
#include "common/Dialogs.h"
#include "common/Words.h"
#include "font/SheetFont.h"
#include "plan/PlanTable.h"
#include "plan/PlanTexts.h"
#include "reflector/ReflectorMemo.h"
#include "results/TypedNumber.h"
#include "results/WarningColor.h"
#include "text/FormatByPattern.h"

namespace tandem {

namespace {

// In logical pixels: the chart's label is fixed at this size and the drawing is laid out on it, so
// both have to use the same two constants. At a pixel ratio of 2 it covers 600 by 720 device
// pixels.
constexpr int kChartWidth = 300;
constexpr int kChartHeight = 360;

// What the page points at until its first refresh, so that the plan can be read, copied or saved
// at any time without a null check.
const ZonePlan kNoPlan{};

// How an input is shown and typed.
enum class Control {
    KindBox,    // the plan's kind, in words
    CountBox,   // a whole number from 1 up
    ChoiceBox,  // one of the whole numbers from 1 up
    CheckBox,
    NumberEdit,  // a real number
    DepthEdit,   // a real number, or nothing for the plate's own edge
    ListEdit,    // real numbers apart by semicolons or blanks
};

// The value of the plan's inputs that an input holds.
using Member = std::variant<PlanKind PlanInputs::*, int32_t PlanInputs::*, bool PlanInputs::*,
                            double PlanInputs::*, std::optional<double> PlanInputs::*,
                            std::vector<double> PlanInputs::*>;

// One input of the page. Its control decides which widget is built and which type the member must
// have; Fits checks the pair at compile time.
struct InputRow {
    // The widget's object name.
    const char* name;
    const char* caption;  // of the label before it
    const char* tip;
    Control control;
    Member member;
    // What the control shows in itself: a check box's text, an edit's hint
    // while it is empty (a number there is in no language).
    const char* inner;
    // Read for a count box and a choice box only; the other rows leave it 0.
    int32_t most;                     // a whole number's largest
    // None means that the input is never greyed, whatever the kind.
    std::optional<PlanKind> onlyFor;  // the one kind that reads it
};

// In tab order.
constexpr InputRow kInputs[] = {
    {"PlanKindBox", QT_TRANSLATE_NOOP("Words", "Вид плана"), nullptr, Control::KindBox,
     &PlanInputs::Kind, nullptr, 0, std::nullopt},
    {"PlanZonesEdit", QT_TRANSLATE_NOOP("Words", "Число зон"), nullptr, Control::CountBox,
     &PlanInputs::Zones, nullptr, kMostPlanZones, PlanKind::Equal},
    {"PlanOverlapEdit", QT_TRANSLATE_NOOP("Words", "Перекрытие (мм)"),
     QT_TRANSLATE_NOOP("Words", "Перекрытие соседних полос"), Control::NumberEdit,
     &PlanInputs::Overlap, nullptr, 0, PlanKind::Automatic},
    {"PlanSpacingsEdit", QT_TRANSLATE_NOOP("Words", "Шаги L (мм)"),
     QT_TRANSLATE_NOOP("Words", "Шаги L через точку с запятой или пробел"), Control::ListEdit,
     &PlanInputs::Spacings, "70; 45; 20", 0, PlanKind::Fixed},
    {"PlanFromEdit", QT_TRANSLATE_NOOP("Words", "Глубины от (мм)"),
     QT_TRANSLATE_NOOP("Words", "Верх диапазона глубин"), Control::DepthEdit, &PlanInputs::From,
     "0", 0, std::nullopt},
    {"PlanToEdit", QT_TRANSLATE_NOOP("Words", "Глубины до (мм)"),
     QT_TRANSLATE_NOOP("Words", "Низ диапазона глубин"), Control::DepthEdit, &PlanInputs::To,
     QT_TRANSLATE_NOOP("Words", "толщина"), 0, std::nullopt},
    {"PlanBouncesBox", QT_TRANSLATE_NOOP("Words", "Отражений от дна"),
     QT_TRANSLATE_NOOP("Words", "Отражений от дна на пути луча ПЭП2"), Control::ChoiceBox,
     &PlanInputs::Bounces, nullptr, 2, std::nullopt},
    {"PlanLevelEdit", QT_TRANSLATE_NOOP("Words", "Уровень (дБ)"),
     QT_TRANSLATE_NOOP("Words", "Уровень края полосы, эхо (туда и обратно)"), Control::NumberEdit,
     &PlanInputs::LevelDb, nullptr, 0, std::nullopt},
    {"PlanCapEdit", QT_TRANSLATE_NOOP("Words", "Полуширина валика (мм)"),
     QT_TRANSLATE_NOOP("Words", "Полуширина валика усиления шва рядом с корпусом"),
     Control::NumberEdit, &PlanInputs::CapHalfWidth, nullptr, 0, std::nullopt},
    {"PlanFlushBox", QT_TRANSLATE_NOOP("Words", "Проход над швом"),
     QT_TRANSLATE_NOOP("Words", "Преобразователь может проходить над плоскостью дефекта"),
     Control::CheckBox, &PlanInputs::Flush, QT_TRANSLATE_NOOP("Words", "ровная поверхность"), 0,
     std::nullopt},
    {"PlanBarrierEdit", QT_TRANSLATE_NOOP("Words", "Промежуток (мм)"),
     QT_TRANSLATE_NOOP("Words", "Промежуток между следами лучей на поверхности"),
     Control::NumberEdit, &PlanInputs::Barrier, nullptr, 0, std::nullopt},
    {"PlanTiltEdit", QT_TRANSLATE_NOOP("Words", "Наклон отражателя (°)"),
     QT_TRANSLATE_NOOP("Words", "Наклон отражателя от вертикали; больше 0: низ дальше от ПЭП"),
     Control::NumberEdit, &PlanInputs::TiltDeg, nullptr, 0, std::nullopt},
};

// Whether a row's control can show the value it names.
constexpr bool Fits(const InputRow& row) {
    // The same switch guards the casts elsewhere: a control whose member had another type would
    // make std::get throw when the page is filled. The limit has to be at least 1 because counts
    // and choices start there, and a check box needs its inner text because BuildInputs sets it
    // without a null check.
    switch (row.control) {
        case Control::KindBox:
            return std::holds_alternative<PlanKind PlanInputs::*>(row.member);
        case Control::CountBox:
        case Control::ChoiceBox:
            return std::holds_alternative<int32_t PlanInputs::*>(row.member) && row.most >= 1;
        case Control::CheckBox:
            return std::holds_alternative<bool PlanInputs::*>(row.member) && row.inner != nullptr;
        case Control::NumberEdit:
            return std::holds_alternative<double PlanInputs::*>(row.member);
        case Control::DepthEdit:
            return std::holds_alternative<std::optional<double> PlanInputs::*>(row.member);
        case Control::ListEdit:
            return std::holds_alternative<std::vector<double> PlanInputs::*>(row.member);
    }
    // Reached by a control with no case above, so a new enumerator used in the table fails the
    // assertion below until it is handled here.
    return false;
}
// Checked when compiled, so a wrong row never reaches a running page.
static_assert(std::all_of(std::begin(kInputs), std::end(kInputs), Fits));

// The value in `inputs` that the row names. The caller picks the type to suit the row's control;
// another type would throw, which the assertion above rules out for the pairs it accepts.
template <typename Value>
Value& MemberOf(PlanInputs& inputs, const InputRow& row) {
    return inputs.*std::get<Value PlanInputs::*>(row.member);
}

// The same for inputs that are only shown.
template <typename Value>
const Value& MemberOf(const PlanInputs& inputs, const InputRow& row) {
    return inputs.*std::get<Value PlanInputs::*>(row.member);
}

// The shortest text that reads back as the same number, with `separator`.
QString ExactText(double value, const std::string& separator) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. std::to_chars
    // ignores the locale and writes a point, which is then replaced: 0.1 gives "0.1", and "0,1"
    // with a comma as separator. Every digit counts here, because a change in one field reads all
    // the others back from their text too.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    return text.replace('.', QString::fromStdString(separator));
}

// A field that holds no number says so in red and in its tooltip, in place
// of its own.
void MarkUnreadable(QLineEdit* edit, const InputRow& row, bool unreadable) {
    // An empty style sheet gives the field its usual colour back. Clearing the mark also restores
    // the row's tooltip, so each row shown in a line edit needs a tip of its own, as those in the
    // table have.
    edit->setStyleSheet(unreadable ? QString("color: %1").arg(kWarningColor) : QString());
    SetToolTip(edit, unreadable ? QT_TRANSLATE_NOOP("Words",
                                                    "Не число: план считается по прежнему значению")
                                : row.tip);
}

// Sets a cell's text only when it changes, keeping the reader's selection.
void SetCell(QTableWidget* table, int row, int column, const QString& text, bool warning) {
    // An item exists only once a cell has been filled, so it is made at the first use and kept for
    // later plans. Its flags leave out editing.
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column, item);
    }
    if (item->text() != text) item->setText(text);
    // A default brush stands for the view's own text colour. A new item already has it, so an
    // ordinary cell is not touched needlessly, while one that was red before is set back.
    const QBrush brush = warning ? QBrush(QColor(kWarningColor)) : QBrush();
    if (item->foreground() != brush) item->setForeground(brush);
}

// Shows the value `row` names, as it reads back exactly.
void ShowInput(const InputRow& row, QWidget* control, const PlanInputs& inputs,
               const std::string& separator) {
    const auto exact = [&](double value) { return ExactText(value, separator); };
    // The casts hold because BuildInputs made each widget by this same switch on the row's
    // control. Boxes return from their case; line edits break out of it to reach the shared last
    // step.
    switch (row.control) {
        case Control::KindBox: {
            auto* box = static_cast<QComboBox*>(control);
            // Found by the item's data, not by its position, so the order of the list need not
            // follow the enum's values.
            box->setCurrentIndex(box->findData(static_cast<int>(MemberOf<PlanKind>(inputs, row))));
            return;
        }
        case Control::CountBox:
            static_cast<QSpinBox*>(control)->setValue(MemberOf<int32_t>(inputs, row));
            return;
        case Control::ChoiceBox: {
            auto* box = static_cast<QComboBox*>(control);
            box->setCurrentIndex(box->findData(MemberOf<int32_t>(inputs, row)));
            return;
        }
        case Control::CheckBox:
            static_cast<QCheckBox*>(control)->setChecked(MemberOf<bool>(inputs, row));
            return;
        case Control::NumberEdit:
            static_cast<QLineEdit*>(control)->setText(exact(MemberOf<double>(inputs, row)));
            break;
        case Control::DepthEdit: {
            const auto& depth = MemberOf<std::optional<double>>(inputs, row);
            // No depth is shown as an empty field, where the placeholder tells which edge is
            // meant. ReadInput turns the empty field back into no depth.
            static_cast<QLineEdit*>(control)->setText(depth ? exact(*depth) : QString());
            break;
        }
        case Control::ListEdit: {
            QStringList items;
            for (const double item : MemberOf<std::vector<double>>(inputs, row))
                items << exact(item);
            // Joined with a semicolon, which ReadInput splits at under either separator: 70, 45
            // and 20 become "70; 45; 20".
            static_cast<QLineEdit*>(control)->setText(items.join("; "));
            break;
        }
    }
    // Only line edits get here, which the cast relies on. The text just written came from a stored
    // value, so a mark left from earlier typing no longer applies.
    MarkUnreadable(static_cast<QLineEdit*>(control), row, false);
}

// Reads the value `row` names as typed; an edit that holds no number keeps
// the value it had and says so.
void ReadInput(const InputRow& row, QWidget* control, PlanInputs& inputs,
               const std::string& separator) {
    // Boxes always give a value, so only the line edits can be marked unreadable.
    switch (row.control) {
        case Control::KindBox:
            MemberOf<PlanKind>(inputs, row) =
                static_cast<PlanKind>(static_cast<QComboBox*>(control)->currentData().toInt());
            return;
        case Control::CountBox:
            MemberOf<int32_t>(inputs, row) = static_cast<QSpinBox*>(control)->value();
            return;
        case Control::ChoiceBox:
            MemberOf<int32_t>(inputs, row) =
                static_cast<QComboBox*>(control)->currentData().toInt();
            return;
        case Control::CheckBox:
            MemberOf<bool>(inputs, row) = static_cast<QCheckBox*>(control)->isChecked();
            return;
        case Control::NumberEdit: {
            auto* edit = static_cast<QLineEdit*>(control);
            const auto number = TypedNumber(edit->text());
            // When the text is no number the old value stays, so the plan goes on with it while
            // the user is still typing.
            if (number) MemberOf<double>(inputs, row) = *number;
            MarkUnreadable(edit, row, !number);
            return;
        }
        case Control::DepthEdit: {
            // An empty depth is the plate's own edge.
            auto* edit = static_cast<QLineEdit*>(control);
            auto& depth = MemberOf<std::optional<double>>(inputs, row);
            // Blanks alone count as empty too. This has to come before the parsing, since an empty
            // depth is a valid input and must not be marked in red.
            if (edit->text().trimmed().isEmpty()) {
                depth.reset();
                MarkUnreadable(edit, row, false);
                return;
            }
            const auto number = TypedNumber(edit->text());
            if (number) depth = *number;
            MarkUnreadable(edit, row, !number);
            return;
        }
        case Control::ListEdit: {
            // Items apart by semicolons or blanks; by commas too where the
            // decimal separator is a point.
            auto* edit = static_cast<QLineEdit*>(control);
            // With a comma as decimal separator "70,5; 45" splits into "70,5" and "45"; splitting
            // at commas would break the first number in two. With a point, "70,45" is two items,
            // 70 and 45.
            const QString pattern = separator == "," ? "[;\\s]+" : "[;,\\s]+";
            // Skipping empty parts lets a trailing semicolon or doubled blanks pass. An empty
            // field gives no items at all and so a readable, empty list.
            const QStringList items =
                edit->text().split(QRegularExpression(pattern), Qt::SkipEmptyParts);
            std::vector<double> values;
            bool readable = true;
            for (const QString& item : items) {
                const auto number = TypedNumber(item);
                readable = readable && number.has_value();
                if (number) values.push_back(*number);
            }
            // All or nothing: one unreadable item keeps the whole old list, so "70; x; 20" does
            // not become a plan with two spacings.
            if (readable) MemberOf<std::vector<double>>(inputs, row) = std::move(values);
            MarkUnreadable(edit, row, !readable);
            return;
        }
    }
}

}  // namespace

PlanPage::PlanPage(DesignSource& source, Dialogs& dialogs, Guard guard, QWidget* parent)
    : QWidget(parent),
      m_source(source),
      m_dialogs(dialogs),
      m_guard(std::move(guard)),
      m_plan(&kNoPlan) {
    // The order matters: SetLanguage and SetInputs work on the widgets that BuildInputs makes, and
    // the kind box has blank items until SetLanguage names them. Both end in a refresh, which does
    // nothing yet because the page is not visible, so the plan stays the empty one.
    setObjectName("PlanPage");
    BuildInputs();
    SetLanguage(m_language);
    SetInputs(m_inputs);
}

// Makes one control per row, in the table's order, then the chart's label, the summary, the zone
// table, the uncovered depths and the buttons. The widgets belong to their Qt parents; the page
// keeps plain pointers to those it needs later.
void PlanPage::BuildInputs() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);

    auto* top = new QHBoxLayout;
    auto* form = new QFormLayout;
    // Shared by all the controls: whichever changes, every input is read again.
    const auto read = [this] { ReadInputs(); };
    for (const InputRow& row : kInputs) {
        QWidget* control = nullptr;
        switch (row.control) {
            case Control::KindBox: {
                auto* box = new QComboBox(content);
                // The text stays empty here, as it depends on the language; SetLanguage fills it
                // in from the kind kept as the item's data.
                for (const PlanKind kind : {PlanKind::Equal, PlanKind::Automatic, PlanKind::Fixed})
                    box->addItem(QString(), static_cast<int>(kind));
                // This signal comes from the user's choice only, not from setting the index in
                // code.
                connect(box, &QComboBox::activated, this, read);
                control = box;
                break;
            }
            case Control::CountBox: {
                auto* box = new QSpinBox(content);
                // Before the connection on purpose: a new spin box holds 0, so the range moves it
                // to 1 and sends valueChanged, which would read the inputs while the page is half
                // built.
                box->setRange(1, row.most);
                // Also sent when the value is set in code, as is the check box's toggled; this is
                // why SetInputs raises m_filling.
                connect(box, &QSpinBox::valueChanged, this, read);
                control = box;
                break;
            }
            case Control::ChoiceBox: {
                auto* box = new QComboBox(content);
                // The number is kept as the item's data too, which is what ShowInput looks up and
                // ReadInput reads. A limit of 2 gives the items 1 and 2.
                for (int32_t choice = 1; choice <= row.most; ++choice)
                    box->addItem(QString::number(choice), choice);
                connect(box, &QComboBox::activated, this, read);
                control = box;
                break;
            }
            case Control::CheckBox: {
                auto* box = new QCheckBox(content);
                SetText(box, row.inner);
                connect(box, &QCheckBox::toggled, this, read);
                control = box;
                break;
            }
            case Control::NumberEdit:
            case Control::DepthEdit:
            case Control::ListEdit: {
                auto* edit = new QLineEdit(content);
                if (row.inner != nullptr) SetPlaceholder(edit, row.inner);
                // Sent for typing only, not for setText, so filling a field does not read it back.
                connect(edit, &QLineEdit::textEdited, this, read);
                control = edit;
                break;
            }
        }
        control->setObjectName(row.name);
        if (row.tip != nullptr) SetToolTip(control, row.tip);
        form->addRow(NewLabel(row.caption, content), control);
        // Pushed in the order of kInputs: every later loop takes the control at an index to belong
        // to the row at that index.
        m_controls.push_back(control);
    }
    top->addLayout(form, 1);
    m_chart = new QLabel(content);
    m_chart->setObjectName("PlanChart");
    m_chart->setFixedSize(kChartWidth, kChartHeight);
    top->addWidget(m_chart, 0, Qt::AlignTop);
    layout->addLayout(top);

    m_summary = new QLabel(content);
    m_summary->setObjectName("PlanSummary");
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    // The columns are counted from the header of an empty plan's table, so the number follows
    // ZoneTableOf. SetLanguage labels them from the same header.
    m_table = new QTableWidget(
        0, static_cast<int>(ZoneTableOf({}, m_separator, m_language).header.size()), content);
    m_table->setObjectName("PlanTable");
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(160);
    layout->addWidget(m_table, 1);
    m_uncovered = new QLabel(content);
    m_uncovered->setObjectName("PlanUncovered");
    m_uncovered->setWordWrap(true);
    m_uncovered->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_uncovered);

    auto* buttons = new QHBoxLayout;
    m_copy = new QPushButton(content);
    SetText(m_copy, QT_TRANSLATE_NOOP("Words", "Копировать таблицу"));
    m_copy->setObjectName("CopyPlanTableButton");
    SetToolTip(m_copy,
               QT_TRANSLATE_NOOP("Words",
                                 "Таблица зон с разделителем-табуляцией, для электронной таблицы"));
    connect(m_copy, &QPushButton::clicked, this, [this] { CopyTable(); });
    m_saveCsv = new QPushButton(content);
    SetText(m_saveCsv, QT_TRANSLATE_NOOP("Words", "Сохранить CSV..."));
    m_saveCsv->setObjectName("SavePlanCsvButton");
    connect(m_saveCsv, &QPushButton::clicked, this, [this] { SaveCsv(); });
    buttons->addWidget(m_copy);
    buttons->addWidget(m_saveCsv);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

QString PlanPage::Number(double value) const {
    // For the summary's figures only. The input fields use ExactText instead, since their text is
    // read back.
    return QString::fromStdString(FormatByPattern("#0.###", value, m_separator, m_language));
}

void PlanPage::SetDecimalSeparator(const std::string& separator) {
    m_separator = separator;
    // Filling the fields again writes their numbers with the new separator. Otherwise the next
    // change would read the old texts under the new one, and a list could split in other places.
    // Text that held no number is replaced by the value kept for it.
    SetInputs(m_inputs);
}

void PlanPage::SetLanguage(Language language) {
    m_language = language;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (kInputs[i].control != Control::KindBox) continue;
        auto* box = static_cast<QComboBox*>(m_controls[i]);
        for (int item = 0; item < box->count(); ++item) {
            // The text is a view with no promise of a terminating zero, so its length is passed
            // along.
            const std::string_view text =
                PlanKindText(static_cast<PlanKind>(box->itemData(item).toInt()), language);
            box->setItemText(item, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        }
    }
    QStringList columns;
    for (const std::string& caption : ZoneTableOf({}, m_separator, language).header)
        columns << QString::fromStdString(caption);
    m_table->setHorizontalHeaderLabels(columns);
    // The language is part of the plan's key, so a visible page works out its plan and texts
    // again.
    Refresh();
}

void PlanPage::SetInputs(const PlanInputs& inputs) {
    m_inputs = inputs;
    // Setting the spin box or the check box sends its signal at once. Without this flag ReadInputs
    // would run in the middle of the filling and overwrite new inputs with what the controls not
    // yet filled still show.
    m_filling = true;
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        ShowInput(kInputs[i], m_controls[i], m_inputs, m_separator);
    m_filling = false;
    // After the filling, as it depends on the kind just set.
    ShowInputsEnabled();
    Refresh();
}

void PlanPage::ReadInputs() {
    if (m_filling) return;
    m_guard([this] {
        // Greyed controls are read as well, so their values are kept when the kind changes and are
        // there again when it changes back.
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            ReadInput(kInputs[i], m_controls[i], m_inputs, m_separator);
        ShowInputsEnabled();
        Refresh();
    });
}

// Each kind reads only some of the inputs; the others wait, greyed.
void PlanPage::ShowInputsEnabled() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // For the kind Equal the number of zones is enabled while the overlap and the spacings are
        // greyed. Rows for every kind are left alone.
        if (kInputs[i].onlyFor) m_controls[i]->setEnabled(m_inputs.Kind == *kInputs[i].onlyFor);
    }
}

void PlanPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Changes made while the page was hidden were not worked out; Qt already counts the widget as
    // visible here, so this refresh goes through.
    Refresh();
}

void PlanPage::Refresh() {
    // Spares the work for a page nobody sees; showEvent makes up for it.
    if (!isVisible()) return;
    const DesignParameters design = m_source.ReadDesign();
    bool made = false;
    // The key holds what the plan, its texts and its chart depend on, the pixel ratio included,
    // since the chart is drawn at the device's resolution. The function sets `made` when it runs,
    // which tells a new plan from the kept one. The plan belongs to m_kept, and the pointer is
    // taken anew at each refresh.
    m_plan = &m_kept.For(
        {ResultFields(design), m_inputs, m_separator, m_language, devicePixelRatioF()}, [&] {
            made = true;
            return ComputeZonePlan(design, m_inputs);
        });
    // With the same key the table and the chart already show this plan.
    if (!made) return;
    // Set before the two calls below, which both read it: the explanation when there is no band,
    // and the chart.
    m_thickness = design.DHeight;
    ShowPlan();
    DrawChart();
}

void PlanPage::ShowPlan() {
    const ZonePlan& plan = *m_plan;
    // A refused plan has no zones to list, so the rows and the uncovered depths of the plan before
    // it are cleared and only the reason stays. Refresh still draws the chart afterwards.
    if (plan.Refusal) {
        // The text is escaped because the label reads it as HTML. Both arguments go in with one
        // call, so a percent sign with a digit in the reason is not taken for a place to fill.
        m_summary->setText(
            QString("<span style='color:%1'><b>%2</b></span>")
                .arg(kWarningColor, QString::fromStdString(RefusalText(*plan.Refusal, m_language))
                                        .toHtmlEscaped()));
        m_table->setRowCount(0);
        m_uncovered->clear();
        return;
    }
    QString summary = Words::tr("Глубины %1…%2 мм; мёртвая зона сверху %3 мм; наименьший шаг %4 мм")
                          .arg(Number(plan.From), Number(plan.To), Number(plan.TopDeadZone),
                               Number(plan.MinSpacing));
    // Added below the figures rather than in their place: the depths and the smallest spacing are
    // still shown, and the table is filled as usual.
    if (!AnyBand(plan)) {
        summary += QString("<br><span style='color:%1'><b>%2</b></span>")
                       .arg(kWarningColor,
                            QString::fromStdString(
                                NoBandExplanation(plan, m_thickness, m_separator, m_language))
                                .toHtmlEscaped());
    }
    m_summary->setText(summary);

    const ZoneTable table = ZoneTableOf(plan, m_separator, m_language);
    // Rows that remain keep their items, so SetCell can compare with the old text; surplus rows
    // are dropped with theirs.
    m_table->setRowCount(static_cast<int>(table.rows.size()));
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
        const auto& cells = table.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            // The last column is the one shown in red: with 6 cells that is column 5, as 5 + 1 ==
            // 6.
            SetCell(m_table, row, column,
                    QString::fromStdString(cells[static_cast<std::size_t>(column)]),
                    column + 1 == static_cast<int>(cells.size()));
        }
    }
    // After all the cells are set, since the widths come from their contents.
    m_table->resizeColumnsToContents();
    m_uncovered->setText(
        QString::fromStdString(tandem::UncoveredText(plan, m_separator, m_language)));
}

void PlanPage::DrawChart() {
    // Laid out on the logical pixels and drawn at the device's, as the
    // sheet is.
    m_chartImage.Draw(kChartWidth, kChartHeight, devicePixelRatioF(), SheetFont(),
                      [this](Surface& surface) {
                          DrawCoverageChart(surface, {0, 0, kChartWidth, kChartHeight}, *m_plan,
                                            m_thickness, m_separator, m_language);
                      });
    // The label holds a pixmap of its own, so it has to be set again after each drawing.
    m_chart->setPixmap(QPixmap::fromImage(m_chartImage.Image()));
}

void PlanPage::CopyTable() {
    m_guard([this] {
        // Tabs part the cells, so pasting into a spreadsheet fills its columns. The plan is the
        // one last shown, or the empty one if the page never was.
        QApplication::clipboard()->setText(QString::fromStdString(PlanTableText(*m_plan, '\t')));
    });
}

void PlanPage::SaveCsv() {
    m_guard([this] {
        const auto name = m_dialogs.SaveTableName(this);
        // Without a name nothing is written. The text is made only after the dialog has closed,
        // from the plan current then.
        if (name) WriteWholeFile(name->toStdString(), PlanTableText(*m_plan, ','));
    });
}

}  // namespace tandem
