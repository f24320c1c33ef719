#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// A comment line is code page 1251 text, then optionally the byte 7Fh, "$" and the colour as
// eight upper-case hexadecimal digits. Colours hold red in the low byte, green in the
// second and blue in the third.
using Colour = std::uint32_t;

inline constexpr char kColourMark = '\x7F';

// The list that holds comment lines keeps at most this many bytes of a line.
inline constexpr std::size_t kMaxCommentLineLength = 4095;

[[nodiscard]] std::string_view GetCommentText(std::string_view line);
// Black (0) when the line has no colour part or the part cannot be read as a number.
[[nodiscard]] Colour GetCommentColor(std::string_view line);
[[nodiscard]] std::string MakeCommentLine(std::string_view text, Colour colour);

// A colour as the text forms write it: "#RRGGBB", or "$" and the eight digits a comment line
// holds for a colour beyond 24 bits; and read back from either, nothing for other text.
[[nodiscard]] std::string FormatColourText(Colour colour);
[[nodiscard]] std::optional<Colour> ReadColourText(std::string_view text);

// Typed comment text made fit to be stored: CR, LF and NUL would end the line in a comment
// block and the colour mark would end its text, so each of them becomes a blank.
[[nodiscard]] std::string CleanCommentText(std::string_view cp1251Text);

// The program file's path with the extension of its file name replaced by ".RML"
// (appended when the name has none).
[[nodiscard]] std::filesystem::path CommentFilePath(const std::filesystem::path& programPath);

}  // namespace korvel
