/*
 * Reads bytes that were typed or pasted as hexadecimal, and writes bytes back the same way.
 * ParseHexBytes keeps only the braced part of the text when there is one, walks each line word by
 * word, and passes each word to ReadHexGroup, collecting either its bytes or one error per line.
 * DescribeLineErrors turns those errors into a message. FormatHexBytes is the reverse:
 * ParseHexBytes reads its text back as the same bytes.
 */
#include "formats/hex_text.h"

#include "program/text_lines.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

// Letters, digits and the bytes of non-Latin letters make up a word; anything else ends it.
bool IsWordCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Every byte from 0x80 up counts as part of a word, so a UTF-8 letter stays inside its word
    // and an error quotes the word whole instead of splitting it.
    return u >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Quoted(std::string_view word)
{
    constexpr std::size_t kLongest = 16;
    // Longer words are cut to 16 bytes and given "...", so one pasted blob does not flood the
    // message.
    return "\"" + std::string(word.substr(0, kLongest)) + (word.size() > kLongest ? "...\"" : "\"");
}

bool AllHexDigits(std::string_view digits)
{
    for (const char c : digits) {
        if (HexDigitValue(c) < 0) return false;
    }
    return true;
}

std::uint8_t ByteAt(std::string_view digits, std::size_t first, std::size_t count)
{
    int value = 0;
    // Expects only hexadecimal digits (AllHexDigits is checked first) and at most two of them, so
    // the value fits a byte; for example "1F" gives 1*16+15 = 31.
    for (std::size_t i = first; i < first + count; ++i) value = value * 16 + HexDigitValue(digits[i]);
    return static_cast<std::uint8_t>(value);
}

// The text between the first "{" and the "}" after it, with everything else blanked and the
// line ends kept, so that line numbers still count from the start of the text.
std::string InsideBraces(std::string_view text, std::size_t open)
{
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) close = text.size();
    std::string kept(text);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The braces themselves are blanked too, since i == open and i == close both fall outside
        // the kept range; when there is no "}", everything after the "{" is kept.
        if ((i <= open || i >= close) && kept[i] != '\r' && kept[i] != '\n') kept[i] = ' ';
    }
    return kept;
}

}  // namespace

HexGroup ReadHexGroup(std::string_view text, std::size_t pos)
{
    HexGroup group;
    group.end = pos;
    while (group.end < text.size() && IsWordCharacter(text[group.end])) ++group.end;
    const std::string_view word = text.substr(pos, group.end - pos);

    // The prefix is checked before the digits, so "0x" alone leaves no digits and is reported as
    // not a hexadecimal byte.
    const bool prefixed = word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    const std::string_view digits = prefixed ? word.substr(2) : word;
    if (digits.empty() || !AllHexDigits(digits)) {
        group.reason = {"%1 is not a hexadecimal byte.", {Quoted(word)}};
    } else if (prefixed && digits.size() > 2) {
        group.reason = {"%1 is wider than a byte.", {Quoted(word)}};
    } else if (digits.size() > 2 && digits.size() % 2 != 0) {
        group.reason = {"%1 has an odd number of digits.", {Quoted(word)}};
    } else if (digits.size() <= 2) {
        group.bytes.push_back(ByteAt(digits, 0, digits.size()));
    } else {
        for (std::size_t i = 0; i < digits.size(); i += 2) group.bytes.push_back(ByteAt(digits, i, 2));
    }
    return group;
}

HexBytesResult ParseHexBytes(std::string_view text)
{
    const std::size_t open = text.find('{');
    // The braced copy has the same length and line ends as the text, so a line number in an error
    // still counts from the start of the whole text.
    const std::string braced = open == std::string_view::npos ? std::string() : InsideBraces(text, open);
    const std::string_view source = open == std::string_view::npos ? text : std::string_view(braced);

    HexBytesResult result;
    int lineNumber = 0;
    ForEachLine(source, [&](std::string_view line) {
        ++lineNumber;
        for (std::size_t pos = 0; pos < line.size();) {
            if (!IsWordCharacter(line[pos])) {
                ++pos;
                continue;
            }
            HexGroup group = ReadHexGroup(line, pos);
            if (!group.reason.empty()) {
                result.errors.push_back({lineNumber, std::move(group.reason)});
                // Only the first bad word of a line is reported, but the later lines are still
                // read, so every bad line is listed.
                break;
            }
            result.bytes.insert(result.bytes.end(), group.bytes.begin(), group.bytes.end());
            pos = group.end;
        }
        return true;
    });
    // A text that was only partly read gives no bytes, so a caller never gets half of its data.
    if (!result.ok()) result.bytes.clear();
    return result;
}

std::string FormatHexBytes(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Three characters per byte cover the two digits and the blank; the last byte needs no blank.
    text.reserve(bytes.size() * 3);
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += FormatHexByte(byte);
    }
    return text;
}

Phrase DescribeLineError(const TextLineError& error)
{
    return error.line > 0 ? Phrase("Line %1: %2", {std::to_string(error.line), error.reason}) : error.reason;
}

Phrase DescribeLineErrors(const std::vector<TextLineError>& errors)
{
    Phrase text;
    for (std::size_t i = 0; i < errors.size() && i < kReportedLineErrors; ++i) {
        text = i == 0 ? DescribeLineError(errors[i]) : text.then("\n", DescribeLineError(errors[i]));
    }
    // With 10 errors, the first 8 are listed and then "... and 2 more lines."; with no errors the
    // result stays empty.
    if (errors.size() > kReportedLineErrors) {
        const std::size_t more = errors.size() - kReportedLineErrors;
        text = text.then("\n", {more == 1 ? "... and %1 more line." : "... and %1 more lines.", {std::to_string(more)}});
    }
    return text;
}

}  // namespace korvel
