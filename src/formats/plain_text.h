#pragma once

#include <string_view>

namespace korvel {

// The byte-order mark that some editors put before a UTF-8 text, and that ours write before CSV.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// What parts the words of a line: a blank or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace korvel
