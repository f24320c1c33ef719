#pragma once

#include <string>
#include <string_view>

#include "model/command_word.h"

namespace korvel {

// The decoded form of one command as a row of 42 texts: the address, then one column per
// field, read straight from the bits (the raw counter bits, not the counter mode).
inline constexpr int kFullViewColumnCount = 42;

[[nodiscard]] std::string FullViewCellText(const CommandWord& word, int address, int column);

// A short name of what a column shows: the heading of the full view and of the tables.
[[nodiscard]] std::string_view FullViewColumnName(int column);
// What the column's field is and which bits of the word hold it, for the heading's tool tip.
[[nodiscard]] std::string_view FullViewColumnTitle(int column);

}  // namespace korvel
