#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ui/accessory/calculator_panel.h"
#include "ui/accessory/desk_calculator.h"

namespace {

using Op = DeskCalculator::Operator;

// Keys a line such as "12+3*4=" into the calculator.
std::string KeyIn(const std::string& keys)
{
    DeskCalculator calculator;
    for (const char key : keys) {
        switch (key) {
        case '+': calculator.Apply(Op::Add); break;
        case '-': calculator.Apply(Op::Subtract); break;
        case '*': calculator.Apply(Op::Multiply); break;
        case '/': calculator.Apply(Op::Divide); break;
        case '=': calculator.Equals(); break;
        case '.': calculator.Point(); break;
        case '%': calculator.Percent(); break;
        case 'r': calculator.SquareRoot(); break;
        case 'i': calculator.Reciprocal(); break;
        case 'n': calculator.ChangeSign(); break;
        case 'b': calculator.Backspace(); break;
        case 'e': calculator.ClearEntry(); break;
        case 'c': calculator.Clear(); break;
        case 'S': calculator.MemoryStore(); break;
        case 'R': calculator.MemoryRecall(); break;
        case 'A': calculator.MemoryAdd(); break;
        case 'C': calculator.MemoryClear(); break;
        default: calculator.Digit(key - '0'); break;
        }
    }
    return calculator.Display();
}

TEST(DeskCalculatorTest, WorksLikeAPocketCalculator)
{
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"", "0"},           {"007", "7"},         {"12+3*4=", "60"},   {"7/2=", "3.5"},      {"1/3=", "0.333333333333333"},
        {"2+*5=", "10"},     {"5-8=", "-3"},       {"1.5.2", "1.52"},   {"123b", "12"},       {"9bb", "0"},
        {"5n", "-5"},        {"5nn", "5"},         {"200+10%", "20"},   {"50%", "25"},        {"16r", "4"},
        {"4i", "0.25"},      {"5/0=", "Error"},    {"5/0=3", "Error"},  {"5/0=c3", "3"},      {"2n r", "Error"},
        {"7+e2=", "9"},      {"9S c R", "9"},      {"9S4A cR", "13"},   {"9SC cR", "0"},      {"1234567890123456", "123456789012345"},
        {".5+.5=", "1"},     {"0.1+0.2=", "0.3"},
    };
    for (const Case& c : cases) {
        std::string keys;
        for (const char* k = c.keys; *k != '\0'; ++k) {
            if (*k != ' ') keys += *k;
        }
        EXPECT_EQ(KeyIn(keys), c.display) << c.keys;
    }
}

TEST(CalculatorPanelTest, KeysButtonsAndColourGroups)
{
    CalculatorPanel panel;
    panel.show();
    QTest::keyClicks(&panel, QStringLiteral("12+30"));
    QTest::keyClick(&panel, Qt::Key_Return);
    EXPECT_EQ(panel.DisplayText(), QStringLiteral("42"));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_EQ(panel.DisplayText(), QStringLiteral("0"));

    QTest::mouseClick(panel.Button(QStringLiteral("7")), Qt::LeftButton);
    QTest::mouseClick(panel.Button(QStringLiteral("*")), Qt::LeftButton);
    QTest::mouseClick(panel.Button(QStringLiteral("6")), Qt::LeftButton);
    QTest::mouseClick(panel.Button(QStringLiteral("=")), Qt::LeftButton);
    EXPECT_EQ(panel.DisplayText(), QStringLiteral("42"));

    EXPECT_EQ(panel.Button(QStringLiteral("7"))->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    EXPECT_EQ(panel.Button(QStringLiteral("+"))->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(panel.Button(QStringLiteral("sqrt"))->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    EXPECT_EQ(panel.Button(QStringLiteral("CE"))->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
    EXPECT_EQ(panel.Button(QStringLiteral("MS"))->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_FALSE(panel.Button(QStringLiteral("MR"))->isEnabled());  // grey until a number is stored
    QTest::mouseClick(panel.Button(QStringLiteral("MS")), Qt::LeftButton);
    EXPECT_TRUE(panel.Button(QStringLiteral("MR"))->isEnabled());
}

}  // namespace
