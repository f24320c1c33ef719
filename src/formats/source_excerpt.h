#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a message about a source shows of a word of it.
namespace korvel {

// At most this many characters of a word are shown; "..." tells that more follow.
inline constexpr std::size_t kMaxExcerptCharacters = 60;

// The word as a message shows it: its first kMaxExcerptCharacters characters, with control
// bytes and bytes that are no UTF-8 written as \xHH, so that no message carries them raw to a
// terminal.
[[nodiscard]] std::string SourceExcerpt(std::string_view word);

}  // namespace korvel
