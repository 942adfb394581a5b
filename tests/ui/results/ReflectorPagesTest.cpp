#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "TestFiles.h"
#include "commands/ProjectCommands.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "results/BevelPage.h"
#include "results/PlanPage.h"
#include "results/ReportList.h"
#include "results/ResultsPanel.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

class ReflectorPagesTest : public testing::Test {
  protected:
    void SetUp() override {
        form.show();
        form.findChild<QAction*>("ShowResults")->trigger();
    }
    QString Shown() const { return form.Results()->ResultsList()->Text(); }
    void TypeSpeed(const QString& text) {
        QLineEdit* edit = form.Results()->LongitudinalSpeedEdit();
        edit->setText(text);
        emit edit->textEdited(text);
    }

    FakeDialogs dialogs;
    TTandemForm form{dialogs};
};

// 100 mm, prisms at 46 and 36: the pair sees a face tilted 7.539 degrees.
TEST_F(ReflectorPagesTest, TheResultsShowTheReflectorThePairSees) {
    form.Field(NumericField::DHeight)->SetValue(100);
    form.Field(NumericField::Angle1)->SetValue(46);
    form.Field(NumericField::Angle2)->SetValue(36);
    const QString text = Shown();
    EXPECT_TRUE(text.contains("Отражатель")) << text.toStdString();
    EXPECT_TRUE(text.contains("наклонённый на 7.539 град от вертикали, нижним краем от ПЭП"));
    EXPECT_TRUE(text.contains("Скорость продольной волны в изделии 5920 м/с"));

    // c_L is typed in the panel, kept with the plan, and refused in red
    // where the plate cannot have it.
    TypeSpeed("6100");
    EXPECT_EQ(form.Results()->Piece().LongitudinalSpeed, 6100);
    EXPECT_TRUE(Shown().contains("Скорость продольной волны в изделии 6100 м/с"));
    EXPECT_TRUE(form.Projects().Modified());
    TypeSpeed("3000");  // below the shear speed, 3260
    EXPECT_EQ(form.Results()->Piece().LongitudinalSpeed, 6100);
    EXPECT_FALSE(form.Results()->LongitudinalSpeedEdit()->styleSheet().isEmpty());
    EXPECT_TRUE(form.Results()->LongitudinalSpeedEdit()->toolTip().contains("3260 м/с"));

    // A project opened brings its own c_L into the field.
    const TempDir dir;
    const std::string path = dir / "cl.tnd";
    WriteBytes(path, "[Scan_Plan]\r\nLongitudinalSpeed=5800\r\n");
    dialogs.unsavedAnswer = UnsavedAnswer::Discard;
    form.Projects().OpenFile(QString::fromStdString(path));
    EXPECT_EQ(form.Results()->LongitudinalSpeedEdit()->text(), "5800");
    EXPECT_TRUE(form.Results()->LongitudinalSpeedEdit()->styleSheet().isEmpty());
}

// A 10 degree bevel, near face, at 45 degrees: prisms of 43 and 28.
TEST_F(ReflectorPagesTest, TheBevelsAnglesGoIntoTheFields) {
    BevelPage* page = form.Results()->Bevel();
    form.Results()->Pages()->setCurrentWidget(page);
    ASSERT_TRUE(page->isVisible());
    page->findChild<QLineEdit*>("BevelEdit")->setText("10");
    EXPECT_TRUE(page->Angles()->text().contains("ПЭП 1 43°, ПЭП 2 28°"))
        << page->Angles()->text().toStdString();
    EXPECT_TRUE(page->Angles()->text().contains("видимый наклон 10.451°"));

    const QImage before = form.DrawingArea()->Image();
    page->ApplyButton()->click();
    EXPECT_EQ(form.Field(NumericField::Angle1)->Value(), 43);
    EXPECT_EQ(form.Field(NumericField::Angle2)->Value(), 28);
    EXPECT_NE(form.DrawingArea()->Image(), before);

    // The far face swaps them; a steep bevel warns, in red.
    page->findChild<QComboBox*>("BevelFaceBox")->setCurrentIndex(1);
    EXPECT_TRUE(page->Angles()->text().contains("ПЭП 1 28°, ПЭП 2 43°"));
    page->findChild<QComboBox*>("BevelFaceBox")->setCurrentIndex(0);
    page->findChild<QLineEdit*>("BevelEdit")->setText("30");
    EXPECT_TRUE(page->Warnings()->text().contains("меньше третьего критического"));
    EXPECT_TRUE(page->Warnings()->text().contains("Угол призмы ПЭП 2 меньше первого"));
    // Not a number: nothing to put into the fields.
    page->findChild<QLineEdit*>("BevelEdit")->setText("крутой");
    EXPECT_FALSE(page->ApplyButton()->isEnabled());
}

}  // namespace
}  // namespace tandem
