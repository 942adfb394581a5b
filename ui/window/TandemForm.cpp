/*
 * Builds the main window and joins the design panels, the drawing, the results panel, the menus
 * and the project and sheet commands. A change in the panels or a click on the drawing goes
 * through Redraw to both the drawing and the results, while a menu choice goes through Run to the
 * object that carries it out. Both paths run inside Guarded, which turns an exception into an
 * error box. Settings are loaded at the end of the constructor, once the parts they touch exist,
 * and saved when the window is allowed to close.
 */
#include "window/TandemForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <stdexcept>

#include "FileNames.h"
#include "SettingsFile.h"
#include "base/DesignedSizes.h"
#include "commands/ProjectCommands.h"
#include "commands/SheetCommands.h"
#include "common/Beep.h"
#include "common/ErrorBox.h"
#include "common/Words.h"
#include "design/DesignPanels.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "results/BevelPage.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"
#include "window/WindowFrame.h"

namespace tandem {

namespace {

// These heights fix the two panels and also enter the sum for the window's first size, so the two
// agree.
constexpr int kTopPanelHeight = 113;
constexpr int kBottomPanelHeight = 27;

QFrame* Panel(QWidget* parent, const char* name, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setFixedHeight(height);
    return panel;
}

// The project file a drag brings, if it brings one.
std::optional<QString> DroppedProject(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return std::nullopt;
    // Only the first of several dropped files counts.
    const QUrl url = data->urls().front();
    // The ending is compared without regard to case, so "plan.TND" passes; the file's content is
    // not looked at here.
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(".tnd", Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return QFileInfo(url.toLocalFile()).absoluteFilePath();
}

}  // namespace

// An empty settingsPath means that settings are neither read nor saved. An empty startFolder is
// replaced by what OwnFolder returns.
TTandemForm::TTandemForm(Dialogs& dialogs, std::string settingsPath, std::string startFolder,
                         QWidget* parent)
    : QMainWindow(parent),
      m_dialogs(dialogs),
      m_settingsPath(std::move(settingsPath)),
      m_startFolder(startFolder.empty() ? OwnFolder() : std::move(startFolder)) {
    setObjectName("TandemForm");
    SetTitle(this, kCaption);
    // "MS Sans Serif" 8 pt at 96 dpi; its substitute is metric-close.
    QFont controls("MS Sans Serif");
    // 8 pt at 96 dpi is 8 * 96 / 72 = 10.67, rounded to 11. A size in pixels does not grow with
    // the screen's dpi, so the text keeps fitting the fixed panel heights.
    controls.setPixelSize(11);
    setFont(controls);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QFrame* top = Panel(client, "Panel1", kTopPanelHeight);
    QFrame* bottom = Panel(client, "Panel2", kBottomPanelHeight);
    // Made before the drawing and the results panel, which are both given it as the source of the
    // design.
    m_panels = new DesignPanels(top, bottom);

    const QString separator = QLocale().decimalPoint();
    // A locale that names no decimal point falls back to ".", so the drawing and the results get
    // the same usable separator.
    const QString decimal = separator.isEmpty() ? QStringLiteral(".") : separator;
    m_paintBox = new PaintBox(*m_panels, decimal.toStdString(), client);
    m_paintBox->setObjectName("DXPaintBox");
    // Handlers on the panel's pages get Guarded too, so their errors end in the same error box as
    // the menu's.
    m_results = new ResultsPanel(
        *m_panels, m_dialogs, [this](const std::function<void()>& handler) { Guarded(handler); },
        this);
    m_results->SetDecimalSeparator(decimal);
    layout->addWidget(top);
    // The stretch of 1 gives the drawing all the height left over, as the panels above and below
    // it are fixed.
    layout->addWidget(m_paintBox, 1);
    layout->addWidget(bottom);

    m_menus = new WindowMenus(*this, *menuBar(), *m_paintBox,
                              [this](MenuCommand command, bool on) { Run(command, on); });
    // The menu's group learns of a choice from the item's own signal: no
    // blocker, and the shell takes no language it already has.
    m_menus->Action(MenuCommand::RussianLanguage)->setChecked(true);
    // Closing the panel by its own window button must also untick its menu item.
    connect(m_results, &ResultsPanel::closed, this,
            [this] { m_menus->Action(MenuCommand::ShowResults)->setChecked(false); });
    // The bevel's prism angles go into the fields as if typed.
    connect(m_results->Bevel(), &BevelPage::anglesChosen, this,
            [this](int32_t angle1, int32_t angle2) {
                Guarded([&] {
                    m_panels->Field(NumericField::Angle1)->SetValue(angle1);
                    m_panels->Field(NumericField::Angle2)->SetValue(angle2);
                });
            });
    const auto redraw = [this] { Guarded([this] { Redraw(); }); };
    connect(m_panels, &DesignPanels::changed, this, redraw);
    connect(m_paintBox, &PaintBox::clicked, this, redraw);
    connect(m_panels->FontButton(), &QToolButton::clicked, this,
            [this] { Guarded([this] { ChooseSheetFont(); }); });

    // The menu bar is part of a QMainWindow's own size, so its height is added to the 113 and 27
    // of the panels and the drawing's designed height.
    const QSize clientSize(kDesignedAreaWidth, kTopPanelHeight + kDesignedAreaHeight +
                                                   kBottomPanelHeight +
                                                   menuBar()->sizeHint().height());
    m_frame = std::make_unique<WindowFrame>(*this, clientSize);
    // Takes references to the frame and the results panel, so it can only be made after them.
    m_projects = std::make_unique<ProjectCommands>(
        *this, m_dialogs,
        ProjectView{*m_panels, *m_paintBox, *m_frame, *m_results->Plan(), *m_results},
        m_startFolder);
    m_sheet = std::make_unique<SheetCommands>(*this, m_dialogs, *m_paintBox, *m_panels);

    // The place and size for a start without settings; LoadSettings comes later and may replace
    // them.
    move(10, 10);
    resize(clientSize);
    setAcceptDrops(true);
    LoadSettings();
}

// Defaulted here, where the classes held by the unique_ptr members are complete.
TTandemForm::~TTandemForm() = default;

SpinEdit* TTandemForm::Field(NumericField field) const { return m_panels->Field(field); }
QCheckBox* TTandemForm::NaplavkaBox() const { return m_panels->NaplavkaBox(); }
QLineEdit* TTandemForm::NameEdit() const { return m_panels->NameEdit(); }

// `on` is read for ShowResults and MarkCrossings only. One guard surrounds the whole switch, so a
// command that throws is reported and the window goes on.
void TTandemForm::Run(MenuCommand command, bool on) {
    Guarded([&] {
        switch (command) {
            case MenuCommand::OpenProject:
                m_projects->Open();
                break;
            case MenuCommand::SaveProject:
                m_projects->SaveCurrent();
                break;
            case MenuCommand::SaveProjectAs:
                m_projects->SaveAs();
                break;
            case MenuCommand::SetUpPrinter:
                m_sheet->SetUpPrinter();
                break;
            case MenuCommand::PrintSheet:
                m_sheet->Print();
                break;
            case MenuCommand::Exit:
                // Goes through closeEvent, so unsaved changes are asked about just as with the
                // window's own close button.
                close();
                break;
            case MenuCommand::ShowResults:
                ShowResults(on);
                break;
            case MenuCommand::MarkCrossings:
                MarkCrossings(on);
                break;
            case MenuCommand::About:
                ShowAbout();
                break;
            case MenuCommand::CopyPicture:
                m_sheet->CopyToClipboard();
                break;
            case MenuCommand::SavePicture:
                m_sheet->SavePicture();
                break;
            case MenuCommand::ExportDrawing:
                m_sheet->ExportDrawing();
                break;
            case MenuCommand::SaveReport:
                // The results panel holds these inputs from the constructor on, so a report can be
                // saved while it is closed.
                m_sheet->SaveReport(m_results->Plan()->Inputs(), m_results->Piece(),
                                    m_results->TargetDepth());
                break;
            case MenuCommand::RussianLanguage:
                // SetLanguage ticks the menu item after it has set m_language; should that tick
                // lead back here, this test ends the round.
                if (m_language != Language::Russian) SetLanguage(Language::Russian);
                break;
            case MenuCommand::EnglishLanguage:
                if (m_language != Language::English) SetLanguage(Language::English);
                break;
        }
    });
}

void TTandemForm::Redraw() {
    m_paintBox->Redraw();
    m_results->Refresh();
}

void TTandemForm::ShowResults(bool on) {
    // A panel already as asked is left alone, so one the user has moved is not put back beside the
    // main window.
    if (on == m_results->isVisible()) return;
    if (!on) {
        m_results->hide();
        return;
    }
    // Placed before it is shown, so it does not appear elsewhere and then jump.
    m_frame->PlaceBeside(*m_results);
    m_results->show();
}

void TTandemForm::MarkCrossings(bool on) {
    // The layers are read, one flag is changed and all are written back, which leaves the other
    // layers as they were.
    SheetLayers layers = m_paintBox->Layers();
    layers.crossingMarks = on;
    m_paintBox->SetLayers(layers);
}

void TTandemForm::ChooseSheetFont() {
    // The callback has a guard of its own, which still holds if the dialog calls it after this
    // method has returned.
    m_dialogs.ChooseFont(this, m_fontDialogFont,
                         [this](const SheetFont& font) { Guarded([&] { ApplySheetFont(font); }); });
}

void TTandemForm::ApplySheetFont(const SheetFont& font) {
    m_paintBox->SetFont(font);
    Beep();
}

void TTandemForm::ShowAbout() {
    m_dialogs.ShowInformation(
        this, Words::tr("О программе"),
        Words::tr("Tandem %1\n\nРасчёт и чертёж раздельно-совмещённого наклонного ПЭП "
                  "типа тандем: преломление, ближняя зона, расходимость и точка встречи "
                  "лучей.")
            .arg(TANDEM_VERSION));
}

void TTandemForm::SetLanguage(Language language) {
    // A language set this way is the one to be saved. SetLanguageForRun relies on this reset and
    // puts its kept language back afterwards.
    m_keptLanguage.reset();
    // A failure throws before m_language, the menu tick and the window's texts are touched.
    if (!InstallLanguage(language)) {
        throw std::runtime_error("The English texts built into the program cannot be read");
    }
    m_language = language;
    const MenuCommand chosen =
        language == Language::English ? MenuCommand::EnglishLanguage : MenuCommand::RussianLanguage;
    m_menus->Action(chosen)->setChecked(true);
    // The results window is a window of its own, yet one of ours.
    RetranslateTree(this);
    m_paintBox->SetTextLanguage(language);
    m_results->SetLanguage(language);
}

// Uses a language without saving it as the user's choice. With Russian in the settings and English
// asked for, kept is Russian, m_language becomes English, and SaveSettings still writes Russian.
// kept is read first because SetLanguage clears m_keptLanguage. A second call finds Russian again
// through value_or, and asking for Russian itself leaves nothing kept.
void TTandemForm::SetLanguageForRun(Language language) {
    const Language kept = m_keptLanguage.value_or(m_language);
    SetLanguage(language);
    if (language != kept) m_keptLanguage = kept;
}

// Qt does not support exceptions that leave a handler and pass through its event loop, so they
// stop here. Only those derived from std::exception are caught, and their text is taken as UTF-8.
void TTandemForm::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        m_dialogs.ShowError(this, ErrorTitle(program), ErrorText(QString::fromUtf8(error.what())));
    }
}

