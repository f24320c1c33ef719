#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "program/phrases.h"

// A command's comment line as the source text writes it after ";": a blank, an optional colour
// in braces ({red}, {#FF0000} or {$0100FF00}; {} for none, before a text that starts with a
// brace) and a blank after it, then the text in UTF-8 with "\\" for a backslash and "\xHH" for
// a byte that has no plain character (control bytes, the colour mark 7Fh, a blank at the end).
// What is written reads back as the same bytes.
namespace korvel {

// ";" and the rest, or nothing for an empty comment line.
[[nodiscard]] std::string WriteSourceComment(std::string_view commentLine);

struct SourceCommentRead {
    std::string line;    // the comment line, code page 1251
    Phrase error;        // why it cannot be read; empty when it can
    std::size_t at = 0;  // where in the text the error lies, in bytes
    // The comment was longer than a comment line holds: its text is cut, its colour kept.
    bool cut = false;
};
// Reads what follows ";" up to the end of the source line.
[[nodiscard]] SourceCommentRead ReadSourceComment(std::string_view text);

}  // namespace korvel
