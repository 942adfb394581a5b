/*
 * Drives the real font dialog of QtDialogs without a user. ChooseFont blocks in the dialog's own
 * event loop, so each test first queues a zero timer; its lambda runs once that loop turns, finds
 * the visible dialog, works its controls and closes it, which lets ChooseFont return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTimer>

#include "QtDialogs.h"

namespace tandem {
namespace {

// Returns null when no font dialog is visible; a hidden one does not count.
QFontDialog* OpenFontDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFontDialog*>(widget); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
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
        // The first Apply comes before anything is touched, so applied[0] must be the font passed
        // in, face name included.
        apply->click();
        dialog->findChild<QComboBox*>("ColorList")->setCurrentIndex(9);  // red
        QFont bigger = dialog->currentFont();
        bigger.setPointSize(12);
        dialog->setCurrentFont(bigger);
        apply->click();
        dialog->accept();
    });
    EXPECT_TRUE(
        dialogs.ChooseFont(nullptr, font, [&](const SheetFont& f) { applied.push_back(f); }));
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].family, "MS Sans Serif");
    EXPECT_EQ(applied[0].size, 8);
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11; 12 points are
    // exactly 16.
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
    // Cancel must leave the caller's font as it was.
    EXPECT_EQ(font, SheetFont{});
}

}  // namespace
}  // namespace tandem
