/*
 * Builds the main window, runs its commands and keeps its frame on a screen. The fields hold the
 * design: m_source reads it for the sheet, the results panel and the export, while project and
 * settings files go in and out through m_target. Handler and Guarded wrap the menu commands and
 * field changes, so that an exception ends in the error box. The constructor makes the controls
 * before the objects that use them and reads the settings last. Frame sizes include the
 * decorations in m_frameExtra, which MeasureFrame learns only once the window is shown, so a
 * loaded place is then applied again.
 */
#include "TandemForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <vector>

#include "Beep.h"
#include "ErrorBox.h"
#include "FieldsDesignSource.h"
#include "FileError.h"
#include "FileNames.h"
#include "FormProjectTarget.h"
#include "PaintBox.h"
#include "PictureOutput.h"
#include "ProjectFile.h"
#include "ResultsPanel.h"
#include "SettingsFile.h"
#include "SheetMeasures.h"
#include "SpinEdit.h"
#include "VectorFile.h"
#include "WindowPlacement.h"

namespace tandem {

namespace {

// One pixel of frame, the 111 pixels of a group box and one more of frame: 1 + 111 + 1 = 113.
// Change it together with the height in Box.
constexpr int kTopPanelHeight = 113;
// The lowest control is the font button, at 4 and 22 high, so it covers rows 4 to 25 and leaves
// row 26 for the panel's frame.
constexpr int kBottomPanelHeight = 27;

// The parent owns what Panel, Label and Box return, as with any Qt child; callers keep the pointer
// only to fill or place it.
QFrame* Panel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, int x, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->move(x, y);
    // No layout manager works inside the panels, so the label has to take the size of its text
    // here or it would keep a default one.
    label->adjustSize();
    return label;
}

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

// Boxes differ only in their place across the panel; top and height are fixed to fit inside
// kTopPanelHeight.
QGroupBox* Box(QWidget* parent, const char* name, const char* caption, int left, int width) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setStyleSheet(kBoxStyle);
    box->setGeometry(left, 1, width, 111);
    return box;
}

// Two black letters A under a red arc, on a transparent background.
QIcon FontButtonIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::red, 1.5));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock: the arc
    // starts at 20 degrees and spans 140, so it ends at 160 and passes over the top.
    painter.drawArc(QRectF(2, 1, 12, 8), 20 * 16, 140 * 16);
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 5, 9, 11), Qt::AlignCenter, "A");
    painter.drawText(QRect(7, 5, 9, 11), Qt::AlignCenter, "A");
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

// Where windows may stand: each screen less its panels and docks.
std::vector<ScreenRect> AvailableScreens() {
    // The list is built anew at each call, so a screen added, removed or resized while the program
    // runs counts at the next placement.
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return screens;
}

}  // namespace

