#pragma once

#include <string>
#include <string_view>

// The words and characters that the source text's reader and writer share.
namespace korvel {

// The empty command word's own line.
inline constexpr std::string_view kEmptyCommandName = "nop";
// The bits of a word that no field holds: the unused bits, and a trigger's high bit while its
// low bit is 0.
inline constexpr std::string_view kUnusedName = "unused";

// The label the writer gives an entry that a jump names.
[[nodiscard]] inline std::string JumpLabel(int address) { return "L" + std::to_string(address); }

[[nodiscard]] constexpr bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
[[nodiscard]] constexpr bool IsNameCharacter(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
// What a value may hold without quotes: printable ASCII but blanks, quotes, backslashes and
// the marks of comments and notes.
[[nodiscard]] constexpr bool IsPlainValueCharacter(char c)
{
    return c > ' ' && c < '\x7F' && c != '"' && c != '\\' && c != ';' && c != '#';
}

}  // namespace korvel
