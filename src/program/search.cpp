/*
 * Parses Find and Go to queries and tests them against program entries. EntryQuery keeps up to two
 * readings of one query: lower-cased code page 1251 text for comments and a byte pattern for the
 * command word. An entry matches if either reading finds it. Go to text is parsed into a
 * GotoTarget first, then resolved against the current place and the entry count.
 */
#include "program/search.h"


#include "program/code_page.h"
#include "program/comment_line.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '-'; }

std::string Lower(std::string_view cp1251)
{
    std::string lower(cp1251);
    // Query and comment pass through the same 1251 lower-casing, so the comparison ignores case in
    // both alphabets.
    for (char& c : lower) c = static_cast<char>(LowerCp1251(static_cast<std::uint8_t>(c)));
    return lower;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> ParseDigits(std::string_view digits, int base)
{
    // Twelve digits at most keeps the value far inside int64: twelve hex digits stay below 2^48.
    if (digits.empty() || digits.size() > 12) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

}  // namespace

std::optional<BytePattern> ParseBytePattern(std::string_view text)
{
    BytePattern pattern;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        // Digits must come in adjacent pairs; a lone last digit fails the whole text.
        if (i + 1 >= text.size()) return std::nullopt;
        const char high = text[i];
        const char low = text[i + 1];
        if (high == '?' && low == '?') {
            pattern.emplace_back();
        } else if (HexDigitValue(high) >= 0 && HexDigitValue(low) >= 0) {
            pattern.emplace_back(static_cast<std::uint8_t>(HexDigitValue(high) * 16 + HexDigitValue(low)));
        } else {
            return std::nullopt;
        }
        i += 2;
    }
    if (pattern.empty()) return std::nullopt;
    return pattern;
}

BytePattern ExactPattern(std::string_view bytes)
{
    BytePattern pattern;
    pattern.reserve(bytes.size());
    for (const char c : bytes) pattern.emplace_back(static_cast<std::uint8_t>(c));
    return pattern;
}

bool MatchesAt(std::span<const std::uint8_t> bytes, std::size_t at, const BytePattern& pattern)
{
    // Testing at > size first keeps size - at from wrapping round.
    if (pattern.empty() || at > bytes.size() || bytes.size() - at < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] && *pattern[i] != bytes[at + i]) return false;
    }
    return true;
}

EntryQuery::EntryQuery(std::string_view utf8Query)
{
    // Characters that 1251 lacks are in no comment.
    if (!utf8Query.empty() && IsCp1251Text(utf8Query)) m_text = Lower(Utf8ToCp1251(utf8Query));
    // The same text is also read as bytes, so "A0" can match a comment and a word alike.
    m_bytes = ParseBytePattern(utf8Query);
}

bool EntryQuery::matches(const ProgramEntry& entry) const
{
    if (m_text && Lower(GetCommentText(entry.comment.view())).find(*m_text) != std::string::npos) return true;
    if (!m_bytes) return false;
    const std::span<const std::uint8_t> word(entry.word);
    // Every start offset is tried; MatchesAt rejects those where the pattern would run past the
    // word.
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (MatchesAt(word, at, *m_bytes)) return true;
    }
    return false;
}

std::optional<GotoTarget> ParseGotoTarget(std::string_view utf8)
{
    std::string_view text = Trim(utf8);
    GotoTarget target;
    int sign = 1;
    constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
    if (text.starts_with('+')) {
        target.relative = true;
        text.remove_prefix(1);
    } else if (text.starts_with('-')) {
        target.relative = true;
        sign = -1;
        text.remove_prefix(1);
    } else if (text.starts_with(kMinusSign)) {
        target.relative = true;
        sign = -1;
        text.remove_prefix(kMinusSign.size());
    }
    text = Trim(text);
    std::optional<std::int64_t> value;
    // "0x" needs a digit after it and "h" one before it: "1Fh" gives 31, "-0x10" gives relative
    // -16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        value = ParseDigits(text.substr(2), 16);
    } else if (text.size() > 1 && (text.back() == 'h' || text.back() == 'H')) {
        value = ParseDigits(text.substr(0, text.size() - 1), 16);
    } else {
        value = ParseDigits(text, 10);
    }
    if (!value) return std::nullopt;
    target.value = sign * *value;
    return target;
}

std::optional<std::size_t> ResolveGotoTarget(const GotoTarget& target, std::size_t current, std::size_t count)
{
    // From current 10, "-3" gives 7; with count 5, an absolute 5 gives nothing.
    const std::int64_t place = target.relative ? static_cast<std::int64_t>(current) + target.value : target.value;
    if (place < 0 || static_cast<std::uint64_t>(place) >= count) return std::nullopt;
    return static_cast<std::size_t>(place);
}

}  // namespace korvel