// The order of the steps matters: the panels fill m_fields, m_qCheckBox and m_nameEdit, m_source
// takes those, the paint box and results panel take m_source, and BuildMenus connects to both of
// them. Only then can m_target and LoadSettings work on a complete form.
TTandemForm::TTandemForm(Dialogs& dialogs, std::string settingsPath, std::string startFolder,
                         QWidget* parent)
    : QMainWindow(parent),
      m_dialogs(dialogs),
      m_settingsPath(std::move(settingsPath)),
      m_startFolder(startFolder.empty() ? OwnFolder() : std::move(startFolder)) {
    setObjectName("TandemForm");
    setWindowTitle(kCaption);
    // "MS Sans Serif" 8 pt at 96 dpi; its substitute is metric-close.
    QFont controls("MS Sans Serif");
    controls.setPixelSize(11);
    // Set before any label exists: Label measures its text once, with the font inherited at that
    // moment.
    setFont(controls);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = Panel(client, "Panel1");
    top->setFixedHeight(kTopPanelHeight);
    BuildTopPanel(top);
    auto* bottom = Panel(client, "Panel2");
    bottom->setFixedHeight(kBottomPanelHeight);
    BuildBottomPanel(bottom);

    // Needs the field pointers that BuildTopPanel and BuildBottomPanel have just stored; made
    // earlier it would be given null ones.
    m_source = std::make_unique<FieldsDesignSource>(m_fields, m_qCheckBox, m_nameEdit);
    m_paintBox = new PaintBox(*m_source, client);
    m_paintBox->setObjectName("DXPaintBox");
    // The sheet and the results panel get the same separator, and ExportDrawing later takes it
    // from the sheet, so numbers look alike in all three.
    const QString separator = QLocale().decimalPoint();
    m_paintBox->SetDecimalSeparator(separator.isEmpty() ? QStringLiteral(".") : separator);
    m_results = new ResultsPanel(*m_source, this);
    m_results->SetDecimalSeparator(separator.isEmpty() ? QStringLiteral(".") : separator);

    layout->addWidget(top);
    // The only stretching row: it takes the height the two fixed panels leave, 503 - 113 - 27 =
    // 363 pixels at the designed size.
    layout->addWidget(m_paintBox, 1);
    layout->addWidget(bottom);

    BuildMenus();

    // Connected after the fields got their defaults, so building the form does not redraw it once
    // a field, and before LoadSettings, so changes made by loading are heard.
    for (SpinEdit* field : m_fields) {
        connect(field, &SpinEdit::changed, this, Handler(&TTandemForm::Redraw));
    }
    connect(m_qCheckBox, &QCheckBox::toggled, this, Handler(&TTandemForm::Redraw));
    connect(m_nameEdit, &QLineEdit::textChanged, this, Handler(&TTandemForm::Redraw));
    connect(m_paintBox, &PaintBox::clicked, this, Handler(&TTandemForm::Redraw));

    move(10, 10);
    // The size of a QMainWindow includes its menu bar, so the bar's height is added to leave
    // kClientHeight for the panels and the sheet. DesignedFrame makes the same sum.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    m_target = std::make_unique<FormProjectTarget>(*this);
    // The folder for the first file dialog; opening or saving a project moves it to that project's
    // folder.
    m_filesPath = m_startFolder;
    setAcceptDrops(true);
    // Must stay last: it writes through m_target and checks a menu item, whose signal redraws the
    // sheet.
    LoadSettings();
}

// Defined here, not in the header, because the unique_ptr members point to types the header only
// declares, and deleting them needs the full types.
TTandemForm::~TTandemForm() = default;

// Makes the control for one numeric field with the limits, default and object name from FieldInfo,
// and stores it under the enumerator's value, where Field finds it. Each enumerator needs one
// call: a missed one leaves a null pointer in m_fields, a second call replaces the first control
// there.
SpinEdit* TTandemForm::AddField(NumericField field, QWidget* parent, int x, int y, int width) {
    const NumericFieldInfo& info = FieldInfo(field);
    auto* edit = new SpinEdit(info.limits, info.defaultValue, parent);
    // Built from pointer and length, so the name need not end in a null character.
    edit->setObjectName(QString::fromUtf8(info.control.data(), info.control.size()));
    edit->setGeometry(x, y, width, 22);
    m_fields[static_cast<std::size_t>(field)] = edit;
    return edit;
}

