/*
 * Drives the calculator panel by typed keys and by its buttons, and checks each key group's text
 * colour and that MR is enabled only after MS. It then opens the calculator window from the main
 * window and checks that typed digits reach it while no widget has focus.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "korvel_fixture.h"
#include "ui/accessory/calculator_panel.h"

namespace {

TEST(CalculatorPanelTest, KeysButtonsAndColourGroups)
{
    CalculatorPanel panel;
    panel.show();
    // keyClicks sends each character in turn, so 12+30 followed by Return shows 42, and Escape
    // then clears the display to 0.
    QTest::keyClicks(&panel, QStringLiteral("12+30"));
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_EQ(panel.displayText(), QStringLiteral("42"));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_EQ(panel.displayText(), QStringLiteral("0"));

    // The same result is reached by clicking buttons looked up by their legends: 7 * 6 = 42.
    QTest::mouseClick(panel.button(QStringLiteral("7")), Qt::LeftButton);
    QTest::mouseClick(panel.button(QStringLiteral("*")), Qt::LeftButton);
    QTest::mouseClick(panel.button(QStringLiteral("6")), Qt::LeftButton);
    QTest::mouseClick(panel.button(QStringLiteral("=")), Qt::LeftButton);
    EXPECT_EQ(panel.displayText(), QStringLiteral("42"));

    EXPECT_EQ(panel.button(QStringLiteral("7"))->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    EXPECT_EQ(panel.button(QStringLiteral("+"))->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(panel.button(QStringLiteral("sqrt"))->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    EXPECT_EQ(panel.button(QStringLiteral("CE"))->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
    EXPECT_EQ(panel.button(QStringLiteral("MS"))->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_FALSE(panel.button(QStringLiteral("MR"))->isEnabled());  // grey until a number is stored
    // MS stores the 42 on the display, and that is what enables MR.
    QTest::mouseClick(panel.button(QStringLiteral("MS")), Qt::LeftButton);
    EXPECT_TRUE(panel.button(QStringLiteral("MR"))->isEnabled());
}

// The fixture supplies the main window and the windows set that this test opens the calculator
// through.
class CalculatorWindowTest : public KorvelFixture {};

// A click on the title bar makes the window active without giving any control the keyboard;
// the keys work all the same.
TEST_F(CalculatorWindowTest, KeysWorkWheneverTheWindowIsActive)
{
    ShowMainWindow();
    Trigger(mainWindow(), "Calculator1");
    CalculatorWindow& calculator = windows->calculator();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
    // Activating the window leaves no widget with focus, as a title bar click does; clearFocus
    // removes the panel's own focus, and the assertion below confirms it.
    QApplication::setActiveWindow(&calculator);
    calculator.panel().clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QWidget* const keyboard = nullptr;  // QTest sends the keys wherever the keyboard goes
    QTest::keyClicks(keyboard, QStringLiteral("42"));
    EXPECT_EQ(calculator.panel().displayText(), QStringLiteral("42"));
    QTest::keyClick(keyboard, Qt::Key_K, Qt::ControlModifier);  // not a calculator key: left alone
    EXPECT_EQ(calculator.panel().displayText(), QStringLiteral("42"));
}

}  // namespace
