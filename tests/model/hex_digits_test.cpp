/*
 * Checks HexDigitValue, which maps 0-9, A-F and a-f to their values and any other char to -1. It
 * also checks FormatHexByte, which writes a byte as two uppercase digits that HexDigitValue reads
 * back.
 */
#include <gtest/gtest.h>

#include "model/hex_digits.h"

namespace korvel {
namespace {

TEST(HexDigitsTest, DigitValueTakesBothCasesAndRefusesTheNeighbours)
{
    struct Case {
        char c;
        int value;
    };
    // Each refused character sits just outside a digit range ('/' and ':' around the digits, '@'
    // and 'G' around A-F, '`' and 'g' around a-f). The high bytes check that a negative char is
    // not taken as a digit.
    const Case cases[] = {
        {'0', 0},   {'9', 9},   {'A', 10},  {'F', 15},  {'a', 10},   {'f', 15},  {'/', -1},
        {':', -1},  {'@', -1},  {'G', -1},  {'`', -1},  {'g', -1},   {' ', -1},  {'\0', -1},
        {'\x7F', -1}, {'\xB0', -1}, {'\xFF', -1},
    };
    for (const Case& c : cases) EXPECT_EQ(HexDigitValue(c.c), c.value) << static_cast<int>(c.c);

    int digits = 0;
    // Counting over all 256 char values gives 10 + 6 + 6 = 22, so nothing besides the listed
    // digits is accepted.
    for (int c = -128; c < 128; ++c) digits += HexDigitValue(static_cast<char>(c)) >= 0 ? 1 : 0;
    EXPECT_EQ(digits, 22);
}

TEST(HexDigitsTest, ByteIsTwoUpperCaseDigitsThatReadBack)
{
    EXPECT_EQ(FormatHexByte(0x00), "00");
    EXPECT_EQ(FormatHexByte(0x05), "05");
    EXPECT_EQ(FormatHexByte(0x2A), "2A");
    EXPECT_EQ(FormatHexByte(0xA0), "A0");
    EXPECT_EQ(FormatHexByte(0xFF), "FF");
    for (int value = 0; value < 256; ++value) {
        const std::string text = FormatHexByte(static_cast<std::uint8_t>(value));
        ASSERT_EQ(text.size(), 2U);
        EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << text;
        // For example, "2A" reads back as 2 * 16 + 10 = 42.
        EXPECT_EQ(HexDigitValue(text[0]) * 16 + HexDigitValue(text[1]), value) << text;
    }
}

}  // namespace
}  // namespace korvel
