#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "DrawCoverageChart.h"
#include "ProjectFile.h"
#include "TestFiles.h"
#include "commands/ProjectCommands.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "plan/PlanTable.h"
#include "raster/RasterSurface.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

// The thick section of the plan's worked numbers: 60 mm, both prisms at 36.
class PlanPageTest : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        form.Field(NumericField::DHeight)->SetValue(60);
        form.Field(NumericField::Angle1)->SetValue(36);
        form.Field(NumericField::Angle2)->SetValue(36);
        form.findChild<QAction*>("ShowResults")->trigger();
        form.Results()->Pages()->setCurrentWidget(page);
    }
    QString Cell(int row, int column) const { return page->Table()->item(row, column)->text(); }
    void Type(const char* field, const QString& text) {
        auto* edit = page->findChild<QLineEdit*>(field);
        edit->setText(text);
        emit edit->textEdited(text);
    }

    FakeDialogs dialogs;
    TTandemForm form{dialogs};
    PlanPage* page = form.Results()->Plan();
};

// The page works the plan out again only when something it reads changed,
// and draws the chart on the image it keeps: whatever changed, it shows
// the plan and the chart made afresh.
TEST_F(PlanPageTest, ShowsThePlanOfTheDesignAsItIsNow) {
    DesignParameters design;
    design.DHeight = 60;
    design.Angle1 = 36;
    design.Angle2 = 36;
    Language language = Language::Russian;
    const auto type = [&](NumericField field, int32_t value) {
        form.Field(field)->SetValue(value);
        design.*(FieldInfo(field).member) = value;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first", [] {}},
        {"the spacing", [&] { type(NumericField::L, 50); }},
        {"the grid", [&] { type(NumericField::Net, 5); }},
        {"an angle", [&] { type(NumericField::Angle1, 40); }},
        {"the housing's shift", [&] { type(NumericField::HousingShift, 4); }},
        {"the zones", [&] { page->findChild<QSpinBox*>("PlanZonesEdit")->setValue(4); }},
        {"the language",
         [&] {
             page->SetLanguage(Language::English);
             language = Language::English;
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        const ZonePlan fresh = ComputeZonePlan(design, page->Inputs());
        EXPECT_EQ(PlanTableText(page->Plan(), ','), PlanTableText(fresh, ','));
        QImage chart(page->ChartImage().size(), QImage::Format_RGB32);
        RasterSurface surface(chart);
        DrawCoverageChart(surface, {0, 0, chart.width(), chart.height()}, fresh, design.DHeight,
                          ".", language);
        EXPECT_TRUE(page->ChartImage() == chart);
    }
}

TEST_F(PlanPageTest, ShowsTheZonesTheirFlagsAndTheUncoveredDepths) {
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(form.Results()->Pages()->tabText(1), "План зон");
    page->findChild<QSpinBox*>("PlanZonesEdit")->setValue(4);
    ASSERT_EQ(page->Table()->rowCount(), 4);
    const QStringList spacings{"105.773", "75.552", "45.331", "15.11"};
    const QStringList bands{"9.927…17.288", "12.591…31.482", "28.443…45.676", "44.294…59.87"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 2), spacings[row]);
        EXPECT_EQ(Cell(row, 6), bands[row]);
    }
    EXPECT_TRUE(Cell(0, 10).contains("шаг больше 89 мм")) << Cell(0, 10).toStdString();
    EXPECT_EQ(page->Table()->item(0, 10)->foreground().color(), QColor("#c00000"));
    EXPECT_EQ(page->UncoveredText()->text(), "Не покрыто: 0…9.927; 59.87…60 мм");
    EXPECT_TRUE(page->Summary()->text().contains("наименьший шаг 14.833 мм"));

    // The chart follows: a bar of each zone's colour stands beside the plate.
    EXPECT_FALSE(page->ChartImage().isNull());
    EXPECT_TRUE(page->ChartImage().allGray() == false);

    // The design changes the plan at once; the default one has no band at all.
    for (const auto field : {NumericField::DHeight, NumericField::Angle1, NumericField::Angle2})
        form.Field(field)->SetValue(FieldInfo(field).defaultValue);
    EXPECT_TRUE(page->Summary()->text().contains("мёртвая зона под корпусом (13.205 мм)"))
        << page->Summary()->text().toStdString();
}

