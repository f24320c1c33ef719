#include <gtest/gtest.h>

#include "program/code_page.h"
#include "program/search.h"

namespace korvel {
namespace {

// A pattern holds whole bytes only: spaces and dashes separate them, an odd digit count or a
// non-hex letter is rejected, and a text with no bytes yields nothing.
TEST(SearchTest, BytePatternsReadPairsAndWildcards)
{
    struct Case {
        const char* text;
        std::optional<BytePattern> pattern;
    };
    const Case cases[] = {
        {"0C", BytePattern{0x0C}},
        {"00-0c-48-??", BytePattern{0x00, 0x0C, 0x48, std::nullopt}},
        {" ab CD ", BytePattern{0xAB, 0xCD}},
        {"??", BytePattern{std::nullopt}},
        {"", std::nullopt},
        {" - ", std::nullopt},
        {"ABC", std::nullopt},   // half a byte
        {"4?", std::nullopt},    // no wildcard for half a byte
        {"0G", std::nullopt},
        {"load", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseBytePattern(c.text), c.pattern) << c.text;
}

// With bytes 10 20 30, the two-byte pattern fits at offset 1 but not at 2, where its wildcard
// would fall past the end; an empty pattern never matches.
TEST(SearchTest, PatternMatchesOnlyWhollyInside)
{
    const std::vector<std::uint8_t> bytes{0x10, 0x20, 0x30};
    const BytePattern pattern{0x20, std::nullopt};
    EXPECT_FALSE(MatchesAt(bytes, 0, pattern));
    EXPECT_TRUE(MatchesAt(bytes, 1, pattern));
    EXPECT_FALSE(MatchesAt(bytes, 2, BytePattern{0x30, std::nullopt}));
    EXPECT_FALSE(MatchesAt(bytes, 4, BytePattern{0x30}));
    EXPECT_FALSE(MatchesAt(bytes, 0, BytePattern{}));
}

TEST(SearchTest, LowerCaseCoversLatinAndEveryCyrillicCapital)
{
    EXPECT_EQ(LowerCp1251('A'), 'a');
    EXPECT_EQ(LowerCp1251('z'), 'z');
    EXPECT_EQ(LowerCp1251(0xC0), 0xE0);  // А
    EXPECT_EQ(LowerCp1251(0xDF), 0xFF);  // Я
    EXPECT_EQ(LowerCp1251(0xA8), 0xB8);  // Ё
    EXPECT_EQ(LowerCp1251(0xA5), 0xB4);  // Ґ
    EXPECT_EQ(LowerCp1251(0x80), 0x90);  // Ђ
    EXPECT_EQ(LowerCp1251(0xB2), 0xB3);  // І
    EXPECT_EQ(LowerCp1251(0xB9), 0xB9);  // №
    // Lowering a second time changes nothing for any byte value, so no capital maps to another
    // capital.
    for (int b = 0; b < 256; ++b) {
        const auto lower = LowerCp1251(static_cast<std::uint8_t>(b));
        EXPECT_EQ(LowerCp1251(lower), lower) << b;
    }
}

// The comment is the converted text, a 0x7F separator, then the colour as $000000FF, the form the
// diff test shows for colour 0x0000FF.
ProgramEntry CommentEntry(std::string_view utf8Comment, CommandWord word = kEmptyCommandWord)
{
    return ProgramEntry(SharedString(Utf8ToCp1251(utf8Comment) + "\x7F$000000FF"), word);
}

TEST(SearchTest, EntryQueryFindsCommentsWithoutCaseAndBytesOfTheWord)
{
    struct Case {
        const char* query;
        bool matches;
    };
    const ProgramEntry entry = CommentEntry("Загрузка РЗУ from RAM", {0x20, 0x0C, 0x03, 0x00, 0x55, 0x00, 0x00, 0x48, 0x00, 0x2A});
    const Case cases[] = {
        {"загрузка", true},
        {"рзу FROM", true},
        {"ram", true},
        {"$000000FF", false},  // the colour is no part of the text
        {"0C-03", true},
        {"0c ?? 00 55", true},
        {"00 2A", true},
        {"2A 00", false},      // the word does not go round
        {"55 55", false},
        {"€", false},          // 1251 holds it, the comment not
        {"\xE2\x82\xBD", false},  // 1251 lacks the rouble sign
    };
    for (const Case& c : cases) EXPECT_EQ(EntryQuery(c.query).matches(entry), c.matches) << c.query;
    // A query matches nothing when it is empty or when code page 1251 cannot hold its text; a
    // query such as 48 that parses as bytes still matches.
    EXPECT_TRUE(EntryQuery("").matchesNothing());
    EXPECT_TRUE(EntryQuery("\xE2\x82\xBD").matchesNothing());
    EXPECT_FALSE(EntryQuery("48").matchesNothing());
}

TEST(SearchTest, FindAroundGoesRoundTheEndsAndBackToTheStart)
{
    // Marks stand at 1 and 3. A search begins after current and takes the first mark it meets;
    // passing an end goes round and sets wrapped.
    const std::vector<bool> marks{false, true, false, true, false};
    const auto at = [&](std::size_t i) { return bool(marks[i]); };
    struct Case {
        std::ptrdiff_t current;
        Direction direction;
        std::size_t position;
        bool wrapped;
    };
    // A current of -1, or one past the size, starts from the first entry going forward or the last
    // going backward, and does not count as wrapped: 9 forward gives 1, -1 backward gives 3.
    const Case cases[] = {
        {0, Direction::Forward, 1, false},  {1, Direction::Forward, 3, false},  {3, Direction::Forward, 1, true},
        {4, Direction::Forward, 1, true},   {-1, Direction::Forward, 1, false}, {4, Direction::Backward, 3, false},
        {1, Direction::Backward, 3, true},  {-1, Direction::Backward, 3, false}, {9, Direction::Forward, 1, false},
    };
    for (const Case& c : cases) {
        const auto hit = FindAround(marks.size(), c.current, c.direction, at);
        ASSERT_TRUE(hit) << c.current;
        EXPECT_EQ(hit->position, c.position) << c.current;
        EXPECT_EQ(hit->wrapped, c.wrapped) << c.current;
    }
    // The only match is where the search starts: found again after going round.
    const auto self = FindAround(5, 2, Direction::Forward, [](std::size_t i) { return i == 2; });
    ASSERT_TRUE(self);
    EXPECT_EQ(self->position, 2U);
    EXPECT_TRUE(self->wrapped);
    EXPECT_FALSE(FindAround(5, 2, Direction::Forward, [](std::size_t) { return false; }));
    EXPECT_FALSE(FindAround(0, 0, Direction::Forward, [](std::size_t) { return true; }));
}

TEST(SearchTest, GotoReadsEveryNumberForm)
{
    struct Case {
        const char* text;
        std::optional<std::size_t> place;  // from place 10 of 64
    };
    // Relative forms move from place 10: +5 gives 15, + 1h gives 11, and -0x0A gives 0. Both -11
    // (below 0) and 64 (past the last place, 63) fail. A bare 1F has neither h nor 0x and is
    // rejected.
    const Case cases[] = {
        {"31", 31},         {"1Fh", 31},     {"1fH", 31},       {"0x1F", 31},  {"0X1f", 31},    {" 7 ", 7},
        {"0", 0},           {"+5", 15},      {"-0x0A", 0},      {"\xE2\x88\x92" "2", 8},        {"+ 1h", 11},
        {"64", std::nullopt}, {"-11", std::nullopt}, {"1F", std::nullopt}, {"0x", std::nullopt}, {"h", std::nullopt},
        {"", std::nullopt},   {"12a", std::nullopt}, {"--1", std::nullopt}, {"99999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<GotoTarget> target = ParseGotoTarget(c.text);
        const std::optional<std::size_t> place = target ? ResolveGotoTarget(*target, 10, 64) : std::nullopt;
        EXPECT_EQ(place, c.place) << c.text;
    }
}

}  // namespace
}  // namespace korvel
