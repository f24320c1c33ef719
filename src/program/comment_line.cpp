/*
 * Converts comment lines between their stored form and their parts: the text before the first
 * colour mark, and the colour after it. ColourPartReader reads the colour, either in one call or
 * piece by piece through CommentLineFitter, which FitCommentLine uses to cut an overlong line
 * while keeping its colour. FormatColourText and ReadColourText handle the separate "#RRGGBB" and
 * "$" forms of the text fields, swapping bytes for "#" because a Colour keeps red in its low byte.
 * CleanCommentText and CommentFilePath prepare typed text and the comment file's path.
 */
#include "program/comment_line.h"

#include <algorithm>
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
        // Checked after each digit: number is at most 0xFFFFFFFF before the step, so number * 16 +
        // 15 still fits in 64 bits, and leading zeros never trip the check.
        if (number > 0xFFFFFFFFU) return false;
    }
    value = static_cast<Colour>(number);
    return true;
}

}  // namespace

std::string FormatColourText(Colour colour)
{
    char text[16];
    // A colour with any bit above blue's byte cannot be written as #RRGGBB, so it takes the
    // eight-digit form: 0x01000000 gives "$01000000".
    if (colour > 0xFFFFFF) {
        std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(colour));
    } else {
        // Red is the low byte, so it is printed first: 0x00FF8040 gives "#4080FF".
        std::snprintf(text, sizeof text, "#%.2X%.2X%.2X", static_cast<unsigned>(colour & 0xFF), static_cast<unsigned>(colour >> 8 & 0xFF),
                      static_cast<unsigned>(colour >> 16 & 0xFF));
    }
    return text;
}

std::optional<Colour> ReadColourText(std::string_view text)
{
    Colour value = 0;
    if (text.size() == 7 && text[0] == '#' && ReadHexNumber(text.substr(1), value)) {
        // Swaps the first and third bytes back into Colour order: "#4080FF" reads as 0x4080FF and
        // returns 0xFF8040.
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
    ColourPartReader part;
    part.read(line.substr(mark + 1));
    return part.colour();
}

// Leading blanks, then "$" and hexadecimal digits worth at most 32 bits, or an optional sign
// and decimal digits within the signed 32-bit range, whose bits are the colour; leading zeros
// are allowed, nothing may follow.
void ColourPartReader::read(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size() && m_stage != Stage::Unreadable; ++i) take(bytes[i]);
}

void ColourPartReader::take(char c)
{
    // Only the first non-blank decides the form: "$" starts hex, and anything else starts decimal.
    // A character that is not a sign falls through and is judged as the first digit, so " x"
    // becomes unreadable.
    if (m_stage == Stage::Blanks) {
        if (c == ' ') return;
        if (c == '$') {
            m_stage = Stage::Hex;
            return;
        }
        m_stage = Stage::Decimal;
        if (c == '-' || c == '+') {
            m_negative = c == '-';
            return;
        }
    }
    const bool hex = m_stage == Stage::Hex;
    const int digit = hex ? HexDigitValue(c) : c >= '0' && c <= '9' ? c - '0' : -1;
    // The limit is checked after each digit against the unsigned size of the result, so
    // "-2147483648" is accepted and "2147483648" is not.
    const std::uint64_t limit = hex ? 0xFFFFFFFFU : m_negative ? 0x80000000U : 0x7FFFFFFFU;
    if (digit >= 0) m_number = m_number * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    // Any non-digit, a blank after the digits included, ends the read for good.
    if (digit < 0 || m_number > limit) {
        m_stage = Stage::Unreadable;
        return;
    }
    m_digits = true;
}

Colour ColourPartReader::colour() const
{
    // A mark followed only by blanks, by "$" or by a sign has no digits and reads as black.
    if (m_stage == Stage::Unreadable || !m_digits) return 0;
    // A negative number is kept as its two's complement bits: "-1" gives 0xFFFFFFFF and "-0" gives
    // 0.
    return static_cast<Colour>(m_negative ? (0x100000000U - m_number) & 0xFFFFFFFFU : m_number);
}

std::string MakeCommentLine(std::string_view text, Colour colour)
{
    // Room for the mark, "$", eight digits and the terminating NUL; %08X of a 32-bit colour writes
    // exactly eight digits.
    char suffix[12];
    std::snprintf(suffix, sizeof suffix, "%c$%08X", kColourMark, static_cast<unsigned>(colour));
    std::string line(text);
    line += suffix;
    return line;
}

std::string FitCommentLine(std::string_view line)
{
    if (line.size() <= kMaxCommentLineLength) return std::string(line);
    CommentLineFitter fitter;
    fitter.add(line);
    return fitter.fitted();
}

void CommentLineFitter::add(std::string_view piece)
{
    // Holds only the first kMaxCommentLineLength bytes, however many pieces arrive.
    if (m_head.size() < kMaxCommentLineLength) m_head += piece.substr(0, kMaxCommentLineLength - m_head.size());
    // Once the first mark has been seen, every later piece is more of its colour part.
    if (m_mark != std::string_view::npos) {
        m_colour.read(piece);
    } else if (const std::size_t mark = piece.find(kColourMark); mark != std::string_view::npos) {
        // The mark's place is counted across all pieces, from the bytes added before this one.
        m_mark = m_size + mark;
        m_colour.read(piece.substr(mark + 1));
    }
    m_size += piece.size();
}

std::string CommentLineFitter::fitted() const
{
    if (m_size <= kMaxCommentLineLength || m_mark == std::string_view::npos) return m_head;
    // The text is cut at the mark and to kMaxCommentTextLength so the rewritten colour part fits:
    // a 5,000-byte text with its mark at 5,000 keeps 4,085 bytes plus 10, 4,095 in all.
    return MakeCommentLine(std::string_view(m_head).substr(0, std::min(m_mark, kMaxCommentTextLength)), m_colour.colour());
}

std::string CleanCommentText(std::string_view cp1251Text)
{
    std::string text(cp1251Text);
    for (char& c : text) {
        // Each byte is replaced one for one, so the text keeps its length.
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
    // The zero ends the list, because find_last_of takes it as a terminated string.
    const Char separators[] = {Char('/'), Char('\\'), Char(0)};
    const auto separator = path.find_last_of(separators);
    const auto nameStart = separator == decltype(path)::npos ? 0 : separator + 1;
    const auto dot = path.rfind(Char('.'));
    // A dot before the last separator belongs to a folder: "dir.v2/prog" becomes
    // "dir.v2/prog.RML", and "prog.bin" becomes "prog.RML".
    if (dot != decltype(path)::npos && dot >= nameStart) path.erase(dot);
    // Appended character by character, so the same code builds the suffix for narrow and wide
    // native paths.
    for (const char c : std::string_view(".RML")) path += Char(c);
    return path;
}

}  // namespace korvel
