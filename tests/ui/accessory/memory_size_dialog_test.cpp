/*
 * Tests the memory size dialog with ScriptedPrompts in place of real message boxes, so its
 * messages can be inspected. The fixture shows a dialog bounded at 255, makes it active and finds
 * its edit field. Type replaces the field's text through real key events. The cases cover presets
 * brought into range, out-of-range or empty input refused with a message while the dialog stays
 * open, the check on leaving the field, cancelling by Escape or the cancel button, and the digit
 * filter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "scripted_prompts.h"
#include "ui/accessory/memory_size_dialog.h"

namespace {

class MemorySizeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Keys sent later go to the focused widget of the active window, so the dialog must be
        // active.
        QApplication::setActiveWindow(&dialog);
        field = dialog.findChild<QLineEdit*>(QStringLiteral("RxCalcEdit1"));
        ASSERT_NE(field, nullptr);
    }

    void Type(const QString& text)
    {
        field->setFocus();
        // Selecting all and pressing Backspace empties the field along the same key path a user
        // takes, so the field's input filter sees every character typed afterwards.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    ScriptedPrompts prompts;
    MemorySizeDialog dialog{prompts, 255};
    QLineEdit* field = nullptr;
};

TEST_F(MemorySizeDialogTest, PresetIsBroughtIntoRange)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set memory size"));
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    // Presets below 1 show 1, presets above 255 show 255, and presets in range stay: 0 gives 1,
    // 300 gives 255, 17 gives 17.
    for (const auto& [preset, shown] : {std::pair{0, "1"}, {300, "255"}, {17, "17"}}) {
        dialog.setValue(preset);
        EXPECT_EQ(field->text(), QString::fromLatin1(shown));
        EXPECT_EQ(dialog.value(), QString::fromLatin1(shown).toInt());
    }
    // A data image's dialog goes up to 65535 bytes.
    MemorySizeDialog bytes{prompts, 65535};
    // 70000 is clamped to 65535, while 40000, far above the first dialog's bound, is kept.
    bytes.setValue(70000);
    EXPECT_EQ(bytes.value(), 65535);
    bytes.setValue(40000);
    EXPECT_EQ(bytes.value(), 40000);
}

TEST_F(MemorySizeDialogTest, OutOfRangeOrEmptyValueKeepsTheDialogOpen)
{
    // Both 256 and an empty field must produce exactly one message and leave the field focused
    // with all its text selected; the messages are cleared before the next case.
    for (const QString& text : {QStringLiteral("256"), QString()}) {
        Type(text);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(prompts.messages.size(), 1U);
        EXPECT_EQ(prompts.messages.back(), QStringLiteral("Value must be between 1 and 255."));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->selectedText(), field->text());
        prompts.messages.clear();
    }
    Type(QStringLiteral("255"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), 255);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MemorySizeDialogTest, TabbingAwayChecksTheRange)
{
    Type(QStringLiteral("300"));
    QTest::keyClick(field, Qt::Key_Tab);
    // Runs any events queued by leaving the field, so the range check has happened before the
    // assertions.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Value must be between 1 and 255.")});
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(MemorySizeDialogTest, EscapeAndCancelButtonCancelWhateverTheField)
{
    Type(QStringLiteral("999"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    Type(QStringLiteral("999"));
    // Button2 cancels, even with 999 in the field, and no range message is given.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MemorySizeDialogTest, OnlyDigitsCanBeTyped)
{
    // The letter and the minus sign are refused, so of 1a-2 only 12 remains.
    Type(QStringLiteral("1a-2"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}

}  // namespace
