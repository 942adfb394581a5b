/*
 * Drives the font and picture-name dialogs from inside. The dialog call does not return until its
 * dialog closes, so each test first queues a zero-delay timer, whose callback runs in the event
 * loop of the open dialog. The callback looks the dialog up among the top-level widgets, checks or
 * edits it, then accepts or rejects it to let the call return. What the call returned or wrote
 * back is checked after that.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ProjectFile.h"
#include "QtPrinters.h"
#include "common/QtDialogs.h"

namespace tandem {
namespace {

// The dialog of that kind that is open now.
template <typename Dialog>
Dialog* OpenDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The top-level list also holds hidden windows, so a dialog that was closed but not yet
        // destroyed has to be passed over.
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

QFontDialog* OpenFontDialog() { return OpenDialog<QFontDialog>(); }
QFileDialog* OpenFileDialog() { return OpenDialog<QFileDialog>(); }

// A project's font size is held to the sizes this dialog lets the user
// type; the two must not drift apart.
TEST(QtDialogs, FontDialogOffersTheSizesAProjectMayHold) {
    QtDialogs dialogs;
    SheetFont font;
    const QIntValidator* sizes = nullptr;
    QTimer::singleShot(0, [&] {
        QFontDialog* dialog = OpenFontDialog();
        ASSERT_NE(dialog, nullptr);
        // The size field is known by its integer validator, so the test does not depend on a
        // widget name.
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (const auto* v = qobject_cast<const QIntValidator*>(edit->validator())) sizes = v;
        }
        ASSERT_NE(sizes, nullptr);
        EXPECT_EQ(sizes->bottom(), kMinFontSize);
        EXPECT_EQ(sizes->top(), kMaxFontSize);
        dialog->reject();
    });
    dialogs.ChooseFont(nullptr, font, [](const SheetFont&) {});
}

TEST(QtDialogs, FontDialogAppliesWithItsColourAndKeepsTheRequestedFace) {
    QtDialogs dialogs;
    SheetFont font;  // "MS Sans Serif" 8, black
    std::vector<SheetFont> applied;
    QTimer::singleShot(0, [&] {
        QFontDialog* dialog = OpenFontDialog();
        ASSERT_NE(dialog, nullptr);
        QPushButton* apply =
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
        ASSERT_NE(apply, nullptr);
        // This first click reports the font before any edit, which shows the requested face comes
        // back whatever face the system draws it with.
        apply->click();
        dialog->findChild<QComboBox*>("ColorList")->setCurrentIndex(9);  // red
        QFont bigger = dialog->currentFont();
        bigger.setPointSize(12);
        dialog->setCurrentFont(bigger);
        apply->click();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_TRUE(
        dialogs.ChooseFont(nullptr, font, [&](const SheetFont& f) { applied.push_back(f); }));
    // Two clicks on Apply make two reports; accepting adds no third.
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].family, "MS Sans Serif");
    EXPECT_EQ(applied[0].size, 8);
    // The height is the negated pixel size at 96 dots per inch: 8 * 96 / 72 = 10.67, rounded to
    // 11, and 12 points below give exactly 16.
    EXPECT_EQ(applied[0].height, -11);
    EXPECT_EQ(applied[0].color, 0);  // the palette's black
    EXPECT_EQ(applied[1].size, 12);
    EXPECT_EQ(applied[1].height, -16);
    // Red sits in the low byte of the colour number, so pure red is 255.
    EXPECT_EQ(applied[1].color, 255);
    EXPECT_EQ(font, applied[1]);
}

TEST(QtDialogs, CancelledFontDialogReportsIt) {
    QtDialogs dialogs;
    SheetFont font;
    QTimer::singleShot(0, [] { OpenFontDialog()->reject(); });
    EXPECT_FALSE(dialogs.ChooseFont(nullptr, font, [](const SheetFont&) {}));
    EXPECT_EQ(font, SheetFont{});
}

TEST(QtDialogs, PictureDialogOffersItsTypesAndTheLastName) {
    QtDialogs dialogs;
    QTimer::singleShot(0, [] {
        QFileDialog* dialog = OpenFileDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Записаь картинку в файл");
        EXPECT_EQ(dialog->nameFilters().size(), 6);
        EXPECT_EQ(dialog->selectedNameFilter(), "All (*.dib *.bmp *.ico *.emf *.wmf)");
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_NE(dialog->findChild<QLabel*>("Preview"), nullptr);
        dialog->selectFile("/tmp/sheet-picture");
        // QFileDialog makes accept() protected; called through QDialog it is public and still runs
        // the override.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.SavePictureName(nullptr), "/tmp/sheet-picture");
    QTimer::singleShot(0, [] {
        QFileDialog* dialog = OpenFileDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedFiles().value(0), "/tmp/sheet-picture");
        dialog->reject();
    });
    // Cancelling gives no name at all, even though the dialog was offering the earlier one.
    EXPECT_EQ(dialogs.SavePictureName(nullptr), std::nullopt);
}

}  // namespace
}  // namespace tandem
