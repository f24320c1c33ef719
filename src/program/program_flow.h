#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "program/microprogram.h"
#include "program/sequencer.h"

// The program's control flow as the words tell it: its basic blocks and where each can go.
namespace korvel {

// The entries that some path from entry 0 reaches, by the sequencer's rules. A return or a
// loop through the stack goes back to an address pushed before, the address after a call or a
// push, which the pushing entry already leads to: so the stack reaches nothing new. nullopt
// when a reached entry goes where the words cannot tell (through Сч/РгА, to the opcode's start).
[[nodiscard]] std::optional<std::vector<bool>> ReachedEntries(const Microprogram& program);

// A run of entries that only continue into each other, with no jump into its middle.
struct FlowBlock {
    int first = 0;
    int last = 0;  // inclusive
    bool reached = true;  // false only when the program is known not to reach it
    friend bool operator==(const FlowBlock&, const FlowBlock&) = default;
};

// Where an edge of the flow ends: a block, or a place the words do not name.
enum class FlowEnd : std::uint8_t {
    Block,
    PastEnd,      // an address after the last entry
    StackTop,     // the address on the stack
    Counter,      // the address in Сч/РгА
    OpcodeStart,  // the opcode's start address
};

struct FlowEdge {
    int from = 0;  // a block
    FlowEnd end = FlowEnd::Block;
    int to = 0;  // the block, for FlowEnd::Block
    SequencerBranch branch;
    // Not a branch of the sequencer: a call's return lands on the entry after it.
    bool afterReturn = false;
    // A loop: the edge goes to its own block or an earlier one.
    bool back = false;
    friend bool operator==(const FlowEdge&, const FlowEdge&) = default;
};

struct ProgramFlow {
    std::vector<FlowBlock> blocks;  // in address order, covering every entry
    std::vector<FlowEdge> edges;    // by block, then by branch

    // The block that holds the entry; -1 outside the program.
    [[nodiscard]] int blockOf(int entry) const;
    friend bool operator==(const ProgramFlow&, const ProgramFlow&) = default;
};

[[nodiscard]] ProgramFlow BuildProgramFlow(const Microprogram& program);

}  // namespace korvel
