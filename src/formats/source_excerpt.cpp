#include "formats/source_excerpt.h"

#include "model/hex_digits.h"
#include "program/code_page.h"

namespace korvel {
namespace {

// The length of the well-formed UTF-8 sequence of a printable character at text[at]; 0 for a
// control character or bytes that are no UTF-8.
std::size_t PrintableSequence(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    const char32_t c = NextCodePoint(text, end);
    const std::size_t length = end - at;
    const char32_t lowest = length == 1 ? 0 : length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool wellFormed = c >= lowest && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) &&
                            (c != 0xFFFD || text.substr(at, length) == "\xEF\xBF\xBD");
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    return wellFormed && !control ? length : 0;
}

}  // namespace

std::string SourceExcerpt(std::string_view word)
{
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < word.size() && characters < kMaxExcerptCharacters; ++characters) {
        if (const std::size_t length = PrintableSequence(word, at)) {
            shown += word.substr(at, length);
            at += length;
        } else {
            shown += "\\x" + FormatHexByte(static_cast<std::uint8_t>(word[at++]));
        }
    }
    if (at < word.size()) shown += "...";
    return shown;
}

}  // namespace korvel