void TTandemForm::BuildTopPanel(QWidget* panel) {
    using NF = NumericField;
    // The boxes stand edge to edge, each left edge being the last one plus its width: 1 + 208 =
    // 209, 209 + 208 = 417, then 609 and 801. The last ends at 969, inside the 972 of
    // kClientWidth. Widening one means moving all those to its right.
    QGroupBox* product = Box(panel, "GroupBox1", "Параметры изделия", 1, 208);
    QGroupBox* probe = Box(panel, "GroupBox", "Параметры ПЭП", 209, 208);
    QGroupBox* second = Box(panel, "GroupBox2", "ПЭП 2", 417, 192);
    QGroupBox* first = Box(panel, "GroupBox3", "ПЭП 1", 609, 192);
    QGroupBox* housing = Box(panel, "GroupBox4", "КОРПУС", 801, 168);

    // The focusable controls are made in their tab order: the window's focus
    // chain follows creation.
    Label(probe, "Label1", "Скорость звука (м/c)", 16, 16);
    Label(probe, "Label7", "в волноводе", 16, 32);
    AddField(NF::UnitSpeed, probe, 136, 16);
    Label(probe, "Label10", "Расстояние между", 8, 80);
    Label(probe, "Label11", "ПЭП (мм)", 8, 96);
    // Made before the F field though it stands lower, at 80 against 50, so Tab visits it first.
    // Reordering these calls changes the tab order, not the picture.
    AddField(NF::L, probe, 136, 80);
    Label(probe, "Label12", "Частота (КГц)", 16, 56);
    AddField(NF::F, probe, 136, 50);

    Label(product, "Label3", "Скорость звука (м/c)", 8, 24);
    AddField(NF::CT, product, 128, 16);
    Label(product, "Label4", "Толщина (мм)", 16, 56);
    AddField(NF::DHeight, product, 128, 48);
    AddField(NF::Q, product, 128, 80);
    m_qCheckBox = new QCheckBox("Наплавка", product);
    m_qCheckBox->setObjectName("QCheckBox");
    m_qCheckBox->setGeometry(16, 80, 97, 17);

    Label(second, "Label9", "Угол призмы (град)", 5, 16);
    AddField(NF::Angle2, second, 120, 16);
    Label(second, "Label2", "Размер ПЭП (мм)", 7, 48);
    AddField(NF::PEPSize2, second, 120, 48);
    Label(second, "Label8", "Длина волновода", 7, 80);
    Label(second, "Label17", "по оси (мм)", 7, 96);
    AddField(NF::PEPHeit2, second, 120, 80);

    Label(first, "Label13", "Угол призмы (град)", 5, 16);
    AddField(NF::Angle1, first, 120, 16);
    Label(first, "Label14", "Размер ПЭП (мм)", 7, 48);
    AddField(NF::PEPSize1, first, 120, 48);
    Label(first, "Label15", "Длина влоновода", 7, 80);
    Label(first, "Label19", "по оси (мм)", 7, 96);
    AddField(NF::PEPHeit1, first, 120, 80);

    Label(housing, "Label16", "Ширина (мм)", 16, 16);
    AddField(NF::HousingWidth, housing, 88, 16);
    Label(housing, "Label18", "Сдвиг (мм)", 16, 88);
    AddField(NF::HousingShift, housing, 88, 80);
    Label(housing, "Label20", "Высота (мм)", 16, 56);
    AddField(NF::HousingHeight, housing, 88, 50);
}

void TTandemForm::BuildBottomPanel(QWidget* panel) {
    QLabel* net = Label(panel, "Label5", "Сетка (мм)", 8, 4);
    net->setAlignment(Qt::AlignCenter);
    // Replaces the size Label gave it; the centring shows only because this box is set apart from
    // the text's own width.
    net->setGeometry(8, 4, 55, 13);
    AddField(NumericField::Net, panel, 72, 3, 57);
    Label(panel, "Label6", "Ширина (мм)", 160, 8);
    AddField(NumericField::Scale, panel, 232, 3, 57);
    m_nameEdit =
        new QLineEdit(QString::fromUtf8(kDefaultPEPName.data(), kDefaultPEPName.size()), panel);
    m_nameEdit->setObjectName("NameEdit");
    m_nameEdit->setGeometry(312, 4, 321, 21);
    auto* fontButton = new QToolButton(panel);
    fontButton->setObjectName("FontSpeedButton");
    // A click leaves the keyboard focus in the field being edited.
    fontButton->setFocusPolicy(Qt::NoFocus);
    fontButton->setAutoRaise(true);
    fontButton->setIcon(FontButtonIcon());
    fontButton->setIconSize(QSize(16, 16));
    fontButton->setGeometry(664, 4, 23, 22);
    connect(fontButton, &QToolButton::clicked, this, Handler(&TTandemForm::ChooseSheetFont));
}

