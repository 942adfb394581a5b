/*
 * Builds the parameter controls of two panels from constant tables and reads them back as design
 * or project values. The constructor makes the group boxes first, then walks the control rows
 * once, creating each widget in its box or in the bottom panel and storing the spin edits by
 * NumericField. The widgets themselves hold the values: ReadDesign and CollectProject ask them at
 * each call, and SetFrequency writes into one. Row order matters, as it sets the tab order and
 * ties labels to the field after them.
 */
#include "design/DesignPanels.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "common/Words.h"
#include "design/SpinEdit.h"

namespace tandem {

namespace {

// The layout places every label and field from the box's top as a titled
// frame whose top edge runs through the middle of its title's line; the
// style's own frame starts below the title, through the first row.
constexpr const char* kBoxStyle =
    // A style sheet without a font would give the box and its fields the
    // application's; they keep the window's.
    "QGroupBox, QGroupBox * { font-family: 'MS Sans Serif'; font-size: 11px; }"
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 7px; padding: 0 2px; background-color: palette(window); }";

// Where a control stands: one of the top panel's boxes, or the bottom panel.
enum class Place { Product, Probe, Second, First, Housing, Bottom };

// One group box of the top panel. The boxes stand edge to edge, so a new width moves those to its
// right: the first starts at 1 and is 208 wide, the second starts at 209, the third at 209 + 208 =
// 417.
struct BoxRow {
    Place place;
    const char* name;
    const char* caption;
    int left;
    int width;
};

// In the order they are made, left to right.
constexpr BoxRow kBoxes[] = {
    {Place::Product, "GroupBox1", QT_TRANSLATE_NOOP("Words", "Параметры изделия"), 1, 208},
    {Place::Probe, "GroupBox", QT_TRANSLATE_NOOP("Words", "Параметры ПЭП"), 209, 208},
    {Place::Second, "GroupBox2", QT_TRANSLATE_NOOP("Words", "ПЭП 2"), 417, 192},
    {Place::First, "GroupBox3", QT_TRANSLATE_NOOP("Words", "ПЭП 1"), 609, 192},
    {Place::Housing, "GroupBox4", QT_TRANSLATE_NOOP("Words", "КОРПУС"), 801, 168},
};

enum class Kind { Label, CenteredLabel, Field, CheckBox, NameEdit, FontButton };

// One control, with its position counted from the corner of its box or of the bottom panel. Which
// members count depends on `kind`: a field takes its object name and limits from FieldInfo, so its
// `name` is left empty, while the other kinds ignore `field`.
struct ControlRow {
    Place place;
    Kind kind;
    const char* name;  // a field's is its NumericField's control name
    // A label's caption; for a field or the designation, the name a screen
    // reader gives it when no label stands before it.
    const char* text;
    // Also the index under which the constructor stores the spin edit.
    NumericField field;
    int x;
    int y;
    // Used as zero by plain labels alone; the other kinds take the whole rectangle as given.
    int width;  // 0: a label's own size
    int height;
};

// A real field's value serves as the filler, so `field` may be read in rows of Kind::Field only; a
// test against kNone would also hit the true CT row.
constexpr NumericField kNone = NumericField::CT;  // rows without a field

// The focusable controls are made in their tab order: the window's focus
// chain follows creation.
constexpr ControlRow kControls[] = {
    {Place::Probe, Kind::Label, "Label1", QT_TRANSLATE_NOOP("Words", "Скорость звука (м/c)"), kNone,
     16, 16, 0, 0},
    {Place::Probe, Kind::Label, "Label7", QT_TRANSLATE_NOOP("Words", "в волноводе"), kNone, 16, 32,
     0, 0},
    {Place::Probe, Kind::Field, "", "", NumericField::UnitSpeed, 136, 16, 65, 22},
    {Place::Probe, Kind::Label, "Label10", QT_TRANSLATE_NOOP("Words", "Расстояние между"), kNone, 8,
     80, 0, 0},
    {Place::Probe, Kind::Label, "Label11", QT_TRANSLATE_NOOP("Words", "ПЭП (мм)"), kNone, 8, 96, 0,
     0},
    {Place::Probe, Kind::Field, "", "", NumericField::L, 136, 80, 65, 22},
    {Place::Probe, Kind::Label, "Label12", QT_TRANSLATE_NOOP("Words", "Частота (КГц)"), kNone, 16,
     56, 0, 0},
    {Place::Probe, Kind::Field, "", "", NumericField::F, 136, 50, 65, 22},

    {Place::Product, Kind::Label, "Label3", QT_TRANSLATE_NOOP("Words", "Скорость звука (м/c)"),
     kNone, 8, 24, 0, 0},
    {Place::Product, Kind::Field, "", "", NumericField::CT, 128, 16, 65, 22},
    {Place::Product, Kind::Label, "Label4", QT_TRANSLATE_NOOP("Words", "Толщина (мм)"), kNone, 16,
     56, 0, 0},
    {Place::Product, Kind::Field, "", "", NumericField::DHeight, 128, 48, 65, 22},
    {Place::Product, Kind::Field, "", QT_TRANSLATE_NOOP("Words", "Наплавка (мм)"), NumericField::Q,
     128, 80, 65, 22},
    {Place::Product, Kind::CheckBox, "QCheckBox", QT_TRANSLATE_NOOP("Words", "Наплавка"), kNone, 16,
     80, 97, 17},

    {Place::Second, Kind::Label, "Label9", QT_TRANSLATE_NOOP("Words", "Угол призмы (град)"), kNone,
     5, 16, 0, 0},
    {Place::Second, Kind::Field, "", "", NumericField::Angle2, 120, 16, 65, 22},
    {Place::Second, Kind::Label, "Label2", QT_TRANSLATE_NOOP("Words", "Размер ПЭП (мм)"), kNone, 7,
     48, 0, 0},
    {Place::Second, Kind::Field, "", "", NumericField::PEPSize2, 120, 48, 65, 22},
    {Place::Second, Kind::Label, "Label8", QT_TRANSLATE_NOOP("Words", "Длина волновода"), kNone, 7,
     80, 0, 0},
    {Place::Second, Kind::Label, "Label17", QT_TRANSLATE_NOOP("Words", "по оси (мм)"), kNone, 7, 96,
     0, 0},
    {Place::Second, Kind::Field, "", "", NumericField::PEPHeit2, 120, 80, 65, 22},

    {Place::First, Kind::Label, "Label13", QT_TRANSLATE_NOOP("Words", "Угол призмы (град)"), kNone,
     5, 16, 0, 0},
    {Place::First, Kind::Field, "", "", NumericField::Angle1, 120, 16, 65, 22},
    {Place::First, Kind::Label, "Label14", QT_TRANSLATE_NOOP("Words", "Размер ПЭП (мм)"), kNone, 7,
     48, 0, 0},
    {Place::First, Kind::Field, "", "", NumericField::PEPSize1, 120, 48, 65, 22},
    {Place::First, Kind::Label, "Label15", QT_TRANSLATE_NOOP("Words", "Длина влоновода"), kNone, 7,
     80, 0, 0},
    {Place::First, Kind::Label, "Label19", QT_TRANSLATE_NOOP("Words", "по оси (мм)"), kNone, 7, 96,
     0, 0},
    {Place::First, Kind::Field, "", "", NumericField::PEPHeit1, 120, 80, 65, 22},

    {Place::Housing, Kind::Label, "Label16", QT_TRANSLATE_NOOP("Words", "Ширина (мм)"), kNone, 16,
     16, 0, 0},
    {Place::Housing, Kind::Field, "", "", NumericField::HousingWidth, 88, 16, 65, 22},
    {Place::Housing, Kind::Label, "Label18", QT_TRANSLATE_NOOP("Words", "Сдвиг (мм)"), kNone, 16,
     88, 0, 0},
    {Place::Housing, Kind::Field, "", "", NumericField::HousingShift, 88, 80, 65, 22},
    {Place::Housing, Kind::Label, "Label20", QT_TRANSLATE_NOOP("Words", "Высота (мм)"), kNone, 16,
     56, 0, 0},
    {Place::Housing, Kind::Field, "", "", NumericField::HousingHeight, 88, 50, 65, 22},

    {Place::Bottom, Kind::CenteredLabel, "Label5", QT_TRANSLATE_NOOP("Words", "Сетка (мм)"), kNone,
     8, 4, 55, 13},
    {Place::Bottom, Kind::Field, "", "", NumericField::Net, 72, 3, 57, 22},
    {Place::Bottom, Kind::Label, "Label6", QT_TRANSLATE_NOOP("Words", "Ширина (мм)"), kNone, 160, 8,
     0, 0},
    {Place::Bottom, Kind::Field, "", "", NumericField::Scale, 232, 3, 57, 22},
    {Place::Bottom, Kind::NameEdit, "NameEdit", QT_TRANSLATE_NOOP("Words", "Обозначение"), kNone,
     312, 4, 321, 21},
    {Place::Bottom, Kind::FontButton, "FontSpeedButton", "", kNone, 664, 4, 23, 22},
};

// Two black letters A under a red arc, on a transparent background.
QIcon FontButtonIcon() {
    QPixmap pixmap(16, 16);
    // A new pixmap's content is undefined, so it has to be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::red, 1.5));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this arc
    // starts at 20 degrees and spans 140, ending at 160, which leaves the top of the ellipse.
    painter.drawArc(QRectF(2, 1, 12, 8), 20 * 16, 140 * 16);
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The two letters' rectangles cover columns 0 to 8 and 7 to 15, overlapping by two so that
    // both fit into 16 pixels.
    painter.drawText(QRect(0, 5, 9, 11), Qt::AlignCenter, "A");
    painter.drawText(QRect(7, 5, 9, 11), Qt::AlignCenter, "A");
    // Painting has to be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

// Each widget gets a parent in `top` or `bottom`, and this object is a child of `top`, so Qt's
// ownership deletes them all; the member pointers own nothing. Both panels must outlive any use of
// the readers below.
DesignPanels::DesignPanels(QWidget* top, QWidget* bottom) : QObject(top) {
    // Indexed by Place, so the size of both arrays has to match the number of places.
    std::array<QWidget*, 6> parents{};
    std::array<const char*, 6> boxCaptions{};
    // The bottom panel has no box, so its caption stays null and its controls' accessible names
    // carry no title.
    parents[static_cast<std::size_t>(Place::Bottom)] = bottom;
    for (const BoxRow& row : kBoxes) {
        auto* box = new QGroupBox(top);
        SetTitle(box, row.caption);
        box->setObjectName(row.name);
        box->setStyleSheet(kBoxStyle);
        box->setGeometry(row.left, 1, row.width, 111);
        // All boxes must be entered here before the control rows are walked, since those look up
        // their parent by place.
        parents[static_cast<std::size_t>(row.place)] = box;
        boxCaptions[static_cast<std::size_t>(row.place)] = row.caption;
    }
    // The labels since the last field name the next one: they become its
    // buddies, and their texts its name for screen readers, after its box's
    // title (the transducers' boxes, the housing and the bottom panel hold
    // labels alike).
    QList<std::pair<QLabel*, const char*>> labels;
    // Names one field for screen readers and uses up the waiting labels. For the field L, the
    // labels "Расстояние между" and "ПЭП (мм)" in the box "Параметры ПЭП" give "Параметры ПЭП:
    // Расстояние между ПЭП (мм)".
    const auto nameFor = [&](const QList<QWidget*>& controls, const ControlRow& row) {
        QList<const char*> words;
        for (const auto& [label, text] : labels) {
            // A label can have one buddy, so it gets the outer control, the first in the list.
            label->setBuddy(controls.front());
            words << text;
        }
        // No label stands before this control, as with the field Q, whose visible caption is a
        // check box made after it; the row's own text is used.
        if (labels.isEmpty()) words << row.text;
        // Without this the next field would take over these labels and their words too.
        labels.clear();
        for (QWidget* control : controls) {
            SetAccessibleName(control, boxCaptions[static_cast<std::size_t>(row.place)], words);
        }
    };
    for (const ControlRow& row : kControls) {
        QWidget* parent = parents[static_cast<std::size_t>(row.place)];
        const QRect place(row.x, row.y, row.width, row.height);
        switch (row.kind) {
            case Kind::Label:
            case Kind::CenteredLabel: {
                QLabel* label = NewLabel(row.text, parent);
                label->setObjectName(row.name);
                label->move(row.x, row.y);
                if (row.kind == Kind::CenteredLabel) {
                    label->setAlignment(Qt::AlignCenter);
                    // Centring needs a fixed rectangle to centre in, so this label takes its size
                    // from the row and does not follow its text.
                    label->setGeometry(place);
                } else {
                    // Called after the label has its text and position; it changes the size and
                    // leaves the corner in place.
                    KeepOwnSize(label);
                }
                // Waits for the next field or name row. A label placed after its field in the
                // table would therefore name the wrong control.
                labels << std::pair{label, row.text};
                break;
            }
            case Kind::Field: {
                const NumericFieldInfo& info = FieldInfo(row.field);
                auto* edit = new SpinEdit(info.limits, info.defaultValue, parent);
                // The length is passed along, so the name need not end in a null character.
                edit->setObjectName(QString::fromUtf8(info.control.data(), info.control.size()));
                edit->setGeometry(place);
                // The spin edit and the editor inside it get the same name, so a screen reader
                // says it whichever of the two it reports.
                nameFor({edit, edit->Edit()}, row);
                m_fields[static_cast<std::size_t>(row.field)] = edit;
                // Connected once the default value is in place, so building the panels raises no
                // change from this field.
                connect(edit, &SpinEdit::changed, this, &DesignPanels::changed);
                break;
            }
            case Kind::CheckBox:
                m_naplavka = new QCheckBox(parent);
                // The check box shows its own text, so it needs neither a label nor a call of
                // nameFor.
                SetText(m_naplavka, row.text);
                m_naplavka->setObjectName(row.name);
                m_naplavka->setGeometry(place);
                connect(m_naplavka, &QCheckBox::toggled, this, &DesignPanels::changed);
                break;
            case Kind::NameEdit:
                // Starts with the default designation, set before the signal is connected below,
                // so it does not count as an edit.
                m_name = new QLineEdit(
                    QString::fromUtf8(kDefaultPEPName.data(), kDefaultPEPName.size()), parent);
                m_name->setObjectName(row.name);
                m_name->setGeometry(place);
                nameFor({m_name}, row);
                connect(m_name, &QLineEdit::textChanged, this, &DesignPanels::changed);
                break;
            case Kind::FontButton:
                m_fontButton = new QToolButton(parent);
                m_fontButton->setObjectName(row.name);
                // Keeps the button out of the tab order and leaves the focus in the field being
                // edited when it is clicked.
                m_fontButton->setFocusPolicy(Qt::NoFocus);
                m_fontButton->setAutoRaise(true);
                m_fontButton->setIcon(FontButtonIcon());
                m_fontButton->setIconSize(QSize(16, 16));
                m_fontButton->setGeometry(place);
                SetToolTip(m_fontButton, QT_TRANSLATE_NOOP("Words", "Шрифт схемы"));
                // The button shows an icon and no text, so the tooltip's words also serve as its
                // name; null stands for no box title.
                SetAccessibleName(m_fontButton, nullptr,
                                  {QT_TRANSLATE_NOOP("Words", "Шрифт схемы")});
                break;
        }
    }
}

SpinEdit* DesignPanels::Field(NumericField field) const {
    // The slot is filled from the control table, so every NumericField needs a row of Kind::Field
    // there; one without a row would give a null or unset pointer to the callers below, which use
    // it unchecked.
    return m_fields[static_cast<std::size_t>(field)];
}

DesignParameters DesignPanels::ReadDesign() {
    DesignParameters design;
    // Each field's info names the member of DesignParameters it belongs to, so a new numeric field
    // is copied without a change here. The check box and the name are not numeric and follow
    // separately.
    for (const auto& info : NumericFields()) design.*(info.member) = Field(info.field)->Value();
    design.Naplavka = m_naplavka->isChecked();
    design.PEPName = m_name->text().toStdString();
    return design;
}

// Writes into the control itself, as the panels hold no copy of the values; the readers then find
// the frequency there.
void DesignPanels::SetFrequency(int32_t value) { Field(NumericField::F)->SetValue(value); }

void DesignPanels::CollectProject(ProjectValues& values) const {
    values.pepName = m_name->text().toStdString();
    values.naplavka = m_naplavka->isChecked();
    for (const auto& info : NumericFields()) {
        // Stored by the field's enum value, the same index m_fields uses, so the order in which
        // NumericFields() lists the fields does not matter.
        values.fields[static_cast<std::size_t>(info.field)] = Field(info.field)->Value();
    }
}

}  // namespace tandem