TEST_F(PlanPageTest, EachKindTakesItsOwnInputs) {
    auto* kind = page->findChild<QComboBox*>("PlanKindBox");
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    Type("PlanOverlapEdit", "2");
    EXPECT_EQ(page->Inputs().Kind, PlanKind::Automatic);
    ASSERT_EQ(page->Table()->rowCount(), 4);
    EXPECT_EQ(Cell(0, 2), "111.956");
    EXPECT_EQ(Cell(3, 6), "44.44…60");
    EXPECT_FALSE(page->findChild<QSpinBox*>("PlanZonesEdit")->isEnabled());

    kind->setCurrentIndex(2);
    emit kind->activated(2);
    Type("PlanSpacingsEdit", "70; 45 20");
    EXPECT_EQ(page->Inputs().Spacings, (std::vector<double>{70, 45, 20}));
    EXPECT_EQ(Cell(0, 6), "15.504…34.089");
    Type("PlanCapEdit", "10");
    EXPECT_EQ(Cell(0, 6), "19.854…34.089");

    // A field that holds no number turns red and keeps the value it had.
    Type("PlanCapEdit", "десять");
    EXPECT_EQ(page->Inputs().CapHalfWidth, 10);
    EXPECT_FALSE(page->findChild<QLineEdit*>("PlanCapEdit")->styleSheet().isEmpty());
    // A bad list keeps the last good one.
    Type("PlanSpacingsEdit", "70; x");
    EXPECT_EQ(page->Inputs().Spacings, (std::vector<double>{70, 45, 20}));
    // A refused plan says why, in red, and lists no zones.
    Type("PlanSpacingsEdit", "");
    EXPECT_EQ(page->Table()->rowCount(), 0);
    EXPECT_TRUE(page->Summary()->text().contains("План не составить"));
}

// The plan is part of the design: saved with it, opened with it, and a change
// of it is a change that the window asks about before it is lost.
TEST_F(PlanPageTest, TheInputsGoWithTheProject) {
    const TempDir dir;
    const std::string path = dir / "plan.tnd";
    form.Projects().Save(path);
    EXPECT_FALSE(form.Projects().Modified());
    Type("PlanOverlapEdit", "2,5");
    EXPECT_EQ(page->Inputs().Overlap, 2.5);
    EXPECT_TRUE(form.Projects().Modified());
    form.Projects().Save(path);
    EXPECT_NE(ReadBytes(path).find("[Scan_Plan]\r\nKind=equal\r\nZones=3\r\nOverlap=2.5\r\n"),
              std::string::npos);

    Type("PlanOverlapEdit", "7");
    form.Projects().OpenFile(QString::fromStdString(path));
    EXPECT_EQ(dialogs.unsavedQuestions, 1);
    EXPECT_EQ(page->Inputs().Overlap, 2.5);
    EXPECT_EQ(page->findChild<QLineEdit*>("PlanOverlapEdit")->text(), "2.5");
    EXPECT_FALSE(form.Projects().Modified());
}

TEST_F(PlanPageTest, TheTableGoesToTheClipboardAndToACsvFile) {
    page->CopyTable();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Zone\tTargetFrom\tTargetTo\tL\t")) << copied.toStdString();
    EXPECT_EQ(copied.count('\n'), 4);

    const TempDir dir;
    dialogs.tableName = QString::fromStdString(dir / "plan.csv");
    page->SaveCsv();
    const std::string csv = ReadBytes(dir / "plan.csv");
    EXPECT_TRUE(csv.starts_with("Zone,TargetFrom,TargetTo,L,")) << csv;
    EXPECT_EQ(QString::fromStdString(csv), QString(copied).replace('\t', ','));

    // A place that cannot be written is an error box, not a silent loss.
    dialogs.tableName = "/nonexistent-dir/plan.csv";
    page->SaveCsv();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("/nonexistent-dir/plan.csv"));
}

// The page's own handlers run through the window's guard: an error is the
// window's error box, shown once, and the page goes on.
TEST_F(PlanPageTest, AnErrorOfThePageIsTheWindowsErrorBox) {
    dialogs.tableName = "/nonexistent-dir/plan.csv";
    QTest::mouseClick(page->findChild<QPushButton*>("SavePlanCsvButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().startsWith("ui_tests|"))
        << dialogs.errors.front().toStdString();
    EXPECT_TRUE(dialogs.errors.front().contains("/nonexistent-dir/plan.csv"));

    page->findChild<QSpinBox*>("PlanZonesEdit")->setValue(4);
    EXPECT_EQ(page->Table()->rowCount(), 4);
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// "Отчёт (PDF)..." files the design with the plan the page shows.
TEST_F(PlanPageTest, TheReportTakesThePlanOfThePage) {
    page->findChild<QSpinBox*>("PlanZonesEdit")->setValue(4);
    const TempDir dir;
    const std::string path = dir / "report.pdf";
    dialogs.reportName = QString::fromStdString(path);
    form.findChild<QAction*>("SaveReport")->trigger();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    const std::string text = CommandOutput("pdftotext '" + path + "' -");
    for (const char* spacing : {"105.773", "75.552", "45.331", "15.11"})
        EXPECT_NE(text.find(spacing), std::string::npos) << spacing;

    dialogs.reportName = "/nonexistent-dir/report.pdf";
    form.findChild<QAction*>("SaveReport")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("/nonexistent-dir/report.pdf"));
}

}  // namespace
}  // namespace tandem
