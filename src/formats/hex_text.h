#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/phrases.h"

// Bytes as people type and paste them: hexadecimal groups between separators.
namespace korvel {

// A line of text that could not be read, numbered from 1, with why.
struct TextLineError {
    int line = 0;
    Phrase reason;
};

// How many unreadable lines a report names; the rest are only counted.
inline constexpr std::size_t kReportedLineErrors = 8;

// One group of hexadecimal digits, read from pos: "0A", "0x0A", "A", or a run of digit pairs
// such as "0A1F00". A group ends at the first character that is not a hexadecimal digit.
struct HexGroup {
    std::vector<std::uint8_t> bytes;  // empty when the group cannot be read
    std::size_t end = 0;              // the position after the group
    Phrase reason;                    // why it cannot be read
};
[[nodiscard]] HexGroup ReadHexGroup(std::string_view text, std::size_t pos);

struct HexBytesResult {
    std::vector<std::uint8_t> bytes;    // empty when any line failed
    std::vector<TextLineError> errors;  // every line that could not be read, in order

    [[nodiscard]] bool ok() const { return errors.empty(); }
};

// Hexadecimal bytes from any number of lines; anything that is neither a letter nor a digit
// separates them. Text in braces is read only between the first "{" and the "}" after it,
// so that a C array given back reads as its bytes.
[[nodiscard]] HexBytesResult ParseHexBytes(std::string_view text);

// "0A 1F 00": two upper-case digits a byte, one blank between bytes.
[[nodiscard]] std::string FormatHexBytes(std::span<const std::uint8_t> bytes);

// The first unreadable lines for a message, one a line as "Line 3: why", and how many more.
[[nodiscard]] Phrase DescribeLineErrors(const std::vector<TextLineError>& errors);
// One line's error as "Line 3: why", or only why for line 0 (the text as a whole).
[[nodiscard]] Phrase DescribeLineError(const TextLineError& error);

}  // namespace korvel
