#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace korvel {

// Calls onLine(line) for every line of the text until it returns false. Lines end at CR, at
// LF or at a CR LF pair; a last line without an end is still a line, and an empty text has
// no lines.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine onLine)
{
    const std::size_t size = text.size();
    const auto next = [&](char c, std::size_t from) { return std::min(text.find(c, from), size); };
    // The next CR and the next LF are each searched for again only once passed, so the
    // text is scanned once whichever line ends it uses.
    std::size_t nextCr = next('\r', 0);
    std::size_t nextLf = next('\n', 0);
    std::size_t pos = 0;
    while (pos < size) {
        if (nextCr < pos) nextCr = next('\r', pos);
        if (nextLf < pos) nextLf = next('\n', pos);
        const std::size_t lineEnd = std::min(nextCr, nextLf);
        if (!onLine(text.substr(pos, lineEnd - pos)) || lineEnd == size) return;
        pos = lineEnd + 1;
        if (text[lineEnd] == '\r' && pos < size && text[pos] == '\n') ++pos;
    }
}

[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace korvel
