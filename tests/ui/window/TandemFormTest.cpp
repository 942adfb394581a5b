/*
 * Types, clicks and triggers actions in a shown TTandemForm and compares what it then holds and
 * draws. The main check is by pixels: a DesignTexts is given the same edits by hand, DirectRender
 * draws it through DrawScheme, and the image must equal that of the drawing area. An edit made on
 * one side only therefore fails the comparison. FakeDialogs records messages and errors and plays
 * the font dialog from a script. Keys are sent to the focused widget, which is why the fixture
 * first waits for the window to be active.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "CliRunner.h"
#include "DrawScheme.h"
#include "QtPrinters.h"
#include "common/Beep.h"
#include "design/DesignTexts.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "raster/RasterSurface.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

class TandemFormTest : public testing::Test {
  protected:
    void SetUp() override {
        // The hook outlives the test unless it is cleared and it captures this fixture, so
        // TearDown replaces it with an empty one before the fixture is destroyed.
        SetBeepHook([this] { ++beeps; });
        form.show();
        QApplication::setActiveWindow(&form);
        // Without an active window there may be no focus widget to send keys to. A failed
        // assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override { SetBeepHook({}); }

    // The sheet as drawn directly from `design` at the drawing area's size.
    QImage DirectRender(DesignTexts& design, const SheetFont& font = {}) {
        // QImage leaves new pixels unset, so equality relies on the drawing covering the whole
        // area. The format matters as well: images of different formats do not compare equal.
        QImage image(form.DrawingArea()->size(), QImage::Format_RGB32);
        RasterSurface surface(image);
        surface.SetFont(font);
        // The separator is taken from the locale and the language is fixed to Russian, which is
        // what the window is expected to use when nothing else is set.
        DrawScheme(surface, design, QLocale().decimalPoint().toStdString(), Language::Russian);
        return image;
    }

    // Declared before the form, which gets a reference to it, and so destroyed after it.
    FakeDialogs dialogs;
    TTandemForm form{dialogs};
    int beeps = 0;
};

TEST_F(TandemFormTest, OpensWithTheDesignedLayout) {
    EXPECT_EQ(form.windowTitle(), "Расчет ПЭП типа тандем");
    EXPECT_EQ(form.centralWidget()->size(), QSize(972, 503));
    EXPECT_EQ(form.DrawingArea()->geometry(), QRect(0, 113, 972, 363));
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox2")->geometry(), QRect(417, 1, 192, 111));
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox2")->title(), "ПЭП 2");
    EXPECT_EQ(form.findChild<SpinEdit*>("FSpinEdit")->geometry(), QRect(136, 50, 65, 22));
    EXPECT_EQ(form.findChild<SpinEdit*>("ScaleSpinEdit")->geometry(), QRect(232, 3, 57, 22));
    EXPECT_EQ(form.findChild<QLabel*>("Label15")->text(), "Длина влоновода");
    EXPECT_EQ(form.NameEdit()->geometry(), QRect(312, 4, 321, 21));
    EXPECT_EQ(form.NameEdit()->text(), "П122-5,0-14*14");
    // No caption runs into the field beside it.
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        // geometry() is relative to the parent, so the fields are looked up from the label's own
        // parent.
        for (const SpinEdit* field : label->parentWidget()->findChildren<SpinEdit*>()) {
            EXPECT_FALSE(label->geometry().intersects(field->geometry()))
                << label->objectName().toStdString();
        }
    }
}

TEST_F(TandemFormTest, MenusHoldTheirItemsInOrder) {
    const QList<QAction*> file = form.menuBar()->actions().front()->menu()->actions();
    QStringList names;
    // An item without text, such as N4, still gives its name and a bare colon, so its place in the
    // order is checked too.
    for (const QAction* action : file) names << action->objectName() + ":" + action->text();
    EXPECT_EQ(names.join(","),
              "OpenFile:Открыть,CloseFile:Сохранить как...,N4:,SetUpPrinter:Настойка принтера,"
              "Print:Печать,N7:,ExitProgramm:Выход");
    names.clear();
    for (const QAction* action : form.PopupMenu()->actions()) {
        names << action->objectName() + ":" + action->text();
    }
    EXPECT_EQ(names.join(","),
              "SaveToClipBoard:Картинка,N2:,N3:Сохранить в буфер,N8:Записать в файл,"
              "ExportDrawing:Экспорт чертежа (PDF, SVG)...");
}

TEST_F(TandemFormTest, AboutTheProgram) {
    QStringList menus;
    for (const QAction* menu : form.menuBar()->actions()) menus << menu->text();
    EXPECT_EQ(menus.join(","), "&Файл,&Расчёт,&Справка");  // Alt+Ф, Alt+Р, Alt+С
    form.findChild<QAction*>("About")->trigger();
    // The fake keeps a message as its title and text joined by a bar, hence "О программе|Tandem ".
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages.front().startsWith(QString("О программе|Tandem ") + TANDEM_VERSION))
        << dialogs.messages.front().toStdString();
}

// Screen readers name every field by its box and the labels before it (its
// buddies): no two alike.
TEST_F(TandemFormTest, EveryFieldHasANameForScreenReaders) {
    QStringList names;
    for (const auto& info : NumericFields()) {
        QLineEdit* edit = form.Field(info.field)->Edit();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        // The query may return null, and the next line would dereference it, so the test stops
        // here.
        ASSERT_NE(accessible, nullptr);
        names << accessible->text(QAccessible::Name);
    }
    names << QAccessible::queryAccessibleInterface(form.NameEdit())->text(QAccessible::Name);
    // The numeric fields and the name field make 18 names. The set drops duplicates, so it has 18
    // entries only if no two are alike.
    EXPECT_EQ(names.size(), 18);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 18)
        << names.join(" | ").toStdString();
    EXPECT_FALSE(names.contains(QString()));
    // Indexing by the enum works because the names were gathered in the order of NumericFields(),
    // which must follow the enum. A field in a box is named "box: label"; Scale, outside the
    // boxes, has its label alone.
    EXPECT_EQ(names[static_cast<int>(NumericField::UnitSpeed)],
              "Параметры ПЭП: Скорость звука (м/c) в волноводе");
    EXPECT_EQ(names[static_cast<int>(NumericField::Angle1)], "ПЭП 1: Угол призмы (град)");
    EXPECT_EQ(names[static_cast<int>(NumericField::Q)], "Параметры изделия: Наплавка (мм)");
    EXPECT_EQ(names[static_cast<int>(NumericField::Scale)], "Ширина (мм)");
    EXPECT_EQ(names.back(), "Обозначение");
    EXPECT_EQ(form.findChild<QLabel*>("Label13")->buddy(), form.Field(NumericField::Angle1));
}

TEST_F(TandemFormTest, TabVisitsTheFieldsInTheirOrder) {
    form.Field(NumericField::UnitSpeed)->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // 19 stops are the 18 text fields and the check box.
    for (int i = 0; i < 19; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // The focus may lie in the line edit inside a SpinEdit, while the name that is listed
        // belongs to the SpinEdit, so one step up is taken in that case.
        QWidget* named = focus->parentWidget() && qobject_cast<SpinEdit*>(focus->parentWidget())
                             ? focus->parentWidget()
                             : focus;
        visited << named->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited.join(","),
              "UnitSpeedSpinEdit,LSpinEdit,FSpinEdit,CTSpinEdit,DHeightSpinEdit,QSpinEdit,"
              "QCheckBox,Angle2SpinEdit,PEPSize2SpinEdit,PEPHeit2SpinEdit,Angle1SpinEdit,"
              "PEPSize1SpinEdit,PEPHeit1SpinEdit,WidthSpinEdit,ShiftSpinEdit,HeightSpinEdit,"
              "NetSpinEdit,ScaleSpinEdit,NameEdit");
}

TEST_F(TandemFormTest, EveryWiredChangeRedrawsAtOnce) {
    DesignTexts design;
    // The untouched designs are compared first, so a later difference comes from an edit and not
    // from the defaults. From here on one DesignTexts collects the edits, and each comparison
    // covers all those before it.
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));

    // Tabbing into CT and typing 5 replaces its text and redraws.
    form.Field(NumericField::CT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    design.Type(NumericField::CT, "5");
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));

    // A value set by code must redraw just as a typed one does; the mirror receives it as the text
    // "-20".
    form.Field(NumericField::HousingShift)->SetValue(-20);
    design.Type(NumericField::HousingShift, "-20");
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));

    form.NaplavkaBox()->click();
    design.SetNaplavka(true);
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));

    form.NameEdit()->setText("ПЭП-1");
    design.SetPEPName("ПЭП-1");
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));
}

// "2,5" (in the user's separator) is no integer: it reads as the field's
// minimum, as the sheet shows, and the field says so in red.
TEST_F(TandemFormTest, ATextThatIsNoIntegerIsShownInRedWithWhatItReads) {
    SpinEdit* height = form.Field(NumericField::DHeight);
    // The usual colour is read before typing, because it depends on the palette in use.
    const QColor normal = height->Edit()->palette().color(QPalette::Text);
    height->setFocus(Qt::TabFocusReason);
    const QString typed = "2" + QLocale().decimalPoint() + "5";
    QTest::keyClicks(QApplication::focusWidget(), typed);
    // The text stays as typed while the value falls to the minimum, 1, so the field and what it
    // reads differ until the text is mended.
    EXPECT_EQ(height->Text(), typed);
    EXPECT_EQ(height->Value(), 1);
    EXPECT_EQ(height->Edit()->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    EXPECT_EQ(height->Edit()->toolTip(), "Не целое число: читается как 1");
    DesignTexts design;
    design.Type(NumericField::DHeight, typed.toStdString());
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));

    // Two Backspaces take the text from "2,5" to "2". That is an integer again, so both the red
    // and the tool tip must go.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(height->Text(), "2");
    EXPECT_EQ(height->Edit()->palette().color(QPalette::Text), normal);
    EXPECT_TRUE(height->Edit()->toolTip().isEmpty());
}

TEST_F(TandemFormTest, FrequencyTypedAsZeroShowsOneHundred) {
    SpinEdit* f = form.Field(NumericField::F);
    f->setFocus(Qt::TabFocusReason);
    // The 0 replaces the whole text, as the field was entered by Tab, and the field itself turns
    // it into 100. The mirror is therefore given "100".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    EXPECT_EQ(f->Text(), "100");
    DesignTexts design;
    design.Type(NumericField::F, "100");
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));
}

TEST_F(TandemFormTest, ApplyGivesTheSheetTheFontAndBeepsButOkAndCancelDoNot) {
    SheetFont big;
    big.size = 12;
    big.height = -16;
    big.color = 255;  // red
    // The script plays the user: it changes the font in place, calls apply for each press of
    // Apply, and returns true for OK or false for Cancel.
    dialogs.fontScript = [&](SheetFont& font, const std::function<void(const SheetFont&)>& apply) {
        font = big;
        apply(font);
        apply(font);
        return false;  // Cancel after two Applies
    };
    form.ChooseSheetFont();
    // One beep for each of the two Applies and none for Cancel, which also leaves the applied font
    // on the sheet.
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(form.DrawingArea()->Font(), big);
    DesignTexts design;
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design, big));

    // Only the size differs from the applied font, 10 instead of 12, so the checks below can tell
    // the two apart.
    SheetFont chosen = big;
    chosen.size = 10;
    dialogs.fontScript = [&](SheetFont& font, const std::function<void(const SheetFont&)>&) {
        EXPECT_EQ(font, big);  // the dialog starts from its own last font
        font = chosen;
        return true;
    };
    form.ChooseSheetFont();
    // OK changes only what the dialog remembers: the sheet keeps the font last applied, and no
    // beep is added to the two.
    EXPECT_EQ(form.DrawingArea()->Font(), big);
    EXPECT_EQ(form.FontDialogFont(), chosen);
    EXPECT_EQ(beeps, 2);
}

// One drawing of the sheet per change; the paint after it only shows the
// picture, and a paint for any other cause draws again.
TEST_F(TandemFormTest, EachChangeDrawsTheSheetOnce) {
    PaintBox* area = form.DrawingArea();
    // Lets the paints from showing the window finish, so that they are not counted for the first
    // change.
    QTest::qWait(20);
    const auto drawsFor = [&](const std::function<void()>& change) {
        // Only the difference counts, since the window has already drawn by now. A count of 2
        // would mean that the paint after the change drew the sheet a second time.
        const int before = area->DrawCount();
        change();
        QTest::qWait(20);  // the paint that follows
        return area->DrawCount() - before;
    };
    SpinEdit* ct = form.Field(NumericField::CT);
    EXPECT_EQ(drawsFor([&] {
                  ct->setFocus(Qt::TabFocusReason);
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
              }),
              1);
    // The focus is still in CT, so the arrow key acts on the same field.
    EXPECT_EQ(drawsFor([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); }), 1);
    SheetFont applied;
    applied.size = 10;
    dialogs.fontScript = [&](SheetFont&, const std::function<void(const SheetFont&)>& apply) {
        apply(applied);
        return false;
    };
    EXPECT_EQ(drawsFor([&] { form.ChooseSheetFont(); }), 1);
    EXPECT_EQ(drawsFor([&] { area->repaint(); }), 1);  // as when uncovered
}

// The window and the command line draw the same picture of the same design.
TEST_F(TandemFormTest, TheWindowsPictureIsTheCommandLinesPicture) {
    // Typing 7 over the text and ticking the box give the same design as CT=7 and Naplavka=1 on
    // the command line below.
    form.Field(NumericField::CT)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    form.NaplavkaBox()->click();
    const TempDir dir;
    // The slash binds tighter than the plus, so the path is built first and then appended to the
    // arguments.
    const CliResult cli = RunCli("render --set CT=7 --set Naplavka=1 -o " + dir / "cli.png");
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    QImage drawn(QString::fromStdString(dir / "cli.png"));
    // A loaded PNG may come in another pixel format, and QImage compares unequal across formats,
    // so it is converted first.
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), form.DrawingArea()->Image());
}

TEST_F(TandemFormTest, AHandlerErrorIsShownAndTheWindowLivesOn) {
    // Guarded turns the exception into an error dialog instead of letting it out. The fake keeps
    // it as title and text, with a full stop added to the thrown message.
    form.Guarded([] { throw std::runtime_error("Unable to write to /x/y.tnd"); });
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front(), "ui_tests|Unable to write to /x/y.tnd.");
    // The window must still follow a change after the error.
    form.Field(NumericField::Angle1)->SetValue(45);
    DesignTexts design;
    design.Type(NumericField::Angle1, "45");
    EXPECT_EQ(form.DrawingArea()->Image(), DirectRender(design));
}

// Counts the paints of one widget.
class PaintCounter final : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on. True would swallow the paint, and the widget would never
        // draw.
        return false;
    }
};

TEST_F(TandemFormTest, APaintDoesNotAskForAnotherPaint) {
    PaintCounter counter;
    // The counter is local and goes before the form; a destroyed QObject is taken off as an event
    // filter by Qt.
    form.DrawingArea()->installEventFilter(&counter);
    form.DrawingArea()->update();
    // Were each paint to ask for the next, this time would hold far more than three. The upper
    // limit leaves room for a paint or two left over from showing the window.
    QTest::qWait(200);
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, 3);
}

TEST_F(TandemFormTest, ExitClosesTheWindow) {
    form.findChild<QAction*>("ExitProgramm")->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TandemFormTest, ResizingFollowsWithTheDrawingArea) {
    form.resize(1200, 700);
    QTest::qWait(20);
    EXPECT_EQ(form.DrawingArea()->width(), 1200);
    // The width alone could change with an old picture still inside, so the image is checked too.
    EXPECT_EQ(form.DrawingArea()->Image().width(), 1200);
    // The window is first put partly off the screen; the resize after it must bring the whole
    // frame, title bar included, back to 0 or beyond.
    form.move(-50, -40);
    form.resize(1000, 600);
    QTest::qWait(20);
    EXPECT_GE(form.frameGeometry().top(), 0);
    EXPECT_GE(form.frameGeometry().left(), 0);
}

}  // namespace
}  // namespace tandem
