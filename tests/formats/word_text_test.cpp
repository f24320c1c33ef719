/*
 * Checks ParseWordText and the two writers, FormatWordText and FormatWordTable. ParseWordText
 * reads lines of ten hex bytes, each with an optional comment and colour after it. A parse gives
 * entries of word and comment, or numbered errors with their reasons and then no entries at all.
 * The comment is kept in code page 1251, and when a colour cell follows it the two are packed
 * together by MakeCommentLine. The last test writes a program in both forms and reads it back,
 * showing that words, comments and colours survive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "formats/decode_table.h"
#include "program/text_lines.h"
#include "formats/word_text.h"

namespace korvel {
namespace {

constexpr CommandWord kCounting{0x12, 0x3F, 0x07, 0x00, 0x11, 0x0F, 0x20, 0x48, 0x0A, 0xFF};

TEST(WordTextTest, ReadsEveryAcceptedShapeOfALine)
{
    // The bytes may be parted by blanks, tabs, commas or dashes, run together several to a group,
    // or given as 0x numbers of one or two digits. The first cell after the word is the comment,
    // and middle cells such as 0 and Hold are passed over.
    const struct {
        const char* line;
        CommandWord word;
        std::string comment;  // code page 1251, with its colour part
    } cases[] = {
        {"00-0C-00-00-00-00-00-48-00-00", kEmptyCommandWord, ""},
        {"12 3F 07 00 11 0F 20 48 0A FF\tloop", kCounting, "loop"},
        {"123F070011 0F20480AFF  count  down", kCounting, "count  down"},
        {"0x12, 0x3f, 0x07, 0x00, 0x11, 0x0F, 0x20, 0x48, 0x0A, 0xFF,", kCounting, ""},
        {"0x12,0x3F,0x7,0x0,0x11,0xF,0x20,0x48,0xA,0xFF, end", kCounting, "end"},
        {"  12,3F,07,00,11,0F,20,48,0A,FF   \tloop", kCounting, "loop"},
        {"12\t3F\t07\t00\t11\t0F\t20\t48\t0A\tFF\tloop", kCounting, "loop"},
        {"12-3F-07-00-11-0F-20-48-0A-FF\t\t0\tHold", kCounting, ""},
        {"12-3F-07-00-11-0F-20-48-0A-FF\tloop\t0\tHold", kCounting, "loop"},
        {"12-3F-07-00-11-0F-20-48-0A-FF\t\xD1\x81\xD1\x87\xD1\x91\xD1\x82", kCounting, "\xF1\xF7\xB8\xF2"},
        {"\xEF\xBB\xBF" "12-3F-07-00-11-0F-20-48-0A-FF", kCounting, ""},
        // A last cell after the comment may give its colour.
        {"12-3F-07-00-11-0F-20-48-0A-FF\tloop\t#FF8000", kCounting, MakeCommentLine("loop", 0x0080FF)},
        {"12-3F-07-00-11-0F-20-48-0A-FF\t\t#00ff00", kCounting, MakeCommentLine("", 0x00FF00)},
        {"12-3F-07-00-11-0F-20-48-0A-FF\tloop\t0\tHold\t$80000005", kCounting, MakeCommentLine("loop", 0x80000005)},
        {"12-3F-07-00-11-0F-20-48-0A-FF\tloop\t#FF80", kCounting, "loop"},
        {"12-3F-07-00-11-0F-20-48-0A-FF\t#FF8000", kCounting, "#FF8000"},
        // A header row is passed over.
        {"Hex\tComment\tColour\n12-3F-07-00-11-0F-20-48-0A-FF", kCounting, ""},
    };
    // #FF8000 is read as red FF, green 80, blue 00 and stored as 0x0080FF, the red byte lowest. A
    // $ value such as $80000005 is kept as written, a four-digit #FF80 is dropped, and a # cell
    // standing alone is taken as the comment itself.
    for (const auto& c : cases) {
        // UTF-8 comment text comes out as code page 1251 bytes, and a leading UTF-8 byte order
        // mark and a header row are skipped.
        const WordTextResult read = ParseWordText(c.line);
        // errors.front() is read only once ok() has failed, to name the reason.
        ASSERT_TRUE(read.ok()) << c.line << ": " << read.errors.front().reason.text();
        ASSERT_EQ(read.entries.size(), 1U) << c.line;
        EXPECT_EQ(read.entries[0].word, c.word) << c.line;
        EXPECT_EQ(read.entries[0].comment, c.comment) << c.line;
    }
}

// A comment longer than a comment line holds keeps its colour and the text that fits beside it.
TEST(WordTextTest, ACommentTooLongKeepsItsColour)
{
    const std::string hex = "12-3F-07-00-11-0F-20-48-0A-FF\t";
    const std::string fits(kMaxCommentTextLength, 'a');
    // kMaxCommentTextLength is the most text kept beside a colour: the bcd beyond it is cut while
    // #FF0000 still becomes 0x0000FF.
    EXPECT_EQ(ParseWordText(hex + fits + "\t#FF0000").entries.at(0).comment, MakeCommentLine(fits, 0x0000FF));
    EXPECT_EQ(ParseWordText(hex + fits + "bcd\t#FF0000").entries.at(0).comment, MakeCommentLine(fits, 0x0000FF));
    // Without a colour the text may fill a whole comment line, so 5000 letters are cut to
    // kMaxCommentLineLength.
    EXPECT_EQ(ParseWordText(hex + std::string(5000, 'a')).entries.at(0).comment, std::string(kMaxCommentLineLength, 'a'));
}

TEST(WordTextTest, RefusesLinesThatAreNoCommandWord)
{
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"12 3F 07 00 11 0F 20 48 0A", "The line holds 9 bytes; a command word has 10."},
        {"12 3F 07 00 11 0F 20 48 0A Add", "\"Add\" has an odd number of digits."},
        {"123F070011 0F20480AFF00", "The line holds more than 10 bytes before its comment."},
        {"12 3F 07 00 11 0F 20 48 0A 0G", "\"0G\" is not a hexadecimal byte."},
        {"12/3F/07/00/11/0F/20/48/0A/FF", "\"/\" cannot stand between the bytes of a command word."},
        {"12-3F-07-00-11-0F-20-48-0A-FF-00", "A tab or a blank must part the tenth byte from the comment."},
        {"Hex Comment", "\"Hex\" is not a hexadecimal byte."},
        {"---", "The line holds 0 bytes; a command word has 10."},
        {"0x123 3F 07 00 11 0F 20 48 0A FF", "\"0x123\" is wider than a byte."},
    };
    // The reasons show that a tab or blank must part the comment from the tenth byte: Add after
    // nine bytes is still read as a byte, and a dash after the tenth byte is refused.
    for (const auto& c : cases) {
        const WordTextResult read = ParseWordText(c.line);
        ASSERT_EQ(read.errors.size(), 1U) << c.line;
        EXPECT_EQ(read.errors[0].line, 1) << c.line;
        EXPECT_EQ(read.errors[0].reason.text(), c.reason) << c.line;
        EXPECT_TRUE(read.entries.empty());
    }
}

TEST(WordTextTest, OneBadLineRefusesAllAndEveryBadLineIsNumbered)
{
    const std::string good = "12-3F-07-00-11-0F-20-48-0A-FF\tok\n";
    const WordTextResult read = ParseWordText(good + "nonsense\n" + good + "00\n" + good);
    EXPECT_TRUE(read.entries.empty());
    ASSERT_EQ(read.errors.size(), 2U);
    EXPECT_EQ(read.errors[0].line, 2);
    EXPECT_EQ(read.errors[1].line, 4);
}

TEST(WordTextTest, EmptyLinesCountOnlyBetweenCommands)
{
    const std::string word = "12-3F-07-00-11-0F-20-48-0A-FF";
    // Blank or whitespace-only lines before the first word and after the last are passed over,
    // with CR LF breaks as well as LF. Only a blank line between two words is an error, reported
    // at its own line number.
    EXPECT_EQ(ParseWordText("\r\n  \r\n" + word + "\r\n" + word + "\r\n\t\r\n\r\n").entries.size(), 2U);
    const WordTextResult gap = ParseWordText("\n" + word + "\n\n" + word + "\n");
    ASSERT_EQ(gap.errors.size(), 1U);
    EXPECT_EQ(gap.errors[0].line, 3);
    EXPECT_EQ(gap.errors[0].reason.text(), "An empty line stands between command words.");

    // Input that holds no word at all is not an error and gives no entries.
    for (const char* nothing : {"", "\n", " \t \r\n"}) {
        const WordTextResult read = ParseWordText(nothing);
        EXPECT_TRUE(read.ok());
        EXPECT_TRUE(read.entries.empty());
    }
}

TEST(WordTextTest, CopiedTextAndTableReadBackAsTheSameWordsCommentsAndColours)
{
    const Microprogram program{
        {SharedString(MakeCommentLine(Utf8ToCp1251("сложение, шаг 1"), 0xFF)), kCounting},
        {SharedString("tab\there"), kEmptyCommandWord},
        {SharedString(""), CommandWord{}},
        {SharedString(MakeCommentLine("system", 0x8000000F)), kCounting},
    };
    // The list picks which commands are written and in what order, here 2, 0, 1, 3. The colour
    // 0xFF comes out as #FF0000, the 1251 comment is written back as UTF-8, and the tab inside a
    // comment becomes a blank, so it reads back as tab here.
    const std::string text = FormatWordText(program, {2, 0, 1, 3});
    EXPECT_EQ(text, "00-00-00-00-00-00-00-00-00-00\t\n"
                    "12-3F-07-00-11-0F-20-48-0A-FF\tсложение, шаг 1\t#FF0000\n"
                    "00-0C-00-00-00-00-00-48-00-00\ttab here\n"
                    "12-3F-07-00-11-0F-20-48-0A-FF\tsystem\t$8000000F\n");
    const WordTextResult read = ParseWordText(text);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.entries.size(), 4U);
    EXPECT_EQ(read.entries[1].word, kCounting);
    EXPECT_EQ(read.entries[1].comment, program[0].comment);
    EXPECT_EQ(read.entries[2].comment, "tab here");
    EXPECT_EQ(read.entries[3].comment, program[3].comment);

    // The table leads with a header row and ends each row with the colour; it reads back the
    // same way, the decoded columns passed over.
    const std::string table = FormatWordTable(program, {0, 1});
    const auto lines = SplitLines(table);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_TRUE(lines[0].starts_with("Hex\tComment\tAddress\t")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\tColour")) << lines[0];
    // Every row, the header included, has kDecodeColumnCount tabs, so a row without a colour still
    // ends in an empty colour cell.
    for (const std::string_view line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), kDecodeColumnCount) << line;
    EXPECT_TRUE(lines[1].starts_with("12-3F-07-00-11-0F-20-48-0A-FF\tсложение, шаг 1\t0\t")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("\t#FF0000")) << lines[1];
    EXPECT_TRUE(lines[2].ends_with("\t")) << lines[2];  // no colour
    // Reading the table skips its header and its decoded columns, taking the comment from the
    // second cell and the colour from the last.
    const WordTextResult fromTable = ParseWordText(table);
    ASSERT_TRUE(fromTable.ok());
    ASSERT_EQ(fromTable.entries.size(), 2U);
    EXPECT_EQ(fromTable.entries[0].comment, program[0].comment);
    EXPECT_EQ(fromTable.entries[1].comment, "tab here");
}

}  // namespace
}  // namespace korvel
