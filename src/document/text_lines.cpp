/*
 * Splits text into views of its lines without copying, scanning from one line end to the next.
 */
#include "document/text_lines.h"

namespace korvel {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
        // A CR directly followed by LF is consumed as one end, so "a\r\nb" gives two lines, not
        // three.
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

}  // namespace korvel
