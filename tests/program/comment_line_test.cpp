#include <gtest/gtest.h>

#include "program/comment_line.h"
#include "comment_block_oracle.h"

namespace korvel {
namespace {

using namespace std::string_literals;

TEST(CommentLineTest, MakeAppendsMarkDollarAndEightDigits)
{
    EXPECT_EQ(MakeCommentLine("abc", 0xFF), "abc\x7F$000000FF");
    const std::string line = MakeCommentLine("abc", 0);
    EXPECT_EQ(line, "abc\x7F$00000000");
    EXPECT_EQ(GetCommentText(line), "abc");
    EXPECT_EQ(GetCommentColor(line), 0U);
    EXPECT_EQ(GetCommentColor(MakeCommentLine("", 0x00FF00FF)), 0x00FF00FFU);
}

TEST(CommentLineTest, CleaningBlanksWhatWouldBreakTheStoredLine)
{
    struct Case {
        std::string typed, cleaned;
    };
    const Case cases[] = {
        {"", ""},
        {"plain \xCF\xF0\xE8\xE2\xE5\xF2 text", "plain \xCF\xF0\xE8\xE2\xE5\xF2 text"},  // code page 1251 letters stay
        {"a\r\nb", "a  b"},
        {"\ra\n", " a "},
        {"a\0b"s, "a b"},
        {"a\x7F$000000FF", "a $000000FF"},
        {"\t\x7E\x80\xFF", "\t\x7E\x80\xFF"},  // only the four breaking bytes change
    };
    for (const Case& c : cases) EXPECT_EQ(CleanCommentText(c.typed), c.cleaned) << c.typed;
}

TEST(CommentLineTest, CleanedTextKeepsTheColourAndStaysOneLine)
{
    const std::string line = MakeCommentLine(CleanCommentText("a\x7F$000000FF"), 0x00FF00);
    EXPECT_EQ(GetCommentText(line), "a $000000FF");
    EXPECT_EQ(GetCommentColor(line), 0x00FF00U);

    const std::string broken = MakeCommentLine(CleanCommentText("one\r\ntwo\0three"s), 0xFF);
    EXPECT_EQ(SplitCommentBlock(broken + "\r\n"), std::vector<std::string>{broken});
    EXPECT_EQ(GetCommentText(broken), "one  two three");
}

TEST(CommentLineTest, ColourReadsLikeANumberOrGivesBlack)
{
    struct Case {
        std::string line;
        Colour colour;
    };
    const Case cases[] = {
        {"abc", 0},
        {"abc\x7F$FF0000", 0xFF0000},
        {"abc\x7F$12345678A", 0},        // more than 32 bits
        {"abc\x7F$00000000FF", 0xFF},    // leading zeros do not count
        {"abc\x7F$ff00ff", 0xFF00FF},
        {"x\x7F$12\x7F$34", 0},          // a second mark makes the number unreadable
        {"x\x7F   $80", 0x80},           // leading blanks are skipped
        {"x\x7F$80 ", 0},                // nothing may follow
        {"x\x7F$", 0},
        {"x\x7F", 0},
        {"x\x7F" "255", 255},
        {"x\x7F-1", 0xFFFFFFFF},
        {"x\x7F+16", 16},
        {"x\x7F" "2147483647", 0x7FFFFFFF},
        {"x\x7F" "2147483648", 0},       // beyond the signed range
        {"x\x7F-2147483648", 0x80000000},
        {"x\x7F" "12a", 0},
        {"x\x7F$FFFFFFFF", 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetCommentColor(c.line), c.colour) << c.line;
        // Read a byte at a time, as a line of pieces is, the colour is the same.
        const std::size_t mark = c.line.find(kColourMark);
        if (mark == std::string::npos) continue;
        ColourPartReader part;
        for (const char byte : c.line.substr(mark + 1)) part.read(std::string_view(&byte, 1));
        EXPECT_EQ(part.colour(), c.colour) << c.line;
    }
    EXPECT_EQ(GetCommentText("x\x7F$12\x7F$34"), "x");
}

TEST(CommentLineTest, BlockSplitsAtEveryKindOfLineEndAndStopsAtNul)
{
    struct Case {
        std::string block;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"x\r\n\r\n", {"x", ""}},
        {"a\nb\nc", {"a", "b", "c"}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\nb\0c\r\nd"s, {"a", "b"}},
        {"\0abc"s, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommentBlock(c.block), c.lines) << c.block;
}

// A line holds 4,095 bytes; with a colour, whose part takes 10 of them, its text 4,085. A line
// longer than that, from another program, keeps its colour and as much text as fits beside it.
TEST(CommentLineTest, ALineTooLongKeepsItsColourAndAsMuchTextAsFits)
{
    EXPECT_EQ(kMaxCommentLineLength, 4095U);
    EXPECT_EQ(kMaxCommentTextLength, 4085U);
    EXPECT_EQ(MakeCommentLine(std::string(kMaxCommentTextLength, 't'), 0xFF).size(), kMaxCommentLineLength);

    const auto text = [](std::size_t size) { return std::string(size, 't'); };
    struct Case {
        std::string line, kept;
    };
    const Case cases[] = {
        {text(4095), text(4095)},                                                      // at the limit, no colour
        {text(4096), text(4095)},                                                      // one over, no colour
        {MakeCommentLine(text(4085), 0xFF), MakeCommentLine(text(4085), 0xFF)},        // at the limit, coloured
        {MakeCommentLine(text(4086), 0xFF), MakeCommentLine(text(4085), 0xFF)},        // one over, coloured
        {MakeCommentLine(text(4090), 0x00FF00), MakeCommentLine(text(4085), 0x00FF00)},
        {MakeCommentLine(text(9000), 0x01FF0000), MakeCommentLine(text(4085), 0x01FF0000)},
        {text(4000) + "\x7F" + std::string(200, ' ') + "$ff", MakeCommentLine(text(4000), 0xFF)},  // as written by hand
        {text(4090) + "\x7F" + "$" + std::string(3000, '0') + "80", MakeCommentLine(text(4085), 0x80)},
        {text(5000) + "\x7F" + "-1", MakeCommentLine(text(4085), 0xFFFFFFFF)},
        {text(5000) + "\x7F" + "unreadable", MakeCommentLine(text(4085), 0)},            // black, as it reads
        {"x\x7F$000000FF" + text(5000), MakeCommentLine("x", 0)},                      // what follows spoils the colour
        {text(4094) + "\x7F", text(4094) + "\x7F"},                                    // fits: kept as it is
    };
    for (const Case& c : cases) {
        const std::string kept = FitCommentLine(c.line);
        EXPECT_EQ(kept, c.kept) << c.line.size() << " bytes";
        EXPECT_LE(kept.size(), kMaxCommentLineLength);
        EXPECT_EQ(GetCommentColor(kept), GetCommentColor(c.line)) << c.line.size() << " bytes";
        EXPECT_EQ(SplitCommentBlock(c.line + "\r\nnext"), (std::vector<std::string>{c.kept, "next"}));

        // In pieces of any size, the rest of a long line held by no one.
        for (const std::size_t piece : {1U, 7U, 4095U, 4096U}) {
            CommentLineFitter fitter;
            for (std::size_t at = 0; at < c.line.size(); at += piece) fitter.add(std::string_view(c.line).substr(at, piece));
            EXPECT_EQ(fitter.fitted(), c.kept) << c.line.size() << " bytes in pieces of " << piece;
        }
    }
}

TEST(CommentLineTest, CommentFileReplacesOnlyTheNamesExtension)
{
    struct Case {
        std::string program, comments;
    };
    const Case cases[] = {
        {"C:\\W\\PROG.MEM", "C:\\W\\PROG.RML"},
        {"C:\\W.V\\PROG", "C:\\W.V\\PROG.RML"},
        {"/home/u/a.b/prog.mem", "/home/u/a.b/prog.RML"},
        {"/home/u/prog.tar.mem", "/home/u/prog.tar.RML"},
        {"/home/u/prog", "/home/u/prog.RML"},
        {"prog.", "prog.RML"},
        {"prog.rml", "prog.RML"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommentFilePath(c.program).string(), c.comments) << c.program;
}

}  // namespace
}  // namespace korvel
