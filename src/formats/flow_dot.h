#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "program/microprogram.h"
#include "program/phrases.h"
#include "program/program_flow.h"

// A program's flow as a Graphviz graph in the DOT language: a node per block, one marked node
// for every jump past the end, a small node for each place a block goes that the words do not
// name (the stack's top, Сч/РгА, the opcode's start), and an edge per branch.
namespace korvel {

// A node's size in points (1/72 inch).
struct FlowNodeSize {
    double width = 0;
    double height = 0;
};

struct FlowDotOptions {
    // The labels' language; English without one.
    PhraseTranslator translate;
    // The sizes a drawing of its own gives the nodes, so that the layout leaves room for them:
    // by block; none lets Graphviz size every node by its label.
    std::vector<FlowNodeSize> blockSizes;
    FlowNodeSize pastEndSize;
    FlowNodeSize endSize;  // each small node of an unnamed place
};

// The nodes' names: "b3" for block 3, "past_end", "b3_stack" for where block 3 goes to the
// stack's top (and "_counter", "_opcode").
[[nodiscard]] std::string FlowBlockNodeName(int block);
[[nodiscard]] std::string FlowHeadNodeName(const FlowEdge& edge);
// Each edge carries its index in ProgramFlow::edges as its id: "e5".
[[nodiscard]] std::string FlowEdgeId(std::size_t edge);

// Conditional branches are dashed, where a call's return lands dotted, loops (edges back to
// their own block or an earlier one) red, and those to an earlier block written from it with
// the arrow at their tail, so that the ranking puts the earlier block above; unreachable
// blocks and their edges grey.
[[nodiscard]] std::string WriteFlowDot(const Microprogram& program, const ProgramFlow& flow, const FlowDotOptions& options = {});

}  // namespace korvel