void TTandemForm::LoadSettings() {
    if (m_settingsPath.empty()) return;
    const SettingsRead read = ReadSettingsFile(m_settingsPath);
    // Settings without a files folder fall back to the start folder.
    m_projects->SetFilesPath(read.placement.filesPath.value_or(m_startFolder));
    m_frame->PlaceAtStart(PlacementAfter(read.placement, m_frame->Current(), 10));
    m_menus->Action(MenuCommand::MarkCrossings)->setChecked(read.view.markCrossings);
    // Only noted here, since the main window is not shown yet; showEvent acts on it.
    m_resultsAtStart = read.view.resultsOpen;
    SetLanguage(read.view.language);
}

void TTandemForm::SaveSettings() {
    if (m_settingsPath.empty()) return;
    // The inner braces go by position, and the first two values are both bool: results open, then
    // crossings marked. Swapped, they would still compile. A language set for this run only gives
    // way to the kept one.
    SaveSettingsFile(m_settingsPath, {m_projects->FilesPath(),
                                      m_frame->Current(),
                                      {m_results->isVisible(),
                                       m_menus->Action(MenuCommand::MarkCrossings)->isChecked(),
                                       m_keptLanguage.value_or(m_language)}});
}

void TTandemForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_resultsAtStart) {
        // Cleared at once, so a later show, after the window was hidden, does not open the panel
        // again.
        m_resultsAtStart = false;
        // A zero timer fires once control is back in the event loop, so the panel is placed beside
        // a main window already on screen. With `this` as context the call is dropped if the
        // window is destroyed first.
        QTimer::singleShot(0, this,
                           [this] { m_menus->Action(MenuCommand::ShowResults)->setChecked(true); });
    }
    m_frame->Shown();
}

