/*
 * Builds the page once and refills it in Refresh, which reads the typed numbers and the present
 * design, has ComputeBevelAngles work out the angles, and shows them with their warnings. Refresh
 * runs on each edit of the inputs, on a language change and whenever the page is shown. The page
 * does not listen to the design itself, so a change there appears at the next Refresh. The integer
 * angles last found are kept for the button, which is enabled only while they match what is shown.
 */
#include "results/BevelPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "common/Words.h"
#include "plan/PlanTexts.h"
#include "reflector/Reflector.h"
#include "reflector/ReflectorReport.h"
#include "results/TypedNumber.h"
#include "results/WarningColor.h"
#include "text/FormatByPattern.h"

namespace tandem {

// `source` is kept by reference and must outlive the page. The speed is a function, called at each
// calculation, so the page holds no copy that could go stale.
BevelPage::BevelPage(DesignSource& source, std::function<double()> longitudinalSpeed,
                     QWidget* parent)
    : QWidget(parent), m_source(source), m_longitudinalSpeed(std::move(longitudinalSpeed)) {
    setObjectName("BevelPage");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_bevel = new QLineEdit("10", this);
    m_bevel->setObjectName("BevelEdit");
    SetToolTip(m_bevel, QT_TRANSLATE_NOOP("Words", "Угол скоса кромки от вертикали"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Скос кромки (°)"), this), m_bevel);
    m_face = new QComboBox(this);
    m_face->setObjectName("BevelFaceBox");
    // The items carry the face as data and start without text; Refresh reads the data, so the
    // wording can change with the language. The texts set below must keep this order.
    m_face->addItem(QString(), static_cast<int>(BevelFace::Near));
    m_face->addItem(QString(), static_cast<int>(BevelFace::Far));
    SetItemTexts(m_face, {QT_TRANSLATE_NOOP("Words", "ближняя к ПЭП"),
                          QT_TRANSLATE_NOOP("Words", "дальняя от ПЭП")});
    SetToolTip(
        m_face,
        QT_TRANSLATE_NOOP(
            "Words", "Ближняя кромка: низ дальше от ПЭП (наклон +скос); дальняя: наклон −скос"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Кромка"), this), m_face);
    m_incidence = new QLineEdit(this);
    m_incidence->setObjectName("BevelIncidenceEdit");
    m_incidence->setText(QString::number(kDefaultBevelIncidenceDeg));
    SetToolTip(m_incidence,
               QT_TRANSLATE_NOOP("Words", "Угол падения луча на кромку, от её нормали"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Угол падения на кромку (°)"), this),
                 m_incidence);
    layout->addLayout(form);
    m_angles = new QLabel(this);
    m_angles->setObjectName("BevelAngles");
    m_angles->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_angles->setWordWrap(true);
    layout->addWidget(m_angles);
    m_warnings = new QLabel(this);
    m_warnings->setObjectName("BevelWarnings");
    m_warnings->setWordWrap(true);
    m_warnings->setStyleSheet(QString("color: %1; font-weight: bold").arg(kWarningColor));
    layout->addWidget(m_warnings);
    m_apply = new QPushButton(this);
    SetText(m_apply, QT_TRANSLATE_NOOP("Words", "Установить углы призм"));
    m_apply->setObjectName("ApplyBevelAnglesButton");
    SetToolTip(m_apply,
               QT_TRANSLATE_NOOP("Words", "Записать целые углы призм в поля ПЭП 1 и ПЭП 2"));
    layout->addWidget(m_apply, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // The connections come last, so filling the inputs above triggers no Refresh.
    connect(m_bevel, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(m_incidence, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(m_face, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    // Reads the members at the moment of the click, so it sends the pair stored by the latest
    // Refresh.
    connect(m_apply, &QPushButton::clicked, this,
            [this] { emit anglesChosen(m_angle1, m_angle2); });
}

// Only stored: numbers already shown keep the old separator until the next Refresh.
void BevelPage::SetDecimalSeparator(const std::string& separator) { m_separator = separator; }

void BevelPage::SetLanguage(Language language) {
    m_language = language;
    Refresh();
}

void BevelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Refresh does nothing while the page is hidden, so changes made meanwhile are caught up here.
    // isVisible() is already true when the show event arrives.
    Refresh();
}

void BevelPage::Refresh() {
    if (!isVisible()) return;
    const auto bevel = TypedNumber(m_bevel->text());
    const auto incidence = TypedNumber(m_incidence->text());
    // Both fields are coloured before the early return below, so two wrong inputs both show red;
    // an empty style sheet brings back the normal look.
    for (auto [edit, value] : {std::pair{m_bevel, bevel}, std::pair{m_incidence, incidence}}) {
        edit->setStyleSheet(value ? QString() : QString("color: %1").arg(kWarningColor));
    }
    // Disabled first and enabled again only at the very end, so that no path through here leaves
    // the button offering angles from earlier inputs.
    m_apply->setEnabled(false);
    if (!bevel || !incidence) {
        m_angles->setText(Words::tr("Введите скос кромки и угол падения числами"));
        m_warnings->clear();
        return;
    }
    const auto face = static_cast<BevelFace>(m_face->currentData().toInt());
    const BevelAngles angles =
        ComputeBevelAngles(m_source.ReadDesign(), *bevel, face, *incidence, m_longitudinalSpeed());
    // An angle without a value is shown as a word instead of a number, so a partial result still
    // fills the whole text.
    const auto number = [this](const std::optional<double>& value) {
        return value ? QString::fromStdString(
                           FormatByPattern("#0.###", *value, m_separator, m_language))
                     : Words::tr("нет");
    };
    const auto whole = [](const std::optional<int32_t>& value) {
        return value ? QString::number(*value) : Words::tr("нет");
    };
    // One arg() call fills all ten places in a single pass, so the arguments must stay in the
    // order of their numbers, and inserted text is not searched for places again.
    m_angles->setText(Words::tr("Наклон кромки %1°; углы ввода β1 %2°, β2 %3°<br>"
                                "Углы призм точно: ПЭП 1 %4°, ПЭП 2 %5°<br>"
                                "<b>Углы призм целые: ПЭП 1 %6°, ПЭП 2 %7°</b><br>"
                                "С целыми углами: β1 %8°, β2 %9°, видимый наклон %10°")
                          .arg(number(angles.TiltDeg), number(angles.Beta1Deg),
                               number(angles.Beta2Deg), number(angles.Angle1Exact),
                               number(angles.Angle2Exact), whole(angles.Angle1),
                               whole(angles.Angle2), number(angles.Beta1DegRounded),
                               number(angles.Beta2DegRounded), number(angles.TiltDegRounded)));
    QStringList warnings;
    for (const BevelWarning warning : angles.Warnings) {
        // Escaped one by one before joining, so that a character such as "<" in a warning is not
        // taken for markup beside the line breaks.
        warnings << QString::fromStdString(std::string(BevelWarningText(warning, m_language)))
                        .toHtmlEscaped();
    }
    m_warnings->setText(warnings.join("<br>"));
    // Both integers are needed, as the signal carries a pair; with one missing the button stays
    // disabled. Warnings alone do not disable it.
    if (angles.Angle1 && angles.Angle2) {
        m_angle1 = *angles.Angle1;
        m_angle2 = *angles.Angle2;
        m_apply->setEnabled(true);
    }
}

}  // namespace tandem
