#pragma once

#include <optional>
#include <string>

#include "program/comment_line.h"
#include "program/microprogram.h"
#include "program/phrases.h"
#include "program/program_flow.h"

// The words that name the blocks and edges of a program's flow, for its graph, its picture and
// a screen reader alike.
namespace korvel {

// The block's entries: "12", "12–15".
[[nodiscard]] Phrase BlockRange(const FlowBlock& block);

// The first comment of the block that has text, as UTF-8, with its colour.
struct BlockComment {
    std::string text;
    Colour colour = 0;
};
[[nodiscard]] std::optional<BlockComment> FirstComment(const Microprogram& program, const FlowBlock& block);

// What an edge's end that is no block is called: "past the end", "the stack's top", "CNT/AR",
// "opcode start"; empty for a block.
[[nodiscard]] Phrase FlowEndName(FlowEnd end);

// The edge's label: its branch's kind and condition ("call, Z = 0"), "after the return" for
// where a call's return lands, empty for continuing.
[[nodiscard]] Phrase FlowEdgeLabel(const Microprogram& program, const ProgramFlow& flow, const FlowEdge& edge);

// The block as a reader names it: "12–15, Multiply", with ", unreachable" when it is.
[[nodiscard]] Phrase BlockName(const Microprogram& program, const ProgramFlow& flow, int block);
// Where the block goes, branch by branch: "goes to 12 when Z = 0, else to 7".
[[nodiscard]] Phrase DescribeBlockEdges(const Microprogram& program, const ProgramFlow& flow, int block);

}  // namespace korvel
