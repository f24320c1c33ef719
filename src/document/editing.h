#pragma once

#include <optional>
#include <vector>

#include "document/microprogram.h"

// The editing operations of the command list. Each takes the microprogram, the current
// index (-1 when there is none) and, for Copy, the selected indices, and says whether the
// program now counts as modified; none of them selects or shows anything.
namespace korvel {

inline constexpr std::size_t kMaxInsertableProgramSize = 256;

struct EditOutcome {
    bool marksModified = false;
    std::optional<int> newCurrent;  // set when the operation moves the current entry
};

// Adds an empty command before the current entry, or at the end when there is none,
// while the program has fewer than 256 entries.
EditOutcome InsertCommand(Microprogram& program, int current);
// Removes the current entry only; marks the program modified even when nothing is removed.
EditOutcome DeleteCommand(Microprogram& program, int current);
EditOutcome MoveCommandUp(Microprogram& program, int current);
EditOutcome MoveCommandDown(Microprogram& program, int current);
// Copies of the selected entries in list order; indices outside the program are skipped.
[[nodiscard]] CopyBuffer CopyCommands(const Microprogram& program, std::vector<int> selected);
// Overwrites the entries from the current one on; never adds entries. Marks the program
// modified even when nothing was pasted.
EditOutcome PasteCommands(Microprogram& program, int current, const CopyBuffer& buffer);
// Appends empty commands or removes the last ones until the program has newSize entries.
EditOutcome ChangeProgramSize(Microprogram& program, std::size_t newSize);

}  // namespace korvel