// Needs m_paintBox and m_results, whose signals it connects. The object names are set apart from
// the visible captions, so a caption can change without changing the name an item is found by.
void TTandemForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu("Файл");
    file->setObjectName("N1");
    const auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        return action;
    };
    QAction* open = item(file, "OpenFile", "Открыть");
    QAction* saveAs = item(file, "CloseFile", "Сохранить как...");
    connect(open, &QAction::triggered, this, Handler(&TTandemForm::OpenProject));
    connect(saveAs, &QAction::triggered, this, Handler(&TTandemForm::SaveProjectAs));
    file->addSeparator()->setObjectName("N4");
    QAction* setUp = item(file, "SetUpPrinter", "Настойка принтера");
    QAction* print = item(file, "Print", "Печать");
    connect(setUp, &QAction::triggered, this, Handler(&TTandemForm::SetUpPrinter));
    connect(print, &QAction::triggered, this, Handler(&TTandemForm::PrintSheet));
    file->addSeparator()->setObjectName("N7");
    QAction* exit = item(file, "ExitProgramm", "Выход");
    connect(exit, &QAction::triggered, this, Handler(&TTandemForm::Exit));

    // Our own menu, after the file menu: the results panel and the marks of
    // the beams' crossings on the sheet, each on or off.
    QMenu* results = menuBar()->addMenu("Расчёт");
    results->setObjectName("ResultsMenu");
    m_showResults = item(results, "ShowResults", "Результаты расчёта");
    m_showResults->setCheckable(true);
    m_markCrossings = item(results, "MarkCrossings", "Отмечать пересечения лучей на схеме");
    m_markCrossings->setCheckable(true);
    // Uses toggled, not triggered: triggered is silent when code calls setChecked, and the
    // settings, the start of the window and the closing of the panel all work that way. The lambda
    // is there to pass on the bool, which Handler would drop.
    connect(m_showResults, &QAction::toggled, this,
            [this](bool on) { Guarded([&] { ShowResults(on); }); });
    connect(m_markCrossings, &QAction::toggled, this,
            [this](bool on) { Guarded([&] { MarkCrossings(on); }); });
    // Closing the panel by its own means clears the check mark, which comes back as
    // ShowResults(false). The round ends there, since setChecked gives no signal when the state is
    // already the one asked for.
    connect(m_results, &ResultsPanel::closed, this, [this] { m_showResults->setChecked(false); });

    QMenu* help = menuBar()->addMenu("Справка");
    help->setObjectName("HelpMenu");
    connect(item(help, "About", "О программе"), &QAction::triggered, this,
            Handler(&TTandemForm::ShowAbout));

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName("PopupMenu");
    item(m_popupMenu, "SaveToClipBoard", "Картинка");
    m_popupMenu->addSeparator()->setObjectName("N2");
    QAction* copy = item(m_popupMenu, "N3", "Сохранить в буфер");
    QAction* save = item(m_popupMenu, "N8", "Записать в файл");
    QAction* drawing = item(m_popupMenu, "ExportDrawing", "Экспорт чертежа (PDF, SVG)...");
    connect(copy, &QAction::triggered, this, Handler(&TTandemForm::CopySheetToClipboard));
    connect(save, &QAction::triggered, this, Handler(&TTandemForm::SavePicture));
    connect(drawing, &QAction::triggered, this, Handler(&TTandemForm::ExportDrawing));
    // Makes Qt send customContextMenuRequested instead of handling the menu in the widget itself.
    // The point it sends is in the paint box's coordinates, while popup wants global ones.
    m_paintBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_paintBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popupMenu->popup(m_paintBox->mapToGlobal(at)); });
}

// Takes a method without parameters and returns a functor that fits signals with arguments too, as
// Qt drops those a slot does not take: textChanged's string and toggled's bool are not passed on.
// The functor holds a bare `this`, so connections name the form as context and end with it.
std::function<void()> TTandemForm::Handler(void (TTandemForm::*method)()) {
    return [this, method] { Guarded([this, method] { (this->*method)(); }); };
}

SpinEdit* TTandemForm::Field(NumericField field) const {
    return m_fields[static_cast<std::size_t>(field)];
}

// The sheet and the results panel show the same design, so both are renewed together; a change
// that skipped one would leave them disagreeing.
void TTandemForm::Redraw() {
    m_paintBox->Redraw();
    m_results->Refresh();
}

void TTandemForm::ShowResults(bool on) {
    // A panel already open stays where the user has moved it, and a repeated request to hide does
    // nothing.
    if (on == m_results->isVisible()) return;
    if (!on) {
        m_results->hide();
        return;
    }
    // Beside the window where that is on a screen, else in the corner.
    const QRect frame = frameGeometry();
    // QRect::right() is the last pixel inside the frame, so the gap is 7 pixels: a frame at 10 and
    // 982 wide ends at 991, and the panel starts at 999.
    const ScreenRect beside{frame.right() + 8, frame.top(), m_results->width(),
                            m_results->height()};
    const ScreenRect placed =
        VisibleFrame(beside, AvailableScreens(), {10, 10, beside.width, beside.height});
    m_results->move(static_cast<int>(placed.left), static_cast<int>(placed.top));
    m_results->show();
}

// SaveSettings stores the state of the menu item, not of the paint box, so a lasting change is
// made through the item, whose signal calls this.
void TTandemForm::MarkCrossings(bool on) {
    m_paintBox->SetMarkCrossings(on);
    Redraw();
}

