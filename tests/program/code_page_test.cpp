/*
 * Checks conversions between code page 1251 and UTF-8, from 1251 to 866, the test for whether a
 * Unicode character exists in 1251, and the filter applied to typed UTF-16 text. The round trip
 * must keep every nonzero byte, characters outside 1251 become "?", and the 866 conversion keeps
 * one byte per byte. The filter drops units 1251 lacks and moves the caret back by the number of
 * dropped units before it.
 */
#include <gtest/gtest.h>

#include "program/code_page.h"

namespace korvel {
namespace {

TEST(CodePageTest, EveryCp1251ByteSurvivesUnicode)
{
    std::string all;
    // Bytes 1 to 255 appear once each, so two bytes mapping to the same Unicode character, or one
    // byte dropped, would break the equality.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(CodePageTest, CyrillicMapsBothWays)
{
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8"), "АяЁё");
    EXPECT_EQ(Utf8ToCp1251("Хранение"), "\xD5\xF0\xE0\xED\xE5\xED\xE8\xE5");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xC2\x98");  // the unassigned byte keeps a place of its own
}

TEST(CodePageTest, CharactersMissingFrom1251BecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1251("a\xE2\x82\xBD" "b"), "a?b");  // the rouble sign
    EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80"), "?");      // an emoji, four UTF-8 bytes
    EXPECT_EQ(Utf8ToCp1251("\xFF\xC3"), "??");             // broken UTF-8
}

TEST(CodePageTest, Cp1251To866KeepsLengthAndLetters)
{
    struct Case {
        std::uint8_t cp1251, cp866;
    };
    const Case cases[] = {
        {0xC0, 0x80}, {0xDF, 0x9F}, {0xE0, 0xA0}, {0xEF, 0xAF}, {0xF0, 0xE0}, {0xFF, 0xEF},
        {0xA8, 0xF0}, {0xB8, 0xF1}, {0xB9, 0xFC}, {0xB0, 0xF8}, {0x96, '-'},  {0x93, '"'},
        {0x99, '?'},  {'A', 'A'},   {0x7F, 0x7F},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp1251ToCp866(c.cp1251), c.cp866) << int(c.cp1251);

    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // All 256 bytes go in and the length must not change, so every byte, even one with no 866
    // letter, yields exactly one byte.
    EXPECT_EQ(Cp1251ToCp866(all).size(), all.size());
}

TEST(CodePageTest, TellsTheCharactersThat1251Holds)
{
    // U+0098 counts as held because the unassigned 1251 byte converts to it, as the earlier test
    // shows.
    for (const char32_t held : {U'a', U'?', U'Ж', U'ё', U'№', U'\u2014', U'\u00A0', U'\u0098'}) {
        EXPECT_TRUE(IsCp1251Character(held)) << std::uint32_t(held);
    }
    for (const char32_t lacking : {U'\u00E9', U'\u20AD', U'\U0001F600', U'\u0100'}) {
        EXPECT_FALSE(IsCp1251Character(lacking)) << std::uint32_t(lacking);
    }
}

// Typed text keeps what 1251 holds; the caret stays after the same kept characters.
TEST(CodePageTest, TypedTextKeepsWhat1251Holds)
{
    struct Case {
        std::u16string text;
        std::size_t caret;
        std::u16string kept, refused;
        std::size_t caretAfter;
    };
    // The caret counts UTF-16 units. In "aéb" with the caret at 3, the é before it is dropped, so
    // the caret moves to 2. With the caret at 1 nothing before it is dropped, so it stays at 1.
    const Case cases[] = {
        {u"Жук", 2, u"Жук", u"", 2},
        {u"aéb", 3, u"ab", u"é", 2},
        {u"aéb", 1, u"ab", u"é", 1},
        {u"a\U0001F600b", 3, u"ab", u"\U0001F600", 1},  // a pair counts as two units
        {u"\u00E9\u0100", 0, u"", u"\u00E9\u0100", 0},
        {u"x\xD800y", 3, u"xy", u"\xD800", 2},  // a lone surrogate is no character 1251 holds
    };
    for (const Case& c : cases) {
        const Cp1251Filtered filtered = KeepCp1251Characters(c.text, c.caret);
        EXPECT_EQ(filtered.kept, c.kept);
        EXPECT_EQ(filtered.refused, c.refused);
        EXPECT_EQ(filtered.caret, c.caretAfter);
    }
}

}  // namespace
}  // namespace korvel
