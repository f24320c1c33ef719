/*
 * Collects every line as a view into the text, which must outlive the returned vector.
 */
#include "program/text_lines.h"

namespace korvel {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&lines](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

}  // namespace korvel
