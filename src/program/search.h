#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/microprogram.h"

// Find and Go to in both editors: what a query means and where it matches.
namespace korvel {

// A run of bytes to look for: a byte at each place, or nothing where any byte will do.
using BytePattern = std::vector<std::optional<std::uint8_t>>;

// Pairs of hexadecimal digits, "??" for any byte; blanks and "-" may stand between them, as
// in the hex text of a command word. Nothing for an empty text or anything else.
[[nodiscard]] std::optional<BytePattern> ParseBytePattern(std::string_view text);
// Exactly these bytes.
[[nodiscard]] BytePattern ExactPattern(std::string_view bytes);
// Whether the pattern lies wholly inside the bytes at that position and matches there.
[[nodiscard]] bool MatchesAt(std::span<const std::uint8_t> bytes, std::size_t at, const BytePattern& pattern);

// What Find looks for in a program entry: the query inside its comment text, without regard
// to case, or, when the query reads as bytes, those bytes anywhere in its command word.
class EntryQuery {
public:
    explicit EntryQuery(std::string_view utf8Query);

    [[nodiscard]] bool matches(const ProgramEntry& entry) const;
    // A query that no entry can match: empty, or neither comment text nor bytes.
    [[nodiscard]] bool matchesNothing() const { return !m_text && !m_bytes; }

private:
    std::optional<std::string> m_text;  // lower-case code page 1251
    std::optional<BytePattern> m_bytes;
};

enum class Direction { Forward, Backward };

struct SearchHit {
    std::size_t position;
    bool wrapped;  // the search went round an end of the range to get there
};

// Walks the positions 0 to count - 1 from the one after current (before it, backwards),
// round the end and back to current itself, and gives the first that matches. A current
// outside the range starts at the first position (the last, backwards).
template <typename Predicate>
[[nodiscard]] std::optional<SearchHit> FindAround(std::size_t count, std::ptrdiff_t current, Direction direction,
                                                  Predicate matches)
{
    if (count == 0) return std::nullopt;
    const auto n = static_cast<std::ptrdiff_t>(count);
    const bool inside = current >= 0 && current < n;
    const std::ptrdiff_t start = !inside ? (direction == Direction::Forward ? -1 : n) : current;
    const std::ptrdiff_t step = direction == Direction::Forward ? 1 : -1;
    for (std::ptrdiff_t k = 1; k <= n; ++k) {
        const std::ptrdiff_t position = ((start + step * k) % n + n) % n;
        if (matches(static_cast<std::size_t>(position))) {
            const bool wrapped = inside && (direction == Direction::Forward ? position <= current : position >= current);
            return SearchHit{static_cast<std::size_t>(position), wrapped};
        }
    }
    return std::nullopt;
}

// A place to go to: a whole number in decimal, or in hexadecimal as "1Fh" or "0x1F"; a
// leading "+" or "-" (or "−") counts it from the current place.
struct GotoTarget {
    std::int64_t value = 0;
    bool relative = false;
};
[[nodiscard]] std::optional<GotoTarget> ParseGotoTarget(std::string_view utf8);
// The place within 0 to count - 1, or nothing outside it.
[[nodiscard]] std::optional<std::size_t> ResolveGotoTarget(const GotoTarget& target, std::size_t current, std::size_t count);

}  // namespace korvel