// The frame is made once the menus are, whose height it needs; the window
// hears nothing of itself before it is shown.
void TTandemForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (m_frame) m_frame->Moved();
}

void TTandemForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_frame) m_frame->Resized();
}

void TTandemForm::closeEvent(QCloseEvent* event) {
    // Unsaved changes are offered for saving first; a cancel, or a save
    // that failed (and was reported), keeps the window open.
    bool mayClose = false;
    // mayClose stays false if MayDiscard throws, so an error here keeps the window and the unsaved
    // work.
    Guarded([&] { mayClose = m_projects->MayDiscard(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // A settings file that cannot be written is reported; the window closes
    // all the same.
    Guarded([this] { SaveSettings(); });
    event->accept();
}

void TTandemForm::dragEnterEvent(QDragEnterEvent* event) {
    // A drag left unaccepted is refused, so the user sees before letting go that the file will not
    // be opened.
    if (DroppedProject(event->mimeData())) event->acceptProposedAction();
}

void TTandemForm::dropEvent(QDropEvent* event) {
    // The path is taken from the drop's own data; nothing is carried over from the drag's entry.
    const auto project = DroppedProject(event->mimeData());
    if (!project) return;
    event->acceptProposedAction();
    Guarded([&] { m_projects->OpenFile(*project); });
}

}  // namespace tandem
