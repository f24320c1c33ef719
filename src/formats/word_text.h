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
// blanks, the comment text up to the next tab (further columns are ignored). Empty lines
// before and after the commands are passed over; one between them is an error, since the
// commands after it would land one place further than their lines suggest. The comments
// become code page 1251 without a colour.
[[nodiscard]] WordTextResult ParseWordText(std::string_view text);

// One line per row: the hex text, a tab and the comment text in UTF-8, each line ended by LF.
[[nodiscard]] std::string FormatWordText(const Microprogram& program, const std::vector<int>& rows);

// The same rows as tab-separated values, with the decoded fields as further columns.
[[nodiscard]] std::string FormatWordTable(const Microprogram& program, const std::vector<int>& rows);

}  // namespace korvel
