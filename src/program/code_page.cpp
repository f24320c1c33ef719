/*
 * Converts text between code page 1251 bytes, Unicode code points, UTF-8 and code page 866. Bytes
 * below 80h are the same in every form, and higher bytes go through tables indexed by the byte
 * minus 80h. The Unicode-to-1251 direction searches a sorted copy of the forward table built at
 * compile time. Lower-casing and the test of what 1251 holds both round-trip through Unicode and
 * that search.
 */
#include "program/code_page.h"

#include <algorithm>
#include <array>

namespace korvel {
namespace {

// Code page 1251, bytes 80h to FFh. The one unassigned byte, 98h, stands for U+0098 so
// that every byte survives a trip through Unicode.
constexpr std::array<char32_t, 128> kCp1251High{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Code page 1251 to 866, bytes 80h to FFh. A character that 866 lacks becomes a similar one
// (a plain quote for typographic quotes, a hyphen for dashes, a Latin letter for a
// look-alike) or "?", so that every byte gives exactly one byte.
constexpr std::array<std::uint8_t, 128> kCp1251To866High{
    0x3F, 0x83, 0x2C, 0xA3, 0x22, 0x2E, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3C, 0x3F, 0x8A, 0x3F, 0x3F,
    0x3F, 0x27, 0x27, 0x22, 0x22, 0xF9, 0x2D, 0x2D, 0x3F, 0x3F, 0x3F, 0x3E, 0x3F, 0xAA, 0x3F, 0x3F,
    0xFF, 0xF6, 0xF7, 0x4A, 0xFD, 0x83, 0x7C, 0x3F, 0xF0, 0x63, 0xF2, 0x3C, 0x3F, 0x2D, 0x52, 0xF4,
    0xF8, 0x3F, 0x49, 0x69, 0xA3, 0x75, 0x3F, 0xFA, 0xF1, 0xFC, 0xF3, 0x3E, 0x6A, 0x53, 0x73, 0xF5,
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
};

struct UnicodeTo1251 {
    char32_t code;
    std::uint8_t byte;
};

// Pairs each high code point with its byte 80h + i and sorts the pairs by code point, the order
// that lower_bound in UnicodeToCp1251 needs.
constexpr std::array<UnicodeTo1251, 128> MakeReverseTable()
{
    std::array<UnicodeTo1251, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {kCp1251High[i], static_cast<std::uint8_t>(0x80 + i)};
    std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    return table;
}

constexpr std::array<UnicodeTo1251, 128> kUnicodeTo1251 = MakeReverseTable();

}  // namespace

char32_t Cp1251ToUnicode(std::uint8_t byte)
{
    return byte < 0x80 ? char32_t{byte} : kCp1251High[byte - 0x80U];
}

std::uint8_t UnicodeToCp1251(char32_t c)
{
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    const auto* it = std::lower_bound(kUnicodeTo1251.begin(), kUnicodeTo1251.end(), c,
                                      [](const UnicodeTo1251& entry, char32_t code) { return entry.code < code; });
    // Only an exact match gives a byte; a code point between entries or above the last one gives
    // '?'.
    return it != kUnicodeTo1251.end() && it->code == c ? it->byte : std::uint8_t{'?'};
}

bool IsCp1251Character(char32_t c)
{
    // A round trip decides it: a missing character turns into '?', which reads back as U+003F and
    // differs from c, while '?' itself passes.
    return Cp1251ToUnicode(UnicodeToCp1251(c)) == c;
}

std::uint8_t Cp1251ToCp866(std::uint8_t byte)
{
    return byte < 0x80 ? byte : kCp1251To866High[byte - 0x80U];
}

std::uint8_t LowerCp1251(std::uint8_t byte)
{
    const char32_t c = Cp1251ToUnicode(byte);
    char32_t lower = c;
    // Latin A to Z and the block 0410h to 042Fh lie 20h below their lower case, so 'A' (41h) gives
    // 'a' (61h); capitals 0400h to 040Fh lie 50h below theirs.
    if ((c >= U'A' && c <= U'Z') || (c >= 0x0410 && c <= 0x042F)) {
        lower = c + 0x20;
    } else if (c >= 0x0400 && c <= 0x040F) {
        lower = c + 0x50;
    } else if (c == 0x0490) {
        lower = 0x0491;
    }
    // An unchanged character keeps its byte, and a lowered one is mapped back through the sorted
    // table.
    return lower == c ? byte : UnicodeToCp1251(lower);
}

bool IsCp1251Text(std::string_view utf8)
{
    // NextCodePoint advances pos, so the loop has no increment of its own; a malformed sequence
    // yields U+FFFD and the text fails.
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (!IsCp1251Character(NextCodePoint(utf8, pos))) return false;
    }
    return true;
}

std::string Cp1251ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) AppendUtf8(out, Cp1251ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out += static_cast<char>(UnicodeToCp1251(NextCodePoint(text, pos)));
    return out;
}

std::string Cp1251ToCp866(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(Cp1251ToCp866(static_cast<std::uint8_t>(c)));
    return out;
}

Cp1251Filtered KeepCp1251Characters(std::u16string_view text, std::size_t caret)
{
    Cp1251Filtered filtered{{}, {}, caret};
    for (std::size_t i = 0; i < text.size();) {
        // A high surrogate followed by a low one is one character, kept or refused as a whole,
        // while a lone surrogate is tested as a single unit.
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        // Surrogate decoding: D83D DE00 gives 10000h + (3Dh << 10) + 200h = 1F600h.
        const char32_t c = pair ? 0x10000 + ((char32_t{text[i]} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00) : text[i];
        const std::size_t length = pair ? 2 : 1;
        if (IsCp1251Character(c)) {
            filtered.kept.append(text.substr(i, length));
        } else {
            filtered.refused.append(text.substr(i, length));
            // Only refused units before the caret move it, and min keeps it from wrapping below
            // zero: a caret at 3 with one refused unit at index 1 ends at 2.
            if (i < caret) filtered.caret -= std::min(length, filtered.caret);
        }
        i += length;
    }
    return filtered;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // The lead byte holds the length marker 0, 110 or 1110, and each continuation byte holds 10
    // and six bits; for example, U+0416 gives D0h 96h.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    constexpr char32_t kUnknown = 0xFFFD;
    // The lead byte is read unconditionally, so pos must be below text.size() on entry.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    // The lead byte's top bits give the count of continuation bytes; a stray continuation byte or
    // a lead from F8h up is unknown.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1FU;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0FU;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07U;
    } else {
        return kUnknown;
    }
    for (int i = 0; i < extra; ++i) {
        // A truncated sequence, or a byte without the 10 marker, stops here with U+FFFD, and pos
        // stays on that byte so that it is read again as the next lead.
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return kUnknown;
        c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3FU);
    }
    return c;
}

}  // namespace korvel
