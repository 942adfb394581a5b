/*
 * Drives the integer field with keys, mouse, clipboard and SetValue, and checks its text, value,
 * signals and beeps. Typing and pasting are bound by length, not by range; the range is applied by
 * SetValue, by stepping and when the focus leaves. Text that is no integer may stay in the field
 * and reads as the lowest value. The tests start from 30 in the angle field, all selected, so the
 * first key or paste replaces it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "QtPrinters.h"
#include "common/Beep.h"
#include "design/DesignParameters.h"
#include "design/SpinEdit.h"
#include "design/StepButton.h"

namespace tandem {
namespace {

// Two fields in a shown window, so the focus can move between them.
class SpinEditTest : public testing::Test {
  protected:
    void SetUp() override {
        SetBeepHook([this] { ++beeps; });
        auto* layout = new QVBoxLayout(&window);
        // The window owns both fields and deletes them with itself; the fixture only keeps
        // pointers.
        angle = new SpinEdit(FieldInfo(NumericField::Angle1).limits, 30, &window);
        other = new SpinEdit(FieldInfo(NumericField::CT).limits, 3260, &window);
        layout->addWidget(angle);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus works only in an active window, so this wait must come before setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        angle->Edit()->setFocus(Qt::TabFocusReason);
    }
    // The hook captures the fixture, so it must be cleared before the fixture is destroyed.
    void TearDown() override { SetBeepHook({}); }

    void Type(const QString& keys) { QTest::keyClicks(angle->Edit(), keys); }

    QWidget window;
    SpinEdit* angle = nullptr;
    SpinEdit* other = nullptr;
    int beeps = 0;
};

TEST_F(SpinEditTest, FocusByTabSelectsAllSoTypingReplaces) {
    EXPECT_EQ(angle->Edit()->selectedText(), "30");
    Type("5");
    EXPECT_EQ(angle->Text(), "5");
}

TEST_F(SpinEditTest, RefusedKeysBeepAndChangeNothing) {
    QSignalSpy changes(angle, &SpinEdit::changed);
    angle->Edit()->end(false);
    QTest::keyClick(angle->Edit(), Qt::Key_Return);
    QTest::keyClick(angle->Edit(), Qt::Key_A);
    EXPECT_EQ(angle->Text(), "30");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(SpinEditTest, TypingStopsAtMaxLengthAndIsReadUnclamped) {
    QSignalSpy changes(angle, &SpinEdit::changed);
    Type("997");
    EXPECT_EQ(angle->Text(), "99");
    EXPECT_EQ(beeps, 1);
    // The two nines each report a change; the refused 7 beeps and reports none.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(angle->Value(), 99);
    Type("\b\b-");
    EXPECT_EQ(angle->Text(), "-");
    EXPECT_EQ(angle->Value(), -89);  // a lone sign reads as MinValue
}

TEST_F(SpinEditTest, SignsAndTheDecimalSeparatorAreAccepted) {
    Type("+1");
    EXPECT_EQ(angle->Text(), "+1");
    angle->Edit()->selectAll();
    Type(QString("1") + QLocale().decimalPoint());
    EXPECT_EQ(angle->Text(), QString("1") + QLocale().decimalPoint());
    // One digit with a separator is no integer, so it reads as the minimum, not as 1.
    EXPECT_EQ(angle->Value(), -89);
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditTest, CommitOnLeavingClampsOnlyIntegersOutOfRange) {
    Type("99");
    other->Edit()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(angle->Text(), "89");
    angle->Edit()->setFocus(Qt::TabFocusReason);
    // Coming back by Tab selected the whole text, so one backspace empties it.
    Type("\b");
    other->Edit()->setFocus(Qt::TabFocusReason);
    // Empty text is no integer, so leaving the field does not clamp it or fill it in.
    EXPECT_EQ(angle->Text(), "");
}

TEST_F(SpinEditTest, ArrowKeysStepAndStopAtTheEnds) {
    angle->SetValue(-9);
    QTest::keyClick(angle->Edit(), Qt::Key_Down);
    EXPECT_EQ(angle->Text(), "-10");  // longer than typing allows
    angle->SetValue(88);
    QTest::keyClick(angle->Edit(), Qt::Key_Up);
    QTest::keyClick(angle->Edit(), Qt::Key_Up);
    EXPECT_EQ(angle->Text(), "89");
}

TEST_F(SpinEditTest, StepButtonsStepOnReleaseAndRepeatWhileHeld) {
    // The focus starts elsewhere, to show that pressing a step button brings it to the field.
    other->Edit()->setFocus(Qt::TabFocusReason);
    QSignalSpy changes(angle, &SpinEdit::changed);
    QTest::mousePress(angle->UpButton(), Qt::LeftButton);
    EXPECT_TRUE(angle->Edit()->hasFocus());
    EXPECT_EQ(changes.count(), 0);
    QTest::mouseRelease(angle->UpButton(), Qt::LeftButton);
    EXPECT_EQ(angle->Text(), "31");

    // Held: first repeat after 400 ms, then every 100 ms, and one on release.
    QTest::mousePress(angle->DownButton(), Qt::LeftButton);
    // The wait is 400 + 200 + 50 = 650 ms: repeats are due at 400, 500 and 600 ms, and with the
    // release that makes four steps. The bounds below leave room for late timers.
    QTest::qWait(StepButton::kFirstRepeatMs + 2 * StepButton::kRepeatMs + 50);
    QTest::mouseRelease(angle->DownButton(), Qt::LeftButton);
    const int stepped = 31 - angle->Value();
    EXPECT_GE(stepped, 2);  // at least one repeat besides the release, even on a busy machine
    EXPECT_LE(stepped, 6);
}

TEST_F(SpinEditTest, PastingIsCutToMaxLengthButNotFiltered) {
    QApplication::clipboard()->setText("a12345");
    QTest::keyClick(angle->Edit(), Qt::Key_V, Qt::ControlModifier);
    // The paste replaces the selected 30, is cut to two characters and keeps its letter.
    EXPECT_EQ(angle->Text(), "a1");
    EXPECT_EQ(angle->Value(), -89);
}

TEST_F(SpinEditTest, SettingIgnoresMaxLengthAndReportsRealChangesOnly) {
    QSignalSpy changes(other, &SpinEdit::changed);
    // Setting the value already held returns false and emits nothing, so the count below is one.
    EXPECT_FALSE(other->SetValue(3260));
    EXPECT_TRUE(other->SetValue(123456));
    EXPECT_EQ(other->Text(), "10000");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(angle->SetValue(-100));
    EXPECT_EQ(angle->Text(), "-89");
}

}  // namespace
}  // namespace tandem