void TTandemForm::ChooseSheetFont() {
    // The callback can run while the dialog is still open, so it has a Guarded of its own: an
    // error in applying is shown there and does not unwind through the dialog.
    m_dialogs.ChooseFont(this, m_fontDialogFont,
                         [this](const SheetFont& font) { Guarded([&] { ApplySheetFont(font); }); });
}

// The paint box keeps the font, and ExportDrawing reads it from there, so an exported drawing
// follows the font last applied.
void TTandemForm::ApplySheetFont(const SheetFont& font) {
    m_paintBox->SetFont(font);
    Redraw();
    Beep();
}

void TTandemForm::Exit() { close(); }

// Runs the handler at once, in the same call. Only exceptions derived from std::exception are
// caught, so handlers should throw nothing else. What the handler did before it threw stays done;
// work that must not be left half finished has to be ordered with that in mind.
void TTandemForm::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        m_dialogs.ShowError(this, ErrorTitle(program), ErrorText(QString::fromUtf8(error.what())));
    }
}

void TTandemForm::OpenProject() {
    const auto chosen =
        m_dialogs.OpenFileName(this, "Открыть проект", QString::fromStdString(m_filesPath));
    // A cancelled dialog gives no name, and nothing changes.
    if (chosen) OpenProjectFile(*chosen);
}

void TTandemForm::OpenProjectFile(const QString& fileName) {
    const std::string name = fileName.toStdString();
    if (!FileExists(name)) {
        m_dialogs.ShowInformation(this, "Information", "Не существует Файл \n" + fileName);
        return;
    }
    // Loaded before the title is changed: if it throws, the window does not claim a file that was
    // not read.
    LoadProject(name);
    setWindowTitle(fileName);
    m_filesPath = FolderOf(name);
}

void TTandemForm::ShowAbout() {
    m_dialogs.ShowInformation(
        this, "О программе",
        QString("Tandem %1\n\nРасчёт и чертёж раздельно-совмещённого наклонного ПЭП "
                "типа тандем: преломление, ближняя зона, расходимость и точка встречи "
                "лучей.")
            .arg(TANDEM_VERSION));
}

