#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ui/accessory/calculator_panel.h"

namespace {

TEST(CalculatorPanelTest, KeysButtonsAndColourGroups)
{
    CalculatorPanel panel;
    panel.show();
    QTest::keyClicks(&panel, QStringLiteral("12+30"));
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_EQ(panel.displayText(), QStringLiteral("42"));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_EQ(panel.displayText(), QStringLiteral("0"));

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
    QTest::mouseClick(panel.button(QStringLiteral("MS")), Qt::LeftButton);
    EXPECT_TRUE(panel.button(QStringLiteral("MR"))->isEnabled());
}

}  // namespace
