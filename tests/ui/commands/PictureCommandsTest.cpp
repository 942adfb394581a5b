/*
 * Runs the commands that take the sheet out of the window: saving a picture, exporting a drawing,
 * copying and printing. The fixture shows a real TTandemForm whose dialogs are answered by
 * FakeDialogs, so a test sets the answer, runs the command and then looks at the file, the
 * clipboard or the recorded errors. Saved and copied pictures are compared with
 * DrawingArea()->Image(), while drawings and prints are searched as bytes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "QtPrinters.h"
#include "TestFiles.h"
#include "TestRowName.h"
#include "commands/SheetCommands.h"
#include "design/PaintBox.h"
#include "design/SpinEdit.h"
#include "files/TempDir.h"
#include "ui/common/FakeDialogs.h"
#include "window/TandemForm.h"

namespace tandem {
namespace {

class PictureCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        // One value is changed after the window is shown, so the pictures compared later are of a
        // sheet redrawn after a change.
        form.show();
        form.Field(NumericField::Angle1)->SetValue(40);  // redraws at once
    }
    FakeDialogs dialogs;
    // The form refers to dialogs, which must therefore be declared first: members are built in
    // order and destroyed in reverse.
    TTandemForm form{dialogs};
};

TEST_F(PictureCommandsTest, TheSavedPictureIsTheDrawingAreaPixelForPixel) {
    const std::string name = "/tmp/tandem-sheet.wmf";
    // A file left by an earlier run could let the test pass without a save.
    std::remove(name.c_str());
    dialogs.pictureName = QString::fromStdString(name);
    form.Sheet().SavePicture();
    QImage saved;
    // The format is named because the contents are BMP although the name ends in .wmf.
    ASSERT_TRUE(saved.load(QString::fromStdString(name), "BMP"));
    EXPECT_EQ(saved.size(), QSize(972, 363));
    // The loaded file may have another pixel format, so it is brought to RGB32 before the
    // comparison.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form.DrawingArea()->Image());
    std::remove(name.c_str());

    dialogs.pictureName.reset();  // cancelled: no file
    form.Sheet().SavePicture();
    EXPECT_FALSE(std::filesystem::exists(name));
    // Counts both dialogs, the cancelled one included.
    EXPECT_EQ(dialogs.pictureDialogs, 2);
}

// The drawing: the area's width, true to scale (Scale 100 is 100 mm on
// paper), every legend row, texts as text.
TEST_F(PictureCommandsTest, TheSheetIsExportedAsADrawing) {
    const TempDir dir;
    dialogs.drawingName = QString::fromStdString(dir / "sheet.svg");
    form.findChild<QAction*>("ExportDrawing")->trigger();
    const std::string svg = ReadBytes(dir / "sheet.svg");
    // Ten units of the view box make one millimetre: 1000 by 547 is 100 by 54.7 mm.
    EXPECT_TRUE(svg.find("<svg width=\"100mm\" height=\"54.7mm\"\n viewBox=\"0 0 1000 547\"") !=
                std::string::npos)
        << svg.substr(0, 200);
    EXPECT_NE(svg.find(">Длина </text>"), std::string::npos);  // the last legend row is in

    dialogs.drawingName = QString::fromStdString(dir / "sheet.pdf");
    form.findChild<QAction*>("ExportDrawing")->trigger();
    EXPECT_TRUE(ReadBytes(dir / "sheet.pdf").starts_with("%PDF"));

    dialogs.drawingName = "/nonexistent-dir/sheet.pdf";
    form.findChild<QAction*>("ExportDrawing")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front(), "ui_tests|Cannot create file /nonexistent-dir/sheet.pdf.");
    // The folder holds just sheet.svg and sheet.pdf, so the exports left no temporary files
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
    // The snapshot of the area stays what it was.
    EXPECT_EQ(form.DrawingArea()->Image().size(), QSize(972, 363));
}

struct RefusedScaleCase {
    const char* what;
    const char* scale;  // typed, not yet committed
    const char* refusal;
};

void PrintTo(const RefusedScaleCase& c, std::ostream* os) { *os << "Scale " << c.scale; }

class RefusedScaleTest : public PictureCommandsTest,
                         public testing::WithParamInterface<RefusedScaleCase> {};

// Without a positive width in millimetres the sheet has no true scale, and
// past 200 inches it is no page: the export names the value, as the command
// line does, and writes nothing.
TEST_P(RefusedScaleTest, TheDrawingIsRefused) {
    const TempDir dir;
    dialogs.drawingName = QString::fromStdString(dir / "sheet.pdf");
    // setText changes the edit without committing the value to the field, so the export itself has
    // to take up what is typed.
    form.Field(NumericField::Scale)->Edit()->setText(GetParam().scale);
    form.findChild<QAction*>("ExportDrawing")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().startsWith(QString("ui_tests|") + GetParam().refusal))
        << dialogs.errors.front().toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "sheet.pdf"));
}

// Each refusal is only the beginning of the message and is matched with startsWith.
INSTANTIATE_TEST_SUITE_P(
    PictureCommands, RefusedScaleTest,
    testing::Values(RefusedScaleCase{"a Scale below one", "-5",
                                     "Scale -5: a drawing true to scale"},
                    RefusedScaleCase{"the largest Scale", "2147483647",
                                     "Scale 2147483647: a drawing true to scale of 972 x "}),
    RowNameFromWhat());

TEST_F(PictureCommandsTest, AnUnwritableNameIsReported) {
    dialogs.pictureName = "/nonexistent-dir/p.bmp";
    // Guarded turns the failure of the command into an error box, where the test can read it.
    form.Guarded([&] { form.Sheet().SavePicture(); });
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front(), "ui_tests|Cannot create file /nonexistent-dir/p.bmp.");
}

TEST_F(PictureCommandsTest, TheClipboardReceivesTheSheet) {
    // Text is put in first, so that a copy which did nothing would leave no image to compare.
    QApplication::clipboard()->setText("before");
    form.Sheet().CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              form.DrawingArea()->Image());
}

TEST_F(PictureCommandsTest, PrintingToAPdfFileAndCancelling) {
    const std::string pdf = "/tmp/tandem-form-print.pdf";
    std::remove(pdf.c_str());
    form.Sheet().Print();  // no script: the dialog is cancelled
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // The script plays a user who picks a PDF file in the print dialog; true stands for OK.
    dialogs.printScript = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    form.Sheet().Print();
    const std::string bytes = ReadBytes(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF"));
    // The PDF holds the sheet as an image 972 pixels wide, the width of the drawing area, so it
    // was not resampled for the page.
    EXPECT_NE(bytes.find("/Width 972"), std::string::npos);
    std::remove(pdf.c_str());

    form.Sheet().SetUpPrinter();
    EXPECT_EQ(dialogs.setUpDialogs, 1);
}

}  // namespace
}  // namespace tandem
