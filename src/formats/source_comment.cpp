#include "formats/source_comment.h"

#include <optional>
#include <utility>

#include "formats/source_excerpt.h"
#include "formats/source_fields.h"
#include "model/hex_digits.h"
#include "program/code_page.h"
#include "program/comment_line.h"
#include "program/named_colours.h"

namespace korvel {
namespace {

constexpr std::size_t kColourDigits = 8;  // after "$" in a comment line's colour part

// The colour of a line made by MakeCommentLine: its text holds no colour mark, and the mark
// is followed by "$" and exactly eight upper-case digits. Any other line is all text.
std::optional<Colour> MadeColour(std::string_view line, std::string_view& text)
{
    const std::size_t mark = line.find(kColourMark);
    if (mark == std::string_view::npos || line.size() != mark + 2 + kColourDigits || line[mark + 1] != '$') return std::nullopt;
    Colour colour = 0;
    for (const char c : line.substr(mark + 2)) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || (c >= 'a' && c <= 'f')) return std::nullopt;
        colour = colour << 4 | static_cast<Colour>(digit);
    }
    text = line.substr(0, mark);
    return colour;
}

std::string ColourText(Colour colour)
{
    for (const NamedColour& named : kNamedColours) {
        if (named.colour == colour) return std::string(named.name);
    }
    return FormatColourText(colour);
}

// A colour name whatever its case, "#RRGGBB" or "$" and eight digits.
std::optional<Colour> ReadColour(std::string_view text)
{
    for (const NamedColour& named : kNamedColours) {
        if (SameAsciiName(text, named.name)) return named.colour;
    }
    return ReadColourText(text);
}

bool Escaped(std::uint8_t byte) { return byte < 0x20 || byte == 0x7F || byte == 0x98 || byte == '\\'; }

// What follows "; " in the source text.
void AppendCommentText(std::string& written, std::string_view commentLine)
{
    std::string_view text = commentLine;
    const std::optional<Colour> colour = MadeColour(commentLine, text);
    if (colour) written += '{' + ColourText(*colour) + '}';
    if (text.empty()) return;
    if (colour) written += ' ';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        // A blank at the end would be taken for the blanks that end a source line, and a brace
        // at the start of a text without a colour for a colour.
        if (byte == '\\') {
            written += "\\\\";
        } else if (Escaped(byte) || (byte == ' ' && i + 1 == text.size()) || (byte == '{' && i == 0 && !colour)) {
            written += "\\x" + FormatHexByte(byte);
        } else {
            AppendUtf8(written, Cp1251ToUnicode(byte));
        }
    }
}

}  // namespace

std::string WriteSourceComment(std::string_view commentLine)
{
    if (commentLine.empty()) return {};
    std::string written = "; ";
    AppendCommentText(written, commentLine);
    return written;
}

std::string CommentFileText(const std::vector<SharedString>& lines)
{
    std::string text;
    for (const SharedString& line : lines) {
        AppendCommentText(text, line.view());
        text += '\n';
    }
    return text;
}

SourceCommentRead ReadSourceComment(std::string_view text, std::size_t maxErrors)
{
    SourceCommentRead read;
    const auto refuse = [&read, maxErrors](Phrase why, std::size_t at) {
        if (read.errors.size() < maxErrors) read.errors.push_back({std::move(why), at});
    };
    std::size_t pos = text.starts_with(' ') ? 1 : 0;
    std::optional<Colour> colour;
    if (pos < text.size() && text[pos] == '{') {
        const std::size_t close = text.find('}', pos);
        if (close == std::string_view::npos) return {{}, {{{"the colour has no closing \"}\""}, pos}}};
        const std::string_view name = text.substr(pos + 1, close - pos - 1);
        // Empty braces are no colour, as sources written before the brace was escaped say.
        if (!name.empty()) {
            colour = ReadColour(name);
            if (!colour) refuse({"unknown colour \"%1\": give a colour's name, #RRGGBB or $ and eight digits", {SourceExcerpt(name)}}, pos + 1);
        }
        pos = close + 1;
        if (pos < text.size() && text[pos] == ' ') ++pos;
    }
    while (pos < text.size() && read.errors.size() < maxErrors) {
        const std::size_t at = pos;
        if (text[pos] == '\\') {
            if (pos + 1 < text.size() && text[pos + 1] == '\\') {
                read.line += '\\';
                pos += 2;
                continue;
            }
            const int high = pos + 3 < text.size() && text[pos + 1] == 'x' ? HexDigitValue(text[pos + 2]) : -1;
            const int low = high >= 0 ? HexDigitValue(text[pos + 3]) : -1;
            if (low < 0) {
                refuse({"a backslash in a comment starts \"\\\\\" or \"\\x\" and two hexadecimal digits"}, at);
                ++pos;
                continue;
            }
            read.line += static_cast<char>(high * 16 + low);
            pos += 4;
        } else {
            const char32_t c = NextCodePoint(text, pos);
            if (!IsCp1251Character(c)) {
                refuse({"code page 1251 has no such character"}, at);
                continue;
            }
            read.line += static_cast<char>(UnicodeToCp1251(c));
        }
        const char byte = read.line.back();
        if (byte == '\r' || byte == '\n' || byte == '\0') refuse({"a comment can not hold CR, LF or NUL"}, at);
    }
    if (!read.errors.empty()) return {{}, std::move(read.errors)};
    if (colour) read.line = MakeCommentLine(read.line, *colour);
    read.cut = read.line.size() > kMaxCommentLineLength;
    if (read.cut) read.line = FitCommentLine(read.line);
    return read;
}

}  // namespace korvel
