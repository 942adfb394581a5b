/*
 * Drives a TTandemForm through its menu actions and fields and checks what the results panel and
 * the drawing then show. Expected rows are either literal Russian texts with their numbers or
 * reports made afresh from a design that the test keeps in step by hand. The fixture shows the
 * window first; the panel stays hidden until ShowResults is triggered, so a test that reads the
 * panel triggers it before anything else. The last test builds two windows of its own, one after
 * the other over one settings file, to follow the state from run to run.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>

#include "TestFiles.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "probe/LegendReport.h"
#include "reflector/ReflectorReport.h"
#include "results/ReportList.h"
#include "results/ResultsPanel.h"
#include "tandem/TandemReport.h"
#include "tandem/TandemResults.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

class ResultsPanelTest : public testing::Test {
  protected:
    void SetUp() override { form.show(); }
    // findChild gives null when no action bears the name, and callers use the result at once, so
    // the names here must match the object names exactly.
    QAction* Action(const char* name) { return form.findChild<QAction*>(name); }
    QString Shown() const { return form.Results()->ResultsList()->Text(); }

    // The form is handed a reference to the dialogs, so they are declared first: members are
    // destroyed in reverse order, and the form goes before them.
    FakeDialogs dialogs;
    TTandemForm form{dialogs};
};

TEST_F(ResultsPanelTest, OpensFromItsMenuWithTheResultsOfTheDesign) {
    EXPECT_FALSE(form.Results()->isVisible());
    Action("ShowResults")->trigger();
    ASSERT_TRUE(form.Results()->isVisible());
    EXPECT_EQ(form.Results()->windowTitle(), "Результаты расчёта");
    const QString text = Shown();
    EXPECT_TRUE(text.contains("Второй критический угол 55.916 град")) << text.toStdString();
    EXPECT_TRUE(text.contains("Глубина пересечения лучей 4.192 мм"));
    EXPECT_TRUE(text.contains("Время пробега от ПЭП до ПЭП 27.358 мкс"));
    EXPECT_TRUE(text.contains("лучи не пересекаются в изделии"));
    // Warnings stand out in red.
    const ReportList* list = form.Results()->ResultsList();
    // The search starts at the first row and stops at one hit, so a size of 1 means the warning
    // was found, not that it occurs once.
    const QModelIndexList warnings =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                             "лучи не пересекаются в изделии", 1, Qt::MatchContains);
    ASSERT_EQ(warnings.size(), 1);
    // It opens at its first row.
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    // indexAt takes viewport coordinates, so a point just inside the top left corner lies in the
    // topmost visible row.
    EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 0);
    EXPECT_EQ(warnings[0].data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#c00000"));
    // The main window keeps its own size.
    EXPECT_EQ(form.DrawingArea()->size(), QSize(972, 363));

    // Closing the panel unticks its menu item.
    form.Results()->close();
    EXPECT_FALSE(Action("ShowResults")->isChecked());
}

TEST_F(ResultsPanelTest, FollowsEveryChangeOfTheDesign) {
    Action("ShowResults")->trigger();
    const QString past = "ПЭП 1 за вторым критическим углом";
    EXPECT_FALSE(Shown().contains(past));
    // 60 degrees is beyond the second critical angle of 55.916 that the opening design reports, so
    // the warning comes; 30 is below it, so the same row must go again.
    form.Field(NumericField::Angle1)->SetValue(60);
    EXPECT_TRUE(Shown().contains(past));
    form.Field(NumericField::Angle1)->SetValue(30);
    EXPECT_FALSE(Shown().contains(past));
    form.Field(NumericField::L)->SetValue(9);
    EXPECT_TRUE(Shown().contains("Глубина пересечения лучей 6.058 мм"));
}

// The rows that change with few of the fields are kept between refreshes:
// whatever changes, the panel shows what the reports made afresh show.
TEST_F(ResultsPanelTest, ShowsTheReportsOfTheDesignAsItIsNow) {
    Action("ShowResults")->trigger();
    ResultsPanel& panel = *form.Results();
    // These variables mirror the window's state and must start at its defaults. The step "first"
    // changes nothing and so checks that they do.
    DesignParameters design;
    double speed = 5920;
    std::string separator = ".";
    Language language = Language::Russian;
    // Everything is captured by reference, so each call reports the values of that moment. The
    // order of tandem, reflector and legend rows matters, because the joined text is compared
    // whole.
    const auto fresh = [&] {
        std::vector<ReportRow> rows =
            TandemReport(ComputeTandemResults(design), separator, language);
        for (const auto& more : {ReflectorReport(design, speed, separator, language),
                                 LegendReport(design, separator, language)}) {
            rows.insert(rows.end(), more.begin(), more.end());
        }
        QStringList lines;
        for (const ReportRow& row : rows) lines << QString::fromStdString(row.text);
        return lines.join('\n');
    };
    const auto type = [&](NumericField field, int32_t value) {
        form.Field(field)->SetValue(value);
        // The field's info holds a pointer to the design's member, so one helper sets the number
        // in both the window and the mirror.
        design.*(FieldInfo(field).member) = value;
    };
    // Steps add up and none is undone: at the language step the spacing is still 9, the angle 44
    // and the speed 5921. A row wrongly kept from an earlier state therefore differs from the
    // fresh report. A new step must change the window and the mirror alike.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first", [] {}},
        {"the spacing", [&] { type(NumericField::L, 9); }},
        {"an angle", [&] { type(NumericField::Angle1, 44); }},
        {"the frequency", [&] { type(NumericField::F, 2500); }},
        {"the housing's shift", [&] { type(NumericField::HousingShift, 14); }},
        {"the cladding",
         [&] {
             form.NaplavkaBox()->setChecked(true);
             design.Naplavka = true;
         }},
        {"c_L",
         [&] {
             // Backspace turns the default 5920 into 592 and the typed 1 makes it 5921, so the
             // speed arrives by keystrokes as from a user.
             QTest::keyClick(panel.LongitudinalSpeedEdit(), Qt::Key_Backspace);
             QTest::keyClicks(panel.LongitudinalSpeedEdit(), "1");
             speed = 5921;
         }},
        {"the separator",
         [&] {
             panel.SetDecimalSeparator(",");
             separator = ",";
         }},
        {"the language",
         [&] {
             panel.SetLanguage(Language::English);
             language = Language::English;
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        panel.Refresh();
        EXPECT_EQ(Shown().toStdString(), fresh().toStdString());
    }
}

TEST_F(ResultsPanelTest, TheTargetDepthIsTypedIntoThePanel) {
    Action("ShowResults")->trigger();
    EXPECT_TRUE(Shown().contains("Расстояние между ПЭП для глубины 6 мм: 9.087 мм"));
    QLineEdit* depth = form.Results()->DepthEdit();
    // The plate is 12 mm thick, as 6 mm is its half. A depth of 9 leaves 3 mm of it instead of 6,
    // and the distance halves too, from 9.087 to 4.544.
    depth->setText("9");
    EXPECT_TRUE(Shown().contains("Расстояние между ПЭП для глубины 9 мм: 4.544 мм"));
    // A comma is read as a decimal point, while the row is still written with the panel's own
    // separator, the dot.
    depth->setText("7,5");
    EXPECT_TRUE(Shown().contains("Расстояние между ПЭП для глубины 7.5 мм"));
    // Not a number: half the plate again, and the field says so in red.
    depth->setText("глубоко");
    EXPECT_TRUE(Shown().contains("Расстояние между ПЭП для глубины 6 мм: 9.087 мм"));
    EXPECT_FALSE(depth->styleSheet().isEmpty());
    // An empty field is no error: the red goes, unlike with a text that is not a number.
    depth->clear();
    EXPECT_TRUE(depth->styleSheet().isEmpty());
}

// The panel is refreshed at every keystroke in the design; a reader scrolled
// down, or copying a selection, must not be sent back to the top each time.
TEST_F(ResultsPanelTest, ARefreshKeepsThePlaceAndTheSelection) {
    Action("ShowResults")->trigger();
    // The panel is made too small for its rows, and the events are processed so that the scroll
    // range is up to date. Without a range the place would be 0 and keeping it would prove
    // nothing.
    form.Results()->resize(300, 150);
    QApplication::processEvents();
    ReportList* list = form.Results()->ResultsList();
    QScrollBar* scroll = list->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    list->selectionModel()->select(
        QItemSelection(list->model()->index(3, 0), list->model()->index(4, 0)),
        QItemSelectionModel::Select);
    // Halfway differs from both ends, so a jump to the top or to the bottom would show.
    const int place = scroll->maximum() / 2;
    scroll->setValue(place);

    const QString before = Shown();
    form.Field(NumericField::CT)->SetValue(3300);
    QApplication::processEvents();
    // The text must really have changed, or the kept place and selection would say nothing about a
    // refresh.
    EXPECT_NE(Shown(), before);
    EXPECT_EQ(scroll->value(), place);
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 2);
    // The order of selectedRows is not promised, so the smaller of the two is compared with the
    // first selected row, 3.
    EXPECT_EQ(std::min(rows[0].row(), rows[1].row()), 3);

    // A field the results do not use leaves the rows untouched.
    QSignalSpy rewrites(list->model(), &QAbstractItemModel::dataChanged);
    // The spy was made after the change of CT, so it counts only what this field causes.
    form.Field(NumericField::Net)->SetValue(5);
    EXPECT_EQ(rewrites.count(), 0);
}

// Off, the sheet is the sheet as it always was; on, the crossing in the
// plate is marked where it lies: 6.058 mm deep and 4.587 mm on for L = 9.
TEST_F(ResultsPanelTest, CrossingMarksOnTheSheet) {
    form.Field(NumericField::L)->SetValue(9);
    const QImage plain = form.DrawingArea()->Image();
    // The pixel must not be green beforehand, or finding it green with the marks on would prove
    // nothing.
    EXPECT_NE(plain.pixel(530, 239), qRgb(0, 128, 0));
    Action("MarkCrossings")->trigger();
    EXPECT_EQ(form.DrawingArea()->Image().pixel(530, 239), qRgb(0, 128, 0));
    Action("MarkCrossings")->trigger();
    EXPECT_EQ(form.DrawingArea()->Image(), plain);
}

TEST(ResultsSettings, ThePanelAndTheMarksAreKeptFromRunToRun) {
    const TempDir dir;
    const std::string settings = dir / "tandem.ini";
    FakeDialogs dialogs;
    {
        TTandemForm first(dialogs, settings);
        first.show();
        first.findChild<QAction*>("ShowResults")->trigger();
        first.findChild<QAction*>("MarkCrossings")->trigger();
        // The window is closed and then destroyed at the end of the block, before the file is read
        // and the second window opens on it.
        first.close();
    }
    const std::string bytes = ReadBytes(settings);
    EXPECT_NE(bytes.find("[Tandem_Results]\r\nOpen=1\r\nMarkCrossings=1\r\n"), std::string::npos)
        << bytes;
    TTandemForm second(dialogs, settings);
    EXPECT_TRUE(second.findChild<QAction*>("MarkCrossings")->isChecked());
    second.show();
    // The ticked marks are checked before the window is shown; the panel is looked for only after
    // the event loop has run for a moment.
    QTest::qWait(20);
    EXPECT_TRUE(second.Results()->isVisible());
    EXPECT_TRUE(second.findChild<QAction*>("ShowResults")->isChecked());
}

}  // namespace
}  // namespace tandem