namespace {

// The project file a drag brings, if it brings one.
std::optional<QString> DroppedProject(const QMimeData* data) {
    // Only the first of several dropped files counts; if that one is not a local .tnd file, in
    // either letter case, the whole drag is refused even when a later one would do.
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(".tnd", Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return QFileInfo(url.toLocalFile()).absoluteFilePath();
}

}  // namespace

void TTandemForm::dragEnterEvent(QDragEnterEvent* event) {
    // Without this acceptance Qt does not deliver the drop to the window.
    if (DroppedProject(event->mimeData())) event->acceptProposedAction();
}

void TTandemForm::dropEvent(QDropEvent* event) {
    const auto project = DroppedProject(event->mimeData());
    if (!project) return;
    event->acceptProposedAction();
    // Called through Guarded directly, because the file name has to be passed and a Handler takes
    // a method without arguments.
    Guarded([&] { OpenProjectFile(*project); });
}

void TTandemForm::SaveProjectAs() {
    const auto chosen = m_dialogs.SaveFileName(this, "Сохранить проект в файл как...",
                                               QString::fromStdString(m_filesPath));
    if (!chosen) return;
    // The extension is settled before the question below, so that it is asked about the file that
    // will be written and not about the name as typed.
    const std::string target = ReplaceExtension(chosen->toStdString(), ".tnd");
    const QString shown = QString::fromStdString(target);
    if (FileExists(target) &&
        !m_dialogs.Confirm(this, "Confirm",
                           "Файл с именем \n" + shown + "\nуже существует\nЗаписать в него?")) {
        return;
    }
    // Title and folder follow only after a successful save; an exception leaves both as they were.
    SaveProject(target);
    setWindowTitle(shown);
    m_filesPath = FolderOf(target);
}

void TTandemForm::PrintSheet() {
    // The same QPrinter goes to this dialog, to SetUpPrinter and to the printing itself, so
    // choices made in one hold for the others during the run. The picture is taken after the
    // dialog closes.
    if (!m_dialogs.ChoosePrinter(this, Printer())) return;
    const QImage snapshot = m_paintBox->Image();
    // A drawing area without pixels has nothing to give.
    if (snapshot.isNull()) return;
    PrintSnapshot(Printer(), snapshot);
}

void TTandemForm::SetUpPrinter() { m_dialogs.SetUpPrinter(this, Printer()); }

QPrinter& TTandemForm::Printer() {
    // Made when first needed: it loads the print system, which a start
    // should not wait for.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TTandemForm::CopySheetToClipboard() {
    const QImage snapshot = m_paintBox->Image();
    if (!snapshot.isNull()) CopyToClipboard(snapshot);
}

void TTandemForm::SavePicture() {
    // The picture is the one on the screen now, before the dialog covers it.
    const QImage snapshot = m_paintBox->Image();
    const auto chosen = m_dialogs.SavePictureName(this);
    if (!chosen || snapshot.isNull()) return;
    WriteBmp(snapshot, chosen->toStdString());
}

// Draws anew from the design instead of saving the screen's picture, so the lines stay vectors.
// The paper width in millimetres is the Scale field: at 200 a sheet 960 pixels wide becomes 200
// mm. With a Scale of zero it becomes 960 * 25.4 / 96 = 254 mm.
void TTandemForm::ExportDrawing() {
    const auto chosen = m_dialogs.ExportDrawingName(this);
    if (!chosen) return;
    const std::string name = chosen->toStdString();
    const auto format = VectorFormatOf(name);
    // The format comes from the file name alone. For any other ending the exception stops the
    // export before a file is written, and the handler's Guarded shows the text.
    if (!format)
        throw FileError("Cannot create file " + name + ": a drawing is a .pdf or .svg file");
    const DesignParameters design = m_source->ReadDesign();
    const SheetFont& font = m_paintBox->Font();
    VectorSheet sheet;
    // At least one pixel each way, so that a drawing area squeezed to nothing still gives a sheet
    // with a size.
    sheet.width = std::max(1, m_paintBox->width());
    sheet.height = static_cast<int>(FullSheetHeight(design.Scale, design.DHeight, sheet.width,
                                                    std::max(1, m_paintBox->height()),
                                                    {font.size, font.height}));
    // True to scale; a sheet without a positive scale at 96 pixels an inch.
    sheet.widthMm = design.Scale > 0 ? design.Scale : sheet.width * 25.4 / 96;
    sheet.font = font;
    sheet.markCrossings = m_paintBox->MarksCrossings();
    WriteVectorSheet(name, *format, *m_source, sheet, m_paintBox->DecimalSeparator());
}

void TTandemForm::LoadProject(const std::string& fileName) {
    LoadProjectFile(fileName, *m_target, m_startFolder);
    // Loading may have changed the window's place or size, so it is checked against the screens
    // before the place is remembered below.
    KeepOnSomeScreen();
    // Opened before a window manager has decorated the window (a project
    // named on the command line), the place is applied again once it has.
    if (m_frameExtra.isNull()) m_placementToRestore = QRect(frameGeometry().topLeft(), OuterSize());
}

void TTandemForm::SaveProject(const std::string& fileName) { SaveProjectFile(fileName, *m_target); }

// Adds the known decorations instead of asking for the frame's size, so it always matches what
// SetOuterSize subtracts. Before they are known, both treat the outer and the inner size as one.
QSize TTandemForm::OuterSize() const { return size() + m_frameExtra; }

// The place and size to fall back on, at the same 10, 10 the constructor uses. It grows once
// m_frameExtra is known.
ScreenRect TTandemForm::DesignedFrame() const {
    return {10, 10, kClientWidth + m_frameExtra.width(),
            kClientHeight + menuBar()->sizeHint().height() + m_frameExtra.height()};
}

void TTandemForm::SetOuterSize(const QSize& outer) {
    // Before the window is shown its decorations are unknown; the outer
    // size it is designed for is allowed all the same.
    ScreenRect designed = DesignedFrame();
    // With no decorations known DesignedFrame is 972 wide, and the limit could cut an outer width
    // of 982; taking the larger keeps it.
    designed.width = std::max<int64_t>(designed.width, kDesignedOuterWidth);
    designed.height = std::max<int64_t>(designed.height, kDesignedOuterHeight);
    const ScreenRect largest = LargestSize(AvailableScreens(), designed);
    // The limit applies to the outer size, and the decorations come off afterwards, because resize
    // sets the inner one. With 10 pixels of side borders, an outer width of 982 gives resize(972).
    const int width = HoldSize(outer.width(), largest.width) - m_frameExtra.width();
    const int height = HoldSize(outer.height(), largest.height) - m_frameExtra.height();
    // Very small outer sizes could fall to zero or below once the decorations are taken off.
    resize(std::max(1, width), std::max(1, height));
}

void TTandemForm::MoveFrame(int64_t left, int64_t top) {
    // For a top-level window move() places the frame's corner, not the client area's, so no
    // decorations are subtracted here.
    move(HoldPosition(left), HoldPosition(top));
}

void TTandemForm::LoadSettings() {
    if (m_settingsPath.empty()) return;
    // Kept to compare with afterwards: a different outer size shows that a size was set while
    // loading.
    const QSize designed = OuterSize();
    const ViewSettings view = LoadSettingsFile(m_settingsPath, *m_target, m_startFolder);
    KeepOnSomeScreen();
    // When this checks the item, its signal reaches MarkCrossings, so the paint box needs no
    // separate call.
    m_markCrossings->setChecked(view.markCrossings);
    // Only noted for now: ShowResults places the panel beside the window's frame, which has no
    // settled place before showEvent.
    m_resultsAtStart = view.resultsOpen;
    // A size from the file is the outer frame's; it is applied again once the
    // decorations are known. Without one the window keeps its designed size.
    if (OuterSize() != designed)
        m_placementToRestore = QRect(frameGeometry().topLeft(), OuterSize());
}

void TTandemForm::KeepOnSomeScreen() {
    const QSize outer = OuterSize();
    const ScreenRect frame{frameGeometry().left(), frameGeometry().top(), outer.width(),
                           outer.height()};
    const ScreenRect placed = VisibleFrame(frame, AvailableScreens(), DesignedFrame());
    // An acceptable frame comes back unchanged, and the window is then left alone, without a
    // needless resize or move.
    if (placed == frame) return;
    SetOuterSize(QSize(static_cast<int>(placed.width), static_cast<int>(placed.height)));
    move(static_cast<int>(placed.left), static_cast<int>(placed.top));
}

void TTandemForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_resultsAtStart) {
        // Cleared first, so that hiding and showing the window later does not open a panel the
        // user has closed.
        m_resultsAtStart = false;
        QTimer::singleShot(0, this, [this] { m_showResults->setChecked(true); });
    }
    // Measured from the event loop, after this event is done, as the decorations may not be there
    // yet. Later ones are caught by moveEvent and resizeEvent.
    QTimer::singleShot(0, this, [this] { MeasureFrame(); });
}

