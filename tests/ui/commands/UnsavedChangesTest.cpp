// Nothing typed is lost without a question: closing the window or opening
// another project over unsaved changes asks first.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "commands/ProjectCommands.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

// Drives a real main window through edits, closes, opens and saves, and checks when the question
// about unsaved changes comes up and what each answer does. The scripted dialogs stand between the
// two: a test sets the answer beforehand, acts on the window, then reads the counters and logs the
// fake kept. The window and the dialogs live for one test, so counts start at zero, but within a
// test they add up and the order of steps matters. The dialogs are declared before the window that
// uses them, so they outlive it.
class UnsavedChangesTest : public testing::Test {
  protected:
    // Key clicks and focus checks need an active window, hence the wait. The file's F of 2500
    // differs from the default 5000 and from the 4000 the tests type, so the three can be told
    // apart.
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        WriteBytes(project, "[Project]\r\nFSpinEdit=2500\r\n");
    }
    // A test may end with Cancel or Save as the answer; Discard lets the last close go through
    // without a veto or another write.
    void TearDown() override {
        dialogs.unsavedAnswer = UnsavedAnswer::Discard;
        form.close();
    }

    TempDir dir;
    std::string project = dir / "design.tnd";
    FakeDialogs dialogs;
    TTandemForm form{dialogs};
};

TEST_F(UnsavedChangesTest, ClosingAsksOnlyWhenTheDesignChanged) {
    EXPECT_TRUE(form.close());  // the defaults, untouched
    EXPECT_EQ(dialogs.unsavedQuestions, 0);
    form.show();

    // The accepted close above merely hid the window, so the same object, with its field values,
    // is shown again and edited.
    form.Field(NumericField::F)->SetValue(4000);
    dialogs.unsavedAnswer = UnsavedAnswer::Cancel;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.unsavedQuestions, 1);

    // Typed back to what it was, the design has not changed.
    form.Field(NumericField::F)->SetValue(5000);
    // The design is compared by value: F went 5000, 4000, 5000, so no question is added and the
    // count stays at 1.
    EXPECT_TRUE(form.close());
    EXPECT_EQ(dialogs.unsavedQuestions, 1);
    form.show();

    form.Field(NumericField::F)->SetValue(4000);
    dialogs.unsavedAnswer = UnsavedAnswer::Discard;
    EXPECT_TRUE(form.close());
    EXPECT_EQ(dialogs.unsavedQuestions, 2);
}

// Each part of the design is a change; the window's place and size and the
// remembered folder are not.
TEST_F(UnsavedChangesTest, EveryPartOfTheDesignAndNothingElseIsAChange) {
    const std::vector<std::pair<const char*, std::function<void()>>> asides = {
        {"the window moved", [&] { form.move(200, 150); }},
        {"the window resized", [&] { form.resize(1100, 700); }},
        {"the folder", [&] { form.Projects().SetFilesPath("/elsewhere/"); }},
    };
    // Nothing is saved or put back between these steps, so the untouched design must still count
    // as unmodified after all three together.
    for (const auto& [what, step] : asides) {
        SCOPED_TRACE(what);
        step();
        EXPECT_FALSE(form.Projects().Modified());
    }
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a field", [&] { form.Field(NumericField::L)->SetValue(50); }},
        {"the designation", [&] { form.NameEdit()->setText("T-2"); }},
        {"the cladding", [&] { form.NaplavkaBox()->setChecked(true); }},
        {"the font's size",
         [&] {
             // The font is read, altered in one member and set back, so the size alone can account
             // for the change.
             SheetFont font = form.DrawingArea()->Font();
             font.size = 12;
             form.DrawingArea()->SetFont(font);
         }},
        {"the font's colour",
         [&] {
             SheetFont font = form.DrawingArea()->Font();
             font.color = 255;
             form.DrawingArea()->SetFont(font);
         }},
        {"the zone plan",
         [&] {
             PlanInputs plan = form.Results()->Plan()->Inputs();
             plan.Zones = 4;
             form.Results()->Plan()->SetInputs(plan);
         }},
    };
    for (const auto& [what, step] : changes) {
        SCOPED_TRACE(what);
        // Saving makes the current state the new reference, so each step is judged alone and not
        // by what the step before left behind.
        form.Projects().Save(project);
        ASSERT_FALSE(form.Projects().Modified());
        step();
        EXPECT_TRUE(form.Projects().Modified());
    }
}

