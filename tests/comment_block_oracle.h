#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/comment_line.h"
#include "program/text_lines.h"

// A plain model of a comment block, for the tests and fuzzers to hold the readers to.
namespace korvel {

// A comment text block ends at its first NUL; lines end at CR, LF or CR LF, and a last
// line without an end is still a line. Lines longer than kMaxCommentLineLength are fitted
// (FitCommentLine, tested on its own), which the readers do piece by piece.
[[nodiscard]] inline std::vector<std::string> SplitCommentBlock(std::string_view block)
{
    std::vector<std::string> lines;
    ForEachLine(block.substr(0, block.find('\0')), [&lines](std::string_view line) {
        lines.push_back(FitCommentLine(line));
        return true;
    });
    return lines;
}

}  // namespace korvel
