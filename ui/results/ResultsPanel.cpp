/*
 * Builds the three-page results window and fills its report list from the current design. Typing
 * in the depth or speed field, turning a page, showing the window or a call from outside leads to
 * Refresh, which reads the design anew, joins the tandem, reflector and legend rows in that order
 * and hands them to the list. The speed in use lives in m_piece: ShowLongitudinalSpeed writes it
 * to the field, and ReadLongitudinalSpeed takes it back only when it passes the check. The
 * reflector and legend rows are kept under keys made of their inputs.
 */
#include "results/ResultsPanel.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <bit>

#include "common/Words.h"
#include "probe/LegendReport.h"
#include "reflector/Reflector.h"
#include "reflector/ReflectorReport.h"
#include "results/BevelPage.h"
#include "results/PlanPage.h"
#include "results/ReportList.h"
#include "results/TypedNumber.h"
#include "results/WarningColor.h"
#include "tandem/TandemReport.h"

namespace tandem {

namespace {

// Shared by ShowLongitudinalSpeed and a successful read, both of which put it back where a fault's
// reason may have stood.
constexpr const char* kLongitudinalSpeedTip =
    QT_TRANSLATE_NOOP("Words", "Скорость продольной волны в изделии: третий критический угол");

}  // namespace

ResultsPanel::ResultsPanel(DesignSource& source, Dialogs& dialogs, const Guard& guard,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool), m_source(source) {
    setObjectName("ResultsPanel");
    SetTitle(this, kTitle);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("ResultsPages");
    outer->addWidget(m_pages);
    auto* results = new QWidget(m_pages);
    results->setObjectName("ResultsPage");
    m_pages->addTab(results, QString());
    // The numbers given to SetTabText are tab positions, so they must follow the order of the
    // addTab calls.
    SetTabText(m_pages, 0, QT_TRANSLATE_NOOP("Words", "Результаты"));
    m_plan = new PlanPage(source, dialogs, guard, m_pages);
    m_pages->addTab(m_plan, QString());
    SetTabText(m_pages, 1, PlanPage::kTitle);
    // The page gets the speed through a callback, so it sees what m_piece holds at the moment it
    // asks.
    m_bevel = new BevelPage(
        source, [this] { return m_piece.LongitudinalSpeed; }, m_pages);
    m_pages->addTab(m_bevel, QString());
    SetTabText(m_pages, 2, BevelPage::kTitle);

    auto* layout = new QVBoxLayout(results);
    auto* form = new QFormLayout;
    m_depth = new QLineEdit(results);
    m_depth->setObjectName("TargetDepthEdit");
    SetPlaceholder(m_depth, QT_TRANSLATE_NOOP("Words", "половина толщины"));
    SetToolTip(m_depth,
               QT_TRANSLATE_NOOP("Words", "Глубина, для которой ищется расстояние между ПЭП"));
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Целевая глубина (мм)"), results), m_depth);
    m_longitudinal = new QLineEdit(results);
    m_longitudinal->setObjectName("LongitudinalSpeedEdit");
    form->addRow(NewLabel(QT_TRANSLATE_NOOP("Words", "Скорость продольной волны (м/с)"), results),
                 m_longitudinal);
    ShowLongitudinalSpeed();
    // textEdited answers to the user's typing only, so the setText in ShowLongitudinalSpeed does
    // not come back as a read.
    connect(m_longitudinal, &QLineEdit::textEdited, this, [this] { ReadLongitudinalSpeed(); });
    layout->addLayout(form);
    m_list = new ReportList(results);
    m_list->setObjectName("ResultsList");
    layout->addWidget(m_list, 1);
    resize(700, 680);
    // The two refreshing connections come last: the first addTab already changes the current page,
    // and Refresh needs both other pages and the list to exist. textChanged also answers to a
    // depth set by code.
    connect(m_depth, &QLineEdit::textChanged, this, [this] { Refresh(); });
    // The page now shown may have missed changes while it was hidden.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { Refresh(); });
}

ResultsPanel::~ResultsPanel() = default;

void ResultsPanel::SetLanguage(Language language) {
    m_language = language;
    m_plan->SetLanguage(language);
    m_bevel->SetLanguage(language);
    // Read again rather than just refreshed, because a fault's reason in the tool tip must be
    // built anew in the new language; the read ends in Refresh.
    ReadLongitudinalSpeed();
}

void ResultsPanel::SetDecimalSeparator(const QString& separator) {
    m_separator = separator.toStdString();
    m_plan->SetDecimalSeparator(m_separator);
    m_bevel->SetDecimalSeparator(m_separator);
}

void ResultsPanel::SetTestPiece(const TestPiece& piece) {
    m_piece = piece;
    // Writing the field sends no textEdited, so the refresh below has to be asked for.
    ShowLongitudinalSpeed();
    Refresh();
}

// No range is checked here: "0" gives 0 and "-3" gives -3.
std::optional<double> ResultsPanel::TargetDepth() const { return TypedNumber(m_depth->text()); }

void ResultsPanel::ShowLongitudinalSpeed() {
    // Seventeen significant digits read back as the same double, and a round value such as 5900
    // still shows as 5900.
    m_longitudinal->setText(QString::number(m_piece.LongitudinalSpeed, 'g', 17));
    m_longitudinal->setStyleSheet({});
    SetToolTip(m_longitudinal, kLongitudinalSpeedTip);
}

// A speed the plate cannot have is shown in red with the reason; the one
// before it stays in use.
void ResultsPanel::ReadLongitudinalSpeed() {
    const std::optional<double> speed = TypedNumber(m_longitudinal->text());
    const double shear = m_source.ReadDesign().CT;
    // Text that is no number counts as out of range, so it takes the same red path as a number
    // that fails the check against the shear speed.
    const auto fault = speed ? LongitudinalSpeedFaultOf(*speed, shear)
                             : std::optional(LongitudinalSpeedFault::OutOfRange);
    m_longitudinal->setStyleSheet(fault ? QString("color: %1").arg(kWarningColor) : QString());
    if (fault) {
        SetMadeToolTip(m_longitudinal, QString::fromStdString(LongitudinalSpeedFaultText(
                                           *fault, shear, m_separator, m_language)));
    } else {
        SetToolTip(m_longitudinal, kLongitudinalSpeedTip);
    }
    // No fault means that speed holds a number, since an empty one was given OutOfRange above.
    if (!fault) m_piece.LongitudinalSpeed = *speed;
    Refresh();
}

void ResultsPanel::Refresh() {
    m_plan->Refresh();
    m_bevel->Refresh();
    // The list is hidden while the window is closed or another page is in front; its rows are then
    // not computed, and showEvent or the page change catches up.
    if (!m_list->isVisible()) return;
    // An empty field is no error: depth is empty and the text keeps its colour. "abc" also leaves
    // depth empty but turns red.
    const bool typed = !m_depth->text().trimmed().isEmpty();
    const std::optional<double> depth = TargetDepth();
    m_depth->setStyleSheet(typed && !depth ? QString("color: %1").arg(kWarningColor) : QString());
    const DesignParameters design = m_source.ReadDesign();
    std::vector<ReportRow> rows =
        TandemReport(ComputeTandemResults(design, depth, m_pair.Compute(design, PairInputs{})),
                     m_separator, m_language);
    const Fields fields = ResultFields(design);
    const double speed = m_piece.LongitudinalSpeed;
    // The key must hold everything the function reads, or old rows would stay on show. The speed
    // goes in by its bits, so values are told apart exactly.
    const std::vector<ReportRow>& reflector = m_reflectorRows.For(
        {fields, design.Naplavka, std::bit_cast<uint64_t>(speed), m_separator, m_language}, [&] {
            return ReflectorReport(m_reflector.Compute(design, speed), m_separator, m_language);
        });
    // Copied, not moved, so the kept rows stay whole for the next refresh.
    rows.insert(rows.end(), reflector.begin(), reflector.end());
    // This key has neither Naplavka nor the speed; a legend that came to depend on either would
    // need it added.
    const std::vector<ReportRow>& legend = m_legendRows.For({fields, m_separator, m_language}, [&] {
        return LegendReport(design, m_separator, m_language);
    });
    rows.insert(rows.end(), legend.begin(), legend.end());
    m_list->Show(rows);
}

void ResultsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void ResultsPanel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The main window unticks its menu item on this signal. Hiding the panel with hide() sends no
    // close event and so no signal.
    emit closed();
}

}  // namespace tandem
