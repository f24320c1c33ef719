/*
 * Checks the desk calculator against key sequences, each character standing for one key press, and
 * compares the display after the last key.
 */
#include <gtest/gtest.h>

#include <string>

#include "calculator/desk_calculator.h"

namespace korvel {
namespace {

using Op = DeskCalculator::Operator;

// Keys a line such as "12+3*4=" into the calculator.
std::string KeyIn(const std::string& keys)
{
    DeskCalculator calculator;
    for (const char key : keys) {
        switch (key) {
        case '+': calculator.apply(Op::Add); break;
        case '-': calculator.apply(Op::Subtract); break;
        case '*': calculator.apply(Op::Multiply); break;
        case '/': calculator.apply(Op::Divide); break;
        case '=': calculator.equals(); break;
        case '.': calculator.point(); break;
        case '%': calculator.percent(); break;
        case 'r': calculator.squareRoot(); break;
        case 'i': calculator.reciprocal(); break;
        case 'n': calculator.changeSign(); break;
        case 'b': calculator.backspace(); break;
        case 'e': calculator.clearEntry(); break;
        case 'c': calculator.clear(); break;
        case 'S': calculator.memoryStore(); break;
        case 'R': calculator.memoryRecall(); break;
        case 'A': calculator.memoryAdd(); break;
        case 'C': calculator.memoryClear(); break;
        // Any character not listed above is taken as a digit key.
        default: calculator.digit(key - '0'); break;
        }
    }
    return calculator.display();
}

TEST(DeskCalculatorTest, WorksLikeAPocketCalculator)
{
    struct Case {
        const char* keys;
        const char* display;
    };
    // Numbers combine left to right as on a pocket calculator: 12+3 gives 15, times 4 gives 60; a
    // second operator replaces the first, so 2+*5= gives 10; 200+10% takes ten percent of 200; an
    // entry keeps 15 digits, so the sixteenth is dropped; after Error, further digits still show
    // Error until c clears it.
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
            // Spaces only group the keys in the table for reading and are never keyed in.
            if (*k != ' ') keys += *k;
        }
        EXPECT_EQ(KeyIn(keys), c.display) << c.keys;
    }
}

}  // namespace
}  // namespace korvel
