/*
 * Checks the commands that open and save project files, and the settings a window keeps from run
 * to run. Each test works in a new folder under /tmp, answers the dialogs through FakeDialogs and
 * looks at the form, the recorded messages and the bytes of the files. A failed open or save must
 * leave the caption and the remembered folder alone. Closing a window writes its settings file,
 * which the next form reads when it is built. The last two tests compare what the window saves
 * with what the command line and ProjectState save.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "CliRunner.h"
#include "DrawScheme.h"
#include "FileNames.h"
#include "ProjectFile.h"
#include "ProjectState.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "commands/ProjectCommands.h"
#include "common/Beep.h"
#include "design/DesignTexts.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "raster/RasterSurface.h"
#include "ui/common/FakeDialogs.h"
#include "window/StartSettings.h"
#include "window/TandemForm.h"
#include "window/WindowFrame.h"

namespace tandem {
namespace {

class ProjectCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/tandem-ui-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable array. The slash
        // added next lets the tests append file names directly.
        folder = ::mkdtemp(name);
        folder += "/";
    }
    void TearDown() override {
        std::error_code ignored;
        // Some tests take the write permission from the folder, and without giving it back nothing
        // in it could be deleted. A subfolder left at 0555 needs no such step while it is empty.
        // Errors go into ignored, so that a failed clean-up does not throw.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
    // Forms refer to this object, so answers set after a form is built still reach it, and two
    // forms in one test share one record.
    FakeDialogs dialogs;
};

TEST_F(ProjectCommandsTest, SavedProjectOpensAgainWithEveryFieldTheFontAndTheCaption) {
    TTandemForm saving(dialogs);
    saving.Field(NumericField::Angle1)->SetValue(-45);
    saving.Field(NumericField::HousingWidth)->SetValue(70);
    saving.NaplavkaBox()->setChecked(true);
    saving.NameEdit()->setText("ПЭП-7");
    SheetFont font;
    font.family = "Liberation Serif";
    font.size = 12;
    font.color = 255;
    saving.ApplySheetFont(font);
    // Taken before the save, because SaveAs moves the remembered folder to the one it wrote to.
    const std::string before = saving.Projects().FilesPath();

    dialogs.fileName = QString::fromStdString(folder + "design");  // no extension
    saving.Projects().SaveAs();
    const std::string saved = folder + "design.tnd";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(saving.windowTitle().toStdString(), saved);
    EXPECT_EQ(saving.Projects().FilesPath(), folder);
    // The file keeps the folder remembered before the save.
    EXPECT_NE(ReadBytes(saved).find("FilesPath=" + before + "\r\n"), std::string::npos);
    // A file dialog is recorded as its title and the folder it started in, which is the folder
    // remembered before the save.
    EXPECT_EQ(dialogs.fileDialogs.back().toStdString(), "Сохранить проект в файл как...|" + before);

    TTandemForm opening(dialogs);
    // Read before anything is opened, since Open moves the remembered folder too.
    const std::string start = opening.Projects().FilesPath();
    dialogs.fileName = QString::fromStdString(saved);
    opening.Projects().Open();
    EXPECT_EQ(dialogs.fileDialogs.back().toStdString(), "Открыть проект|" + start);
    EXPECT_EQ(opening.windowTitle().toStdString(), saved);
    EXPECT_EQ(opening.Projects().FilesPath(), folder);
    // Fields that were not set above are compared as well, which catches a value that lands in the
    // wrong field.
    for (const auto& info : NumericFields()) {
        EXPECT_EQ(opening.Field(info.field)->Text(), saving.Field(info.field)->Text()) << info.name;
    }
    EXPECT_TRUE(opening.NaplavkaBox()->isChecked());
    EXPECT_EQ(opening.NameEdit()->text(), "ПЭП-7");
    EXPECT_EQ(opening.DrawingArea()->Font().family, "Liberation Serif");
    EXPECT_EQ(opening.DrawingArea()->Font().size, 12);
    EXPECT_EQ(opening.DrawingArea()->Font().color, 255);
    // The font dialog keeps its own font.
    EXPECT_EQ(opening.FontDialogFont(), SheetFont{});
}

// A project that differs only in the sheet's font is seen at once: the
// sheet is drawn anew in it, as when the font dialog applies one.
TEST_F(ProjectCommandsTest, AProjectThatChangesOnlyTheFontRedrawsTheSheet) {
    TTandemForm form(dialogs);
    form.show();
    // Lets the event loop show and draw the window first, so that the picture checked below has to
    // come from a redraw and not from the first painting.
    QTest::qWait(20);
    const std::string project = folder + "font.tnd";
    // Only the size is given. The other font values stay at their defaults, but the height must
    // follow the size, as the expected font below shows.
    WriteBytes(project, "[Font]\r\nSize=20\r\n");
    form.Projects().OpenFile(QString::fromStdString(project));

    SheetFont font;
    font.size = 20;
    font.height = HeightForPointSize(20);
    // The expected picture is drawn from scratch with the default design texts, at the area's own
    // size and in its pixel format, so the two images can be compared whole.
    QImage expected(form.DrawingArea()->size(), QImage::Format_RGB32);
    RasterSurface surface(expected);
    surface.SetFont(font);
    DesignTexts design;
    DrawScheme(surface, design, QLocale().decimalPoint().toStdString(), Language::Russian);
    EXPECT_EQ(form.DrawingArea()->Font(), font);
    EXPECT_EQ(form.DrawingArea()->Image(), expected);
}

TEST_F(ProjectCommandsTest, SaveAsOntoAnExistingFileAsksFirst) {
    TTandemForm form(dialogs);
    const std::string target = folder + "old.tnd";
    std::ofstream(target) << "old";
    dialogs.fileName = QString::fromStdString(folder + "old.txt");  // .txt becomes .tnd
    dialogs.confirmAnswer = false;
    form.Projects().SaveAs();
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(form.windowTitle(), "Расчет ПЭП типа тандем");
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The question names old.tnd, not the old.txt that was typed: the extension is settled before
    // the check for an existing file.
    EXPECT_EQ(dialogs.messages.front().toStdString(),
              "Confirm|Файл с именем \n" + target + "\nуже существует\nЗаписать в него?");
    EXPECT_FALSE(std::filesystem::exists(folder + "old.txt"));

    dialogs.confirmAnswer = true;
    form.Projects().SaveAs();
    // Saving into an existing file updates it and does not replace it: the text "old", which
    // belongs to no section, stays on top, and the sections follow after a blank line.
    EXPECT_TRUE(ReadBytes(target).starts_with("old\r\n\r\n[Options]"));
}

TEST_F(ProjectCommandsTest, OpeningAMissingFileOrAPipeSaysSoAndChangesNothing) {
    TTandemForm form(dialogs);
    const std::string path = form.Projects().FilesPath();
    dialogs.fileName = QString::fromStdString(folder + "nothing.tnd");
    form.Projects().Open();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front().toStdString(),
              "Information|Не существует Файл \n" + folder + "nothing.tnd");
    EXPECT_EQ(form.Projects().FilesPath(), path);
    EXPECT_EQ(form.windowTitle(), "Расчет ПЭП типа тандем");
    dialogs.fileName.reset();  // cancelled
    form.Projects().Open();
    // Still 1: a cancelled dialog brings no message.
    EXPECT_EQ(dialogs.messages.size(), 1);
    // A pipe without a writer would hang the window; it is no project file.
    const std::string pipe = folder + "pipe.tnd";
    // Opening a pipe for reading waits until something opens it for writing, so the kind of file
    // has to be checked before the open. The message is the same as for a missing file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    dialogs.fileName = QString::fromStdString(pipe);
    form.Projects().Open();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.back().toStdString(), "Information|Не существует Файл \n" + pipe);
}

// A project named on the command line or dropped on the window opens as
// "Открыть" would open it, caption and folder included.
TEST_F(ProjectCommandsTest, ProjectsOpenFromTheCommandLineAndByDrop) {
    const std::string project = folder + "named.tnd";
    WriteBytes(project, "[Project]\r\nCTSpinEdit=2345\r\n");
    TTandemForm form(dialogs);
    form.show();
    // OpenFile takes the name directly, so no dialog answer is set here.
    form.Projects().OpenFile(QString::fromStdString(project));
    EXPECT_EQ(form.Field(NumericField::CT)->Value(), 2345);
    EXPECT_EQ(form.windowTitle().toStdString(), project);
    EXPECT_EQ(form.Projects().FilesPath(), folder);

    // The extension is in upper case: whether a dropped file is taken must not depend on case.
    const std::string dropped = folder + "dropped.TND";
    WriteBytes(dropped, "[Project]\r\nCTSpinEdit=3000\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    // Qt delivers a drop only after the drag was accepted, so the two events are sent in that
    // order. Both point to data, which has to outlive them.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    EXPECT_EQ(form.Field(NumericField::CT)->Value(), 3000);
    EXPECT_EQ(form.windowTitle().toStdString(), dropped);

    // Only project files are taken; a missing one says so, as Open does.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile("/etc/hostname")});
    QDragEnterEvent refused(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared first, so that only the form could set it again.
    refused.setAccepted(false);
    QApplication::sendEvent(&form, &refused);
    EXPECT_FALSE(refused.isAccepted());
    form.Projects().OpenFile(QString::fromStdString(folder + "gone.tnd"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front().toStdString(),
              "Information|Не существует Файл \n" + folder + "gone.tnd");
}

TEST_F(ProjectCommandsTest, AFailedSaveIsShownAndChangesNeitherCaptionNorFolder) {
    TTandemForm form(dialogs);
    const std::string path = form.Projects().FilesPath();
    ::chmod(folder.c_str(), 0555);
    dialogs.fileName = QString::fromStdString(folder + "p.tnd");
    // Guarded turns the failure of SaveAs into an error box, and the test goes on to check what
    // the failure left behind.
    form.Guarded([&] { form.Projects().SaveAs(); });
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front().toStdString(),
              "ui_tests|Unable to write to " + folder + "p.tnd.");
    EXPECT_EQ(form.Projects().FilesPath(), path);
    EXPECT_EQ(form.windowTitle(), "Расчет ПЭП типа тандем");
}

TEST_F(ProjectCommandsTest, SettingsKeepThePlaceAndTheFolderFromRunToRun) {
    const std::string settings = folder + "tandem.ini";
    {
        // The first window's life ends with this block, before the second one begins: the settings
        // reach the file through close(), and the next form reads them in its constructor.
        TTandemForm first(dialogs, settings);
        EXPECT_EQ(first.frameGeometry().topLeft(), QPoint(10, 10));
        first.show();
        QTest::qWait(20);
        EXPECT_EQ(first.DrawingArea()->size(), QSize(972, 363));
        first.Projects().SetFilesPath("/some/where/");
        first.move(200, 150);
        first.close();
    }
    const std::string bytes = ReadBytes(settings);
    // move takes x and then y, so 200, 150 becomes Left=200 and Top=150. The file has Top first.
    EXPECT_TRUE(
        bytes.starts_with("[Options]\r\nFilesPath=/some/where/\r\n\r\n"
                          "[Main_Form_Position]\r\nTop=150\r\nLeft=200\r\n"))
        << bytes;
    TTandemForm second(dialogs, settings);
    EXPECT_EQ(second.frameGeometry().topLeft(), QPoint(200, 150));
    EXPECT_EQ(second.Projects().FilesPath(), "/some/where/");
    // Run after run, the window keeps its size.
    second.show();
    QTest::qWait(20);
    EXPECT_EQ(second.DrawingArea()->size(), QSize(972, 363));
    second.close();
    // A size saved with the window's borders and restored without them would change a little on
    // each run, so the size is checked after two restarts.
    TTandemForm third(dialogs, settings);
    third.show();
    QTest::qWait(20);
    EXPECT_EQ(third.DrawingArea()->size(), QSize(972, 363));
    third.close();

    // A place off every screen comes back to the corner.
    std::ofstream(settings, std::ios::trunc)
        << "[Main_Form_Position]\r\nTop=50000\r\nLeft=-90000\r\n";
    // The stream above is a temporary and closes at the end of its statement, so the file is
    // complete when the form reads it.
    TTandemForm lost(dialogs, settings);
    EXPECT_EQ(lost.frameGeometry().topLeft(), QPoint(10, 10));
}

// Extremes, no size and negative sizes: the window starts in the corner at
// its designed size, shows, and closes.
TEST_F(ProjectCommandsTest, AWindowPlacedOrSizedBeyondTheScreensStartsInTheCorner) {
    const std::string settings = folder + "tandem.ini";
    // The first entry takes all four keys to the ends of int, the next two break only the size,
    // and the last breaks only the place.
    const char* placements[] = {
        "Top=2147483647\r\nLeft=-2147483648\r\nWidth=2147483647\r\nHeight=2147483647",
        "Width=0\r\nHeight=0",
        "Width=-500\r\nHeight=-1",
        "Top=-2147483648\r\nLeft=2147483647",
    };
    for (const char* placement : placements) {
        // Written anew each time round, because closing the form has just put its own place into
        // this file.
        WriteBytes(settings, std::string("[Main_Form_Position]\r\n") + placement + "\r\n");
        TTandemForm form(dialogs, settings);
        EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(10, 10)) << placement;
        form.show();
        QTest::qWait(20);
        EXPECT_TRUE(form.isVisible()) << placement;
        EXPECT_EQ(form.DrawingArea()->size(), QSize(972, 363)) << placement;
        EXPECT_TRUE(form.close());
        // The corrected place is what gets saved, so the bad values do not come back on the next
        // run.
        EXPECT_NE(ReadBytes(settings).find("Top=10\r\nLeft=10\r\n"), std::string::npos);
    }
    // A size larger than every screen is held to the largest one (never
    // below the designed size).
    WriteBytes(settings, "[Main_Form_Position]\r\nWidth=30000\r\nHeight=30000\r\n");
    TTandemForm large(dialogs, settings);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // With 30000 stored, a screen 1920 wide gives 1920, while one 800 wide gives 982.
    EXPECT_EQ(large.Frame().OuterSize().width(), std::max(screen.width(), 982));
    EXPECT_LE(large.Frame().OuterSize().height(), std::max(screen.height(), 551));
}

// A project's place goes through the same rule when it is opened.
TEST_F(ProjectCommandsTest, AProjectPlacedOffEveryScreenOpensInTheCorner) {
    TTandemForm form(dialogs);
    form.show();
    QTest::qWait(20);
    // A width of 0 together with a huge height must leave this size, not one held to the screen.
    const QSize designed = form.Frame().OuterSize();
    const std::string project = folder + "far.tnd";
    WriteBytes(project,
               "[Main_Form_Position]\r\nTop=2147483647\r\nLeft=-2147483648\r\n"
               "Width=0\r\nHeight=2147483647\r\n[Project]\r\nCTSpinEdit=2345\r\n");
    dialogs.fileName = QString::fromStdString(project);
    form.Projects().Open();
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(10, 10));
    EXPECT_EQ(form.Frame().OuterSize(), designed);
    // A refused place does not stop the rest of the project from being taken over.
    EXPECT_EQ(form.Field(NumericField::CT)->Value(), 2345);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ProjectCommandsTest, ASettingsFileThatCannotBeWrittenStillLetsTheWindowClose) {
    const std::string settings = folder + "tandem.ini";
    TTandemForm form(dialogs, settings);
    form.show();
    ::chmod(folder.c_str(), 0555);
    // close() returns true when the window accepts the close event, so a failed write may cost an
    // error box but must not keep the window open.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front().toStdString(),
              "ui_tests|Unable to write to " + settings + ".");
}

// Another user's link at the settings file's name, in a sticky folder that
// everybody may write (a program copied to /tmp), must not lead the close
// into somebody else's file: the close says so and writes nothing.
TEST_F(ProjectCommandsTest, TheCloseWritesNoSettingsThroughAnotherUsersLink) {
    // Only root may give a file to another user, and without that the link would belong to the
    // user running the test and the case would not arise.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link away takes root";
    const std::string shared = folder + "shared/";
    std::filesystem::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    // The target lies outside the shared folder but still inside the test's own one, so the
    // machine's real passwd file is not involved.
    std::filesystem::create_directory(folder + "victim");
    const std::string victim = folder + "victim/passwd";
    const std::string before = "root:x:0:0:root:/root:/bin/bash\n";
    WriteBytes(victim, before);
    const std::string settings = shared + "tandem.ini";
    std::filesystem::create_symlink(victim, settings);
    // lchown changes the owner of the link itself; chown would follow the link and change the
    // target.
    ASSERT_EQ(::lchown(settings.c_str(), 65534, 65534), 0);

    TTandemForm form(dialogs, settings);
    form.show();
    EXPECT_TRUE(form.close());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front().toStdString(),
              "ui_tests|Unable to write to " + settings + ".");
    // The target must be what it was, neither rewritten nor emptied.
    EXPECT_EQ(ReadBytes(victim), before);
}

// Unsets an environment variable for one test and puts it back after.
class UnsetVariable {
  public:
    // The value is copied into a string before unsetenv, because the pointer from getenv need not
    // stay valid after the change.
    explicit UnsetVariable(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name)) m_value = value;
        ::unsetenv(name);
    }
    // A variable that was not set stays unset, while one set to an empty value comes back empty;
    // the optional tells the two apart.
    ~UnsetVariable() {
        if (m_value) ::setenv(m_name, m_value->c_str(), 1);
    }
    // A copy would put the variable back a second time, at the end of its own life.
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_name;
    std::optional<std::string> m_value;
};

// An installed program started without a home (from a service, or under
// `env -i`) keeps no settings: its start says so once, and its close neither
// reports an error nor makes a configuration folder at the root.
TEST_F(ProjectCommandsTest, WithoutAHomeTheStartSaysOnceThatNoSettingsAreKept) {
    const std::string program = folder + "bin/";
    std::filesystem::create_directory(program);
    ::chmod(program.c_str(), 0555);
    // Both variables are cleared, as either can lead to a configuration folder. The destructors
    // put them back however the test ends.
    const UnsetVariable home("HOME");
    const UnsetVariable xdgConfigHome("XDG_CONFIG_HOME");
    // The machine may already have this folder, so the test compares before and after instead of
    // expecting none.
    const bool rootConfigBefore = std::filesystem::exists("/.config/tandem");

    std::ostringstream err;
    // The program is said to lie in the read-only folder, so the settings have no place beside it
    // either. The form below gets both results: the path for the settings and the folder to start
    // in.
    const SettingsPlace place = StartSettingsPlace(program + "tandem", err);
    EXPECT_EQ(err.str(),
              "tandem: no usable home folder (HOME is not set); settings are not kept\n");
    {
        TTandemForm form(dialogs, place.path, place.startFolder);
        form.show();
        EXPECT_EQ(form.Projects().FilesPath(), program);
        EXPECT_TRUE(form.close());
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // No settings file, not even a temporary one, may be left beside the program.
    EXPECT_TRUE(std::filesystem::is_empty(program));
    EXPECT_EQ(std::filesystem::exists("/.config/tandem"), rootConfigBefore);
}

}  // namespace
}  // namespace tandem

namespace tandem {
namespace {

TEST_F(ProjectCommandsTest, TheWindowAndTheCommandLineSaveTheSameBytes) {
    TTandemForm form(dialogs);
    // The command line has no window, so this one is put at a fixed place and size, 10, 10 and 982
    // by 551. Elsewhere its file would differ from the other in the position section.
    form.move(10, 10);
    form.Frame().SetOuterSize({982, 551});
    form.Field(NumericField::Angle2)->SetValue(-20);
    form.NaplavkaBox()->setChecked(true);
    form.Projects().Save(folder + "window.tnd");
    // These are the two changes made in the window above, given as options; all else is left at
    // its defaults on both sides.
    const CliResult cli = RunCli("save --set Angle2=-20 --set Naplavka=1 -o " + folder + "cli.tnd");
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_EQ(ReadBytes(folder + "window.tnd"), ReadBytes(folder + "cli.tnd"));
}

// One rule lays a project over the present values in the window and on the
// command line: keys missing, unreadable or out of range come out alike.
TEST_F(ProjectCommandsTest, TheWindowAndTheCommandLineOpenAProjectAlike) {
    const std::string project = folder + "partial.tnd";
    // The file mixes plain values with a number followed by text, a Scale of 100000, a hexadecimal
    // width and many missing keys. The test does not say what each of these becomes, only that
    // both ways agree.
    WriteBytes(project,
               "[Options]\r\nFilesPath=/projects/\r\n\r\n"
               "[Font]\r\nName=Liberation Serif\r\nSize=12\r\n\r\n"
               "[Project]\r\nPEPName=T-9\r\nNaplavka=1\r\nAngle2SpinEdit=-20\r\n"
               "CTSpinEdit=77 m/s\r\nScaleSpinEdit=100000\r\nWidthSpinEdit=0x40\r\n\r\n"
               "[Scan_Plan]\r\nKind=fixed\r\nZones=5\r\nSpacings=70,45\r\n");
    TTandemForm form(dialogs);
    form.Projects().Load(project);
    form.Projects().Save(folder + "window.tnd");
    // ProjectState stands for the command line here: it lays the same file over its own starting
    // values and its result is saved without a window.
    ProjectState state(OwnFolder());
    state.ApplyProject(ReadProjectFile(project), OwnFolder());
    SaveProjectFile(folder + "state.tnd", state.Values());

    // The window's place is the frame's to settle with the screens.
    const auto design = [](std::string bytes) {
        // Cuts from the position section up to [Font], so both must be there in that order;
        // without the first one erase would throw.
        const std::size_t from = bytes.find("[Main_Form_Position]");
        return bytes.erase(from, bytes.find("[Font]") - from);
    };
    const std::string window = design(ReadBytes(folder + "window.tnd"));
    EXPECT_EQ(window, design(ReadBytes(folder + "state.tnd")));
    // Equal files could also mean that both sides ignored the project, so values from two of its
    // sections are looked for as well.
    EXPECT_NE(window.find("Name=Liberation Serif\r\nSize=12\r\n"), std::string::npos) << window;
    EXPECT_NE(window.find("Spacings=70,45"), std::string::npos) << window;
}

}  // namespace
}  // namespace tandem
