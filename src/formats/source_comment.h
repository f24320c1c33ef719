#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "program/comment_line.h"
#include "program/phrases.h"
#include "program/shared_string.h"

// A command's comment line as the source text writes it after ";": a blank, an optional colour
// in braces ({red}, {#FF0000} or {$0100FF00}) and a blank after it, then the text in UTF-8 with
// "\\" for a backslash and "\xHH" for a byte that has no plain character (control bytes, the
// colour mark 7Fh, a blank at the end, a brace that starts a text without a colour). What is
// written reads back as the same bytes.
namespace korvel {

// The longest comment the writer makes: "; {$XXXXXXXX} ", then four bytes for each byte.
inline constexpr std::size_t kMaxWrittenCommentLength = 14 + 4 * kMaxCommentLineLength;

// ";" and the rest, or nothing for an empty comment line.
[[nodiscard]] std::string WriteSourceComment(std::string_view commentLine);

// The lines of a comment file as UTF-8 text to read and compare, one line each, written as
// the source text writes a comment after "; " ("{red} text"); an empty comment line is an
// empty line.
[[nodiscard]] std::string CommentFileText(const std::vector<SharedString>& lines);

struct SourceCommentError {
    Phrase text;
    std::size_t at = 0;  // where in the text the error lies, in bytes
};

struct SourceCommentRead {
    std::string line;                       // the comment line, code page 1251
    std::vector<SourceCommentError> errors;  // why it cannot be read; none when it can
    // The comment was longer than a comment line holds: its text is cut, its colour kept.
    bool cut = false;
};
// Reads what follows ";" up to the end of the source line, telling each error up to maxErrors.
[[nodiscard]] SourceCommentRead ReadSourceComment(std::string_view text, std::size_t maxErrors);

}  // namespace korvel
