/*
 * Checks the fixed-width text that ExportProgramText makes from a microprogram. The text is a fill
 * line, a header, a second fill line, one row per command and a closing fill line, and the whole
 * text ends in CR LF. Each row shows the address in hex with an h suffix, then the ten bytes of
 * the command word, then the comment text padded to the width of its column.
 */
#include <gtest/gtest.h>

#include "program/comment_line.h"
#include "formats/text_export.h"
#include "program/text_lines.h"

namespace korvel {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    // Only the end of the whole text is checked for CR LF; SplitLines then gives the lines without
    // their breaks, which are copied into strings so they outlive the views.
    EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    const auto views = SplitLines(text);
    return {views.begin(), views.end()};
}

Microprogram WithComments(const std::vector<std::string>& comments)
{
    Microprogram program;
    // Every command gets kEmptyCommandWord, so rows that are not set show that word, as row 0 does
    // below.
    for (const std::string& comment : comments) program.push_back({SharedString(comment), kEmptyCommandWord});
    return program;
}

TEST(TextExportTest, EmptyProgramIsFourLinesOf46)
{
    const auto lines = Lines(ExportProgramText({}));
    ASSERT_EQ(lines.size(), 4U);
    // The 3, 29 and 10 fill bytes match the address, byte and comment columns: 29 is ten two-digit
    // bytes with nine blanks between them, and 1 + 3 + 1 + 29 + 1 + 10 + 1 gives 46.
    EXPECT_EQ(lines[0], "\xDA\xC4\xC4\xC4\xC2" + std::string(29, '\xC4') + "\xC2" + std::string(10, '\xC4') + "\xBF");
    EXPECT_EQ(lines[1], "\xB3" "Adr\xB3 0  1  2  3  4  5  6  7  8  9\xB3 Comments \xB3");
    EXPECT_EQ(lines[2], "\xC3\xC4\xC4\xC4\xC5" + std::string(29, '\xC4') + "\xC5" + std::string(10, '\xC4') + "\xB4");
    EXPECT_EQ(lines[3], "\xC0\xC4\xC4\xC4\xC1" + std::string(29, '\xC4') + "\xC1" + std::string(10, '\xC4') + "\xD9");
    for (const auto& line : lines) EXPECT_EQ(line.size(), 46U);
}

TEST(TextExportTest, RowShowsAddressBytesAndPaddedCommentText)
{
    Microprogram program = WithComments(std::vector<std::string>(27));
    // Address 26 shows as 1Ah; only the text of the comment line shows, not its colour part,
    // padded to the ten-wide column.
    program[26] = {SharedString(MakeCommentLine("abc", 0xFF)), CommandWord{0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71, 0x82, 0x93}};
    const auto lines = Lines(ExportProgramText(program));
    ASSERT_EQ(lines.size(), 31U);
    EXPECT_EQ(lines[3 + 26], "\xB3" "1Ah\xB3" "0A 1B 2C 3D 4E 5F 60 71 82 93\xB3" "abc       \xB3");
    EXPECT_EQ(lines[3], "\xB3" "00h\xB3" "00 0C 00 00 00 00 00 48 00 00\xB3          \xB3");
}

TEST(TextExportTest, LongestCommentSetsTheColumnWidth)
{
    // An 11-character comment widens the column to 11, so every line grows to 47 and the
    // one-letter comment gets ten blanks.
    const auto lines = Lines(ExportProgramText(WithComments({"12345678901", "x"})));
    EXPECT_EQ(lines[1].substr(35), " Comments  \xB3");
    for (const auto& line : lines) EXPECT_EQ(line.size(), 47U);
    EXPECT_EQ(lines[4].substr(35), "x          \xB3");
}

TEST(TextExportTest, CommentsAreWrittenInCodePage866)
{
    const auto lines = Lines(ExportProgramText(WithComments({"\xC0\xE1\xE2"})));
    EXPECT_EQ(lines[3].substr(35, 3), "\x80\xA1\xA2");
}

TEST(TextExportTest, RowsFromAddress256OnAreOneCharacterWider)
{
    Microprogram program = WithComments(std::vector<std::string>(258));
    program[257].comment = "0123456789";
    const auto lines = Lines(ExportProgramText(program));
    EXPECT_EQ(lines[3 + 255].substr(0, 5), "\xB3" "FFh\xB3");
    // From 256 on the address takes four characters, and the empty comment gets one blank fewer so
    // the row stays 46 wide like the rest.
    EXPECT_EQ(lines[3 + 256], "\xB3" "100h\xB3" "00 0C 00 00 00 00 00 48 00 00\xB3         \xB3");
    EXPECT_EQ(lines[3 + 257].size(), 47U);  // a full-width comment gets no blanks at all
}

}  // namespace
}  // namespace korvel
