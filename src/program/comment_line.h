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

// A comment line holds at most 4,095 bytes, its colour part included: as many as the list of
// the program that first read these files keeps of a line. The colour part MakeCommentLine
// writes takes 10 of them, so a text with a colour holds at most 4,085 bytes; the comment
// editor gives every line it makes a colour, so it takes no more. Every reader, writer and
// editor keeps to these.
inline constexpr std::size_t kMaxCommentLineLength = 4095;
inline constexpr std::size_t kColourPartLength = 10;  // 7Fh, "$" and eight digits
inline constexpr std::size_t kMaxCommentTextLength = kMaxCommentLineLength - kColourPartLength;

[[nodiscard]] std::string_view GetCommentText(std::string_view line);
// Black (0) when the line has no colour part or the part cannot be read as a number.
[[nodiscard]] Colour GetCommentColor(std::string_view line);
[[nodiscard]] std::string MakeCommentLine(std::string_view text, Colour colour);

// A line longer than kMaxCommentLineLength as it is kept (one written by another program): a
// line with a colour mark keeps its colour, written as MakeCommentLine writes it, after as much
// of its text as fits beside it; a line without one keeps its first bytes. A line that fits is
// kept as it is.
[[nodiscard]] std::string FitCommentLine(std::string_view line);

// Reads what follows a line's colour mark as GetCommentColor does, in pieces, so that the
// colour of a line of any length is read without holding the line.
class ColourPartReader {
public:
    void read(std::string_view bytes);
    // Black (0) when the part cannot be read as a number.
    [[nodiscard]] Colour colour() const;

private:
    void take(char c);

    enum class Stage : std::uint8_t { Blanks, Hex, Decimal, Unreadable };
    Stage m_stage = Stage::Blanks;
    bool m_negative = false;
    bool m_digits = false;
    std::uint64_t m_number = 0;
};

// Takes a line in pieces and keeps what FitCommentLine keeps of it, holding no more than a
// line's worth of its bytes.
class CommentLineFitter {
public:
    void add(std::string_view piece);
    [[nodiscard]] std::string fitted() const;

private:
    std::string m_head;  // the first kMaxCommentLineLength bytes
    std::size_t m_size = 0;
    std::size_t m_mark = std::string_view::npos;  // where the first colour mark stands
    ColourPartReader m_colour;
};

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
