#include "formats/text_export.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "program/code_page.h"
#include "program/comment_line.h"

namespace korvel {
namespace {

// Box-drawing characters of code page 866.
constexpr char kVertical = '\xB3';
constexpr char kHorizontal = '\xC4';

constexpr std::size_t kMinCommentWidth = 10;
constexpr std::string_view kLineEnd = "\r\n";

// A border or separator line: the three column widths filled with horizontal lines.
std::string RuleLine(char left, char tee, char right, std::size_t commentWidth)
{
    std::string line;
    line += left;
    line.append(3, kHorizontal);
    line += tee;
    line.append(29, kHorizontal);
    line += tee;
    line.append(commentWidth, kHorizontal);
    line += right;
    return line;
}

std::string HeadingLine(std::size_t commentWidth)
{
    std::string line = "\xB3" "Adr" "\xB3" " 0  1  2  3  4  5  6  7  8  9" "\xB3";
    const std::size_t blanks = commentWidth - 8;
    line.append(blanks / 2, ' ');
    line += "Comments";
    line.append(blanks - blanks / 2, ' ');
    line += kVertical;
    return line;
}

// Address and bytes in upper-case hexadecimal, then the comment text in code page 866.
std::string RowText(std::size_t address, const CommandWord& w, std::string_view comment)
{
    char start[64];
    std::snprintf(start, sizeof start, "\xB3%.2zXh\xB3%.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X %.2X\xB3", address,
                  w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]);
    return start + Cp1251ToCp866(comment);
}

}  // namespace

std::string ExportProgramText(const Microprogram& program)
{
    std::size_t commentWidth = kMinCommentWidth;
    std::vector<std::string> rows;
    rows.reserve(program.size());
    for (std::size_t i = 0; i < program.size(); ++i) {
        const std::string_view comment = GetCommentText(program[i].comment);
        commentWidth = std::max(commentWidth, comment.size());
        rows.push_back(RowText(i, program[i].word, comment));
    }

    // The comment column is as wide as the longest comment, so rows are padded afterwards;
    // rows past address FFh are one character longer and get one blank less.
    const std::size_t lineLength = commentWidth + 35;
    std::string text;
    text.reserve((rows.size() + 4) * (lineLength + 3));
    const auto addLine = [&text](std::string_view line) {
        text += line;
        text += kLineEnd;
    };
    addLine(RuleLine('\xDA', '\xC2', '\xBF', commentWidth));
    addLine(HeadingLine(commentWidth));
    addLine(RuleLine('\xC3', '\xC5', '\xB4', commentWidth));
    for (std::string& row : rows) {
        if (row.size() < lineLength) row.append(lineLength - row.size(), ' ');
        row += kVertical;
        addLine(row);
    }
    addLine(RuleLine('\xC0', '\xC1', '\xD9', commentWidth));
    return text;
}

}  // namespace korvel
