#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Comment text is code page 1251, byte for byte; the file signature and the text export
// are code page 866. The program's own texts and its windows use UTF-8 and Unicode.
namespace korvel {

[[nodiscard]] char32_t Cp1251ToUnicode(std::uint8_t byte);
// A character that 1251 lacks becomes "?".
[[nodiscard]] std::uint8_t UnicodeToCp1251(char32_t c);
// Whether 1251 holds the character.
[[nodiscard]] bool IsCp1251Character(char32_t c);

// A typed text split into the characters 1251 holds, which are kept in order, and those it
// lacks, with a caret (in UTF-16 units, as a line edit counts) moved to stay after the same
// kept characters.
struct Cp1251Filtered {
    std::u16string kept;
    std::u16string refused;
    std::size_t caret = 0;
};
[[nodiscard]] Cp1251Filtered KeepCp1251Characters(std::u16string_view text, std::size_t caret);
// One byte for one byte: a character that 866 lacks becomes a similar one or "?".
[[nodiscard]] std::uint8_t Cp1251ToCp866(std::uint8_t byte);
// The lower-case letter of a capital, Latin or Cyrillic (Ё and the letters beyond Russian
// included); every other byte as it is.
[[nodiscard]] std::uint8_t LowerCp1251(std::uint8_t byte);
// Whether 1251 holds every character of a UTF-8 text (a malformed sequence it does not).
[[nodiscard]] bool IsCp1251Text(std::string_view utf8);

// Reads one UTF-8 sequence at text[pos] and moves pos past it; a malformed one counts as
// one unknown character (U+FFFD).
[[nodiscard]] char32_t NextCodePoint(std::string_view text, std::size_t& pos);
// A character of the basic plane as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

[[nodiscard]] std::string Cp1251ToUtf8(std::string_view text);
[[nodiscard]] std::string Utf8ToCp1251(std::string_view text);
[[nodiscard]] std::string Cp1251ToCp866(std::string_view text);

}  // namespace korvel
