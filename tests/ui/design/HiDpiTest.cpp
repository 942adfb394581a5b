// The drawing area on a screen with two device pixels to a logical one: the
// sheet shown is drawn at the device's pixels, the picture the commands copy
// stays the logical one. A program of its own, since the scale factor is
// set before the application starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include "DrawCoverageChart.h"
#include "DrawScheme.h"
#include "design/DesignTexts.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "font/FontSubstitutes.h"
#include "raster/RasterSurface.h"
#include "results/PlanPage.h"
#include "results/ResultsPanel.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

TEST(HiDpi, TheSheetIsDrawnAtTheDevicesPixels) {
    FakeDialogs dialogs;
    TTandemForm form(dialogs);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PaintBox* area = form.DrawingArea();
    ASSERT_DOUBLE_EQ(area->devicePixelRatioF(), 2.0);
    EXPECT_EQ(area->size(), QSize(972, 363));

    const QImage shown = area->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1944, 726));
    // The vertical grid line at logical x 933 is one device pixel wide.
    const QRgb aqua = qRgb(0, 255, 255);
    EXPECT_EQ(shown.pixel(1866, 300), aqua);
    EXPECT_NE(shown.pixel(1865, 300), aqua);
    EXPECT_NE(shown.pixel(1867, 300), aqua);
    // So is the plate's top surface at logical y 181.
    EXPECT_EQ(shown.pixel(1900, 362), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(1900, 361), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(1900, 363), qRgb(0, 0, 0));

    // What print, clipboard and picture file copy is today's logical raster.
    DesignTexts design;
    QImage logical(972, 363, QImage::Format_RGB32);
    RasterSurface surface(logical);
    DrawScheme(surface, design, QLocale().decimalPoint().toStdString(), Language::Russian);
    EXPECT_EQ(area->Image(), logical);
}

// The zone plan's chart, too, is laid out on the logical pixels and drawn
// on the device's: all of its image, not its top-left quarter.
TEST(HiDpi, TheCoverageChartIsDrawnAtTheDevicesPixels) {
    FakeDialogs dialogs;
    TTandemForm form(dialogs);
    form.show();
    form.Field(NumericField::DHeight)->SetValue(60);
    form.Field(NumericField::Angle1)->SetValue(36);
    form.Field(NumericField::Angle2)->SetValue(36);
    form.ShowResults(true);
    PlanPage* page = form.Results()->Plan();
    form.Results()->Pages()->setCurrentWidget(page);
    const QImage& chart = page->ChartImage();
    ASSERT_EQ(chart.size(), QSize(600, 720));

    QImage logical(300, 360, QImage::Format_RGB32);
    RasterSurface surface(logical);
    DrawCoverageChart(surface, {0, 0, 300, 360}, page->Plan(), 60, ".", Language::Russian);
    // Lines and fills fall on the same places; texts are set finer.
    int same = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 300; ++x) same += chart.pixel(2 * x, 2 * y) == logical.pixel(x, y);
    }
    EXPECT_GE(same, 300 * 360 * 9 / 10);
}

}  // namespace
}  // namespace tandem

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tandem::InstallFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
