#include "program/comment_line.h"

#include <cstdio>

#include "model/hex_digits.h"

namespace korvel {
namespace {

// "$" and hexadecimal digits worth at most 32 bits, leading zeros allowed.
bool ReadHexNumber(std::string_view digits, Colour& value)
{
    if (digits.empty()) return false;
    std::uint64_t number = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        number = number * 16 + static_cast<unsigned>(digit);
        if (number > 0xFFFFFFFFU) return false;
    }
    value = static_cast<Colour>(number);
    return true;
}

// An optional sign and decimal digits within the signed 32-bit range; the bits are the colour.
bool ReadDecimalNumber(std::string_view text, Colour& value)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    const std::uint64_t limit = negative ? 0x80000000U : 0x7FFFFFFFU;
    std::uint64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<unsigned>(c - '0');
        if (number > limit) return false;
    }
    value = static_cast<Colour>(negative ? (0x100000000U - number) & 0xFFFFFFFFU : number);
    return true;
}

}  // namespace

std::string FormatColourText(Colour colour)
{
    char text[16];
    if (colour > 0xFFFFFF) {
        std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(colour));
    } else {
        std::snprintf(text, sizeof text, "#%.2X%.2X%.2X", static_cast<unsigned>(colour & 0xFF), static_cast<unsigned>(colour >> 8 & 0xFF),
                      static_cast<unsigned>(colour >> 16 & 0xFF));
    }
    return text;
}

std::optional<Colour> ReadColourText(std::string_view text)
{
    Colour value = 0;
    if (text.size() == 7 && text[0] == '#' && ReadHexNumber(text.substr(1), value)) {
        return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
    }
    if (text.size() == 9 && text[0] == '$' && ReadHexNumber(text.substr(1), value)) return value;
    return std::nullopt;
}

std::string_view GetCommentText(std::string_view line)
{
    return line.substr(0, line.find(kColourMark));
}

Colour GetCommentColor(std::string_view line)
{
    const std::size_t mark = line.find(kColourMark);
    if (mark == std::string_view::npos) return 0;
    std::string_view number = line.substr(mark + 1);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    Colour colour = 0;
    const bool readable = !number.empty() && number.front() == '$' ? ReadHexNumber(number.substr(1), colour)
                                                                   : ReadDecimalNumber(number, colour);
    return readable ? colour : 0;
}

std::string MakeCommentLine(std::string_view text, Colour colour)
{
    char suffix[12];
    std::snprintf(suffix, sizeof suffix, "%c$%08X", kColourMark, static_cast<unsigned>(colour));
    std::string line(text);
    line += suffix;
    return line;
}

std::string CleanCommentText(std::string_view cp1251Text)
{
    std::string text(cp1251Text);
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0' || c == kColourMark) c = ' ';
    }
    return text;
}

std::filesystem::path CommentFilePath(const std::filesystem::path& programPath)
{
    // Only the file name's own extension is replaced; backslashes count as folder
    // separators too, so paths written on Windows behave the same everywhere.
    auto path = programPath.native();
    using Char = decltype(path)::value_type;
    const Char separators[] = {Char('/'), Char('\\'), Char(0)};
    const auto separator = path.find_last_of(separators);
    const auto nameStart = separator == decltype(path)::npos ? 0 : separator + 1;
    const auto dot = path.rfind(Char('.'));
    if (dot != decltype(path)::npos && dot >= nameStart) path.erase(dot);
    for (const char c : std::string_view(".RML")) path += Char(c);
    return path;
}

}  // namespace korvel
