#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/hex_text.h"
#include "program/microprogram.h"

// Command words as lines of text, the way spreadsheets and other programs pass them on.
namespace korvel {

struct WordTextResult {
    std::vector<ProgramEntry> entries;  // empty when any line failed
    std::vector<TextLineError> errors;  // every line that could not be read, in order

    [[nodiscard]] bool ok() const { return errors.empty(); }
};

// One command a line, from UTF-8 text: the ten bytes in hexadecimal, one group of digits or
// several, between blanks, tabs, "-" or "," and each perhaps with "0x"; then, after a tab or
// blanks, the comment text up to the next tab; a last cell after it of the form "#RRGGBB"
// (or "$" and eight digits) is the comment's colour, and other cells are passed over. A
// first line that starts with "Hex" and a tab is the table's header row and passed over.
// Empty lines before and after the commands are passed over; one between them is an error,
// since the commands after it would land one place further than their lines suggest. The
// comments become code page 1251, without a colour where the line gives none, and are fitted
// to a comment line (FitCommentLine).
[[nodiscard]] WordTextResult ParseWordText(std::string_view text);

// One line per row: the hex text, a tab and the comment text in UTF-8, and for a comment with
// a colour a tab and the colour as "#RRGGBB"; each line ended by LF.
[[nodiscard]] std::string FormatWordText(const Microprogram& program, const std::vector<int>& rows);

// The same rows as tab-separated values under a header row of column names, with the decoded
// fields as further columns and the colour as the last ("Colour", empty for none).
[[nodiscard]] std::string FormatWordTable(const Microprogram& program, const std::vector<int>& rows);

}  // namespace korvel