void TTandemForm::MeasureFrame() {
    // A window manager puts its decorations around the window some time after
    // it is shown; until then the frame is the client area. The place and
    // size read at start were meant for the outer frame: they are applied
    // again each time the decorations turn out other than thought, until
    // there are some.
    if (!isVisible()) return;
    const QSize extra = frameGeometry().size() - size();
    // An unchanged difference ends the call here. This also stops the recursion, since the resize
    // and move below can lead back here through their events.
    if (extra == m_frameExtra || extra.width() < 0 || extra.height() < 0) return;
    m_frameExtra = extra;
    if (!m_placementToRestore.isValid()) return;
    const QRect placement = m_placementToRestore;
    // Forgotten before it is applied, so later changes of the decorations do not pull the window
    // back from where the user has put it. An outer width of 982 that was first given to the
    // client area becomes 972 here if the sides take 10.
    if (!extra.isNull()) m_placementToRestore = QRect();
    SetOuterSize(placement.size());
    move(placement.topLeft());
}

void TTandemForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    MeasureFrame();
}

void TTandemForm::SaveSettings() {
    if (m_settingsPath.empty()) return;
    // The panel's state is what is visible now, so this has to run before the window closes and
    // hides it.
    SaveSettingsFile(m_settingsPath, *m_target,
                     {m_results->isVisible(), m_markCrossings->isChecked()});
}

void TTandemForm::closeEvent(QCloseEvent* event) {
    // A settings file that cannot be written is reported; the window closes
    // all the same.
    Guarded([this] { SaveSettings(); });
    // Reached even when saving failed, because Guarded has already caught and shown the error.
    event->accept();
}

void TTandemForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MeasureFrame();
    // Keep the window's top-left corner on the screen.
    const QRect frame = frameGeometry();
    // The frame is read again for the second test, so the top just corrected is kept: from -5, -20
    // the first move goes to -5, 0 and the second to 0, 0.
    if (frame.top() < 0) move(frame.left(), 0);
    if (frameGeometry().left() < 0) move(0, frameGeometry().top());
}

}  // namespace tandem