TEST_F(UnsavedChangesTest, SaveOnCloseWritesTheCurrentFileOrAsksForAName) {
    form.Projects().OpenFile(QString::fromStdString(project));
    form.Field(NumericField::F)->SetValue(4000);
    dialogs.unsavedAnswer = UnsavedAnswer::Save;
    EXPECT_TRUE(form.close());
    EXPECT_NE(ReadBytes(project).find("FSpinEdit=4000\r\n"), std::string::npos);
    // The fake logs open and save dialogs in the same list, so an empty list rules out both.
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());  // saved where it came from

    // A design never saved asks for a name; cancelling it keeps the window.
    TTandemForm fresh(dialogs);
    fresh.show();
    fresh.NameEdit()->setText("ПЭП-9");
    // An empty name stands for a cancelled file dialog. The answer to the question is still Save,
    // so the close fails for want of a name.
    dialogs.fileName.reset();
    EXPECT_FALSE(fresh.close());
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
    // The name is given without an extension, and the file is then looked for as "named.tnd":
    // saving adds the ending.
    dialogs.fileName = QString::fromStdString(dir / "named");
    EXPECT_TRUE(fresh.close());
    EXPECT_NE(ReadBytes(dir / "named.tnd").find("PEPName="), std::string::npos);
}

TEST_F(UnsavedChangesTest, AFailedSaveKeepsTheWindowOpen) {
    form.Projects().OpenFile(QString::fromStdString(project));
    form.Field(NumericField::F)->SetValue(4000);
    ::chmod(project.c_str(), 0444);
    dialogs.unsavedAnswer = UnsavedAnswer::Save;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front().toStdString(), "ui_tests|Unable to write to " + project + ".");
}

TEST_F(UnsavedChangesTest, OpeningAnotherProjectAsksFirst) {
    const std::string other = dir / "other.tnd";
    WriteBytes(other, "[Project]\r\nCTSpinEdit=3000\r\n");
    // This edit makes the design modified; without it neither way of opening would have anything
    // to ask about.
    form.Field(NumericField::L)->SetValue(40);
    dialogs.unsavedAnswer = UnsavedAnswer::Cancel;
    dialogs.fileName = QString::fromStdString(other);
    form.Projects().Open();
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());               // asked before the dialog
    form.Projects().OpenFile(QString::fromStdString(other));  // as a drop
    // CT still holds its default 3260, not the other file's 3000, so the cancelled open loaded
    // nothing.
    EXPECT_EQ(form.Field(NumericField::CT)->Value(), 3260);
    EXPECT_EQ(dialogs.unsavedQuestions, 2);

    dialogs.unsavedAnswer = UnsavedAnswer::Discard;
    // The third question is answered with Discard, so the file dialog is reached and its scripted
    // name is loaded.
    form.Projects().Open();
    EXPECT_EQ(form.Field(NumericField::CT)->Value(), 3000);
    // Just opened: nothing to ask about.
    form.Projects().OpenFile(QString::fromStdString(project));
    EXPECT_EQ(dialogs.unsavedQuestions, 3);
}

// Ctrl+S writes the current project without a question, byte for byte what
// "Сохранить как..." writes; a design never saved asks for a name.
TEST_F(UnsavedChangesTest, CtrlSSavesToTheCurrentFile) {
    form.Projects().OpenFile(QString::fromStdString(project));
    form.Field(NumericField::Angle1)->SetValue(40);
    form.Field(NumericField::Angle1)->setFocus();
    // The key goes to whichever widget really holds the focus, which may be an inner editor of the
    // field, and has to reach the window's shortcut from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const std::string saved = ReadBytes(project);
    EXPECT_NE(saved.find("Angle1SpinEdit=40\r\n"), std::string::npos);

    const std::string copy = dir / "copy.tnd";
    dialogs.fileName = QString::fromStdString(copy);
    // Despite its object name, this action is the "save as" command, as the dialog title checked
    // below shows.
    form.findChild<QAction*>("CloseFile")->trigger();
    // The dialog proposed the open project's name.
    EXPECT_EQ(dialogs.fileDialogs.back().toStdString(),
              "Сохранить проект в файл как...|" + project);
    EXPECT_EQ(ReadBytes(copy), saved);
    EXPECT_FALSE(form.Projects().Modified());
}

TEST_F(UnsavedChangesTest, TheCommonKeysAndTheKeyboardPopup) {
    // Looks an action up by object name and gives its shortcut in Qt's portable text form, which
    // does not vary with the locale.
    const auto key = [&](const char* name) {
        return form.findChild<QAction*>(name)->shortcut().toString().toStdString();
    };
    EXPECT_EQ(key("OpenFile"), "Ctrl+O");
    EXPECT_EQ(key("CloseFile"), "Ctrl+Shift+S");
    EXPECT_EQ(key("Print"), "Ctrl+P");
    EXPECT_EQ(key("ExitProgramm"), "Ctrl+Q");
    EXPECT_EQ(key("SaveProject"), "Ctrl+S");

    PaintBox* area = form.DrawingArea();
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(area->hasFocus());
    QTest::keyClick(area, Qt::Key_F10, Qt::ShiftModifier);
    // The check runs right after the key click returns, so the menu has to open without blocking
    // until it is dismissed.
    EXPECT_TRUE(form.PopupMenu()->isVisible());
    // An open popup takes the mouse and keyboard input, so it is put away before TearDown closes
    // the window.
    form.PopupMenu()->hide();
}

}  // namespace
}  // namespace tandem
