/*
 * Carries out the command-list edits directly on the microprogram vector. Each edit returns an
 * EditOutcome saying whether the program counts as modified and, for the moves and paste, the new
 * current index. Every index passes through IsEntry first, so -1 or any out-of-range current
 * leaves the vector untouched.
 */
#include "document/editing.h"

#include <algorithm>
#include <utility>

namespace korvel {
namespace {

bool IsEntry(const Microprogram& program, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < program.size();
}

// Turns an index that IsEntry has already checked into an iterator offset.
auto At(int index) { return static_cast<Microprogram::difference_type>(index); }

}  // namespace

EditOutcome InsertCommand(Microprogram& program, int current)
{
    // A program that is already full is left as it is and reported unmodified.
    if (program.size() >= kMaxInsertableProgramSize) return {};
    const auto where = IsEntry(program, current) ? program.begin() + At(current) : program.end();
    program.insert(where, MakeEmptyEntry());
    return {true, std::nullopt};
}

EditOutcome DeleteCommand(Microprogram& program, int current)
{
    if (IsEntry(program, current)) program.erase(program.begin() + At(current));
    return {true, std::nullopt};
}

EditOutcome MoveCommandUp(Microprogram& program, int current)
{
    // The first entry cannot move up. The new index is returned so that the current entry follows
    // the moved one.
    if (!IsEntry(program, current) || current == 0) return {};
    std::swap(program[static_cast<std::size_t>(current)], program[static_cast<std::size_t>(current - 1)]);
    return {true, current - 1};
}

EditOutcome MoveCommandDown(Microprogram& program, int current)
{
    if (!IsEntry(program, current) || !IsEntry(program, current + 1)) return {};
    std::swap(program[static_cast<std::size_t>(current)], program[static_cast<std::size_t>(current + 1)]);
    return {true, current + 1};
}

CopyBuffer CopyCommands(const Microprogram& program, std::vector<int> selected)
{
    // Sorting and removing duplicates copies in list order, and copies an index selected twice
    // only once.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    CopyBuffer buffer;
    for (const int index : selected) {
        if (IsEntry(program, index)) buffer.push_back(program[static_cast<std::size_t>(index)]);
    }
    return buffer;
}

EditOutcome PasteCommands(Microprogram& program, int current, const CopyBuffer& buffer)
{
    if (IsEntry(program, current)) {
        const auto start = static_cast<std::size_t>(current);
        // Copying stops at the program's end: with 10 entries, current 8 and a 5-entry buffer,
        // only entries 8 and 9 are overwritten.
        const std::size_t count = std::min(buffer.size(), program.size() - start);
        std::copy_n(buffer.begin(), count, program.begin() + At(current));
    }
    // newCurrent is always set to the unchanged current, including -1.
    return {true, current};
}

EditOutcome ChangeProgramSize(Microprogram& program, std::size_t newSize)
{
    if (newSize == program.size()) return {};
    // Growing appends copies of an empty entry; shrinking drops the last entries.
    program.resize(newSize, MakeEmptyEntry());
    return {true, std::nullopt};
}

}  // namespace korvel
