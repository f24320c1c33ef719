/*
 * Builds the words for a program's flow: a block's entry range and first comment, the names of
 * ends that are not blocks, edge labels, and a sentence saying where a block goes. Every label and
 * condition is worked out from the decoded command word of the block's last entry, because that
 * entry holds the branch. The results are Phrases, so each caller can turn them into its own
 * language. DescribeBlockEdges merges only edges that stand next to each other, so it expects the
 * edges of one branch to be adjacent in flow.edges.
 */
#include "formats/flow_texts.h"

#include "program/code_page.h"

namespace korvel {
namespace {

// The index is cast without a range check, so block must be a valid index into flow.blocks.
const FlowBlock& FlowBlockAt(const ProgramFlow& flow, int block) { return flow.blocks[static_cast<std::size_t>(block)]; }

CommandFields BlockLastFields(const Microprogram& program, const ProgramFlow& flow, int block)
{
    // A block's last entry is the one whose branch leaves it, so its fields give the branch's
    // condition and kind.
    return DecodeCommand(program[static_cast<std::size_t>(FlowBlockAt(flow, block).last)].word);
}

// Where the edge ends, as a reader says it: the first entry of its block, or the end's name.
Phrase EdgeTargetPhrase(const ProgramFlow& flow, const FlowEdge& edge)
{
    switch (edge.end) {
    // A block is named by its first entry's address; for example, a block of entries 12 to 15 is
    // "12".
    case FlowEnd::Block: return Phrase(std::to_string(FlowBlockAt(flow, edge.to).first));
    case FlowEnd::PastEnd: return {"an address past the end"};
    case FlowEnd::StackTop: return {"the address on the stack"};
    case FlowEnd::Counter: return {"the address in CNT/AR"};
    case FlowEnd::OpcodeStart: return {"the opcode's start address"};
    }
    return {};
}

bool SameFlowBranch(const FlowEdge& a, const FlowEdge& b) { return a.branch == b.branch && a.afterReturn == b.afterReturn; }

}  // namespace

Phrase BlockRange(const FlowBlock& block)
{
    if (block.first == block.last) return Phrase(std::to_string(block.first));
    // An en dash joins the ends, so entries 12 to 15 give "12–15"; a block of one entry gives only
    // "12".
    return Phrase(std::to_string(block.first) + "–" + std::to_string(block.last));
}

std::optional<BlockComment> FirstComment(const Microprogram& program, const FlowBlock& block)
{
    for (int entry = block.first; entry <= block.last; ++entry) {
        const std::string_view line = program[static_cast<std::size_t>(entry)].comment;
        const std::string_view text = GetCommentText(line);
        // A comment of only blanks is passed over and the next entry is tried. The text is
        // converted from code page 1251 to UTF-8, and its colour is read from the same line.
        if (text.find_first_not_of(' ') != std::string_view::npos) return BlockComment{Cp1251ToUtf8(text), GetCommentColor(line)};
    }
    return std::nullopt;
}

Phrase FlowEndName(FlowEnd end)
{
    switch (end) {
    case FlowEnd::Block: return {};
    case FlowEnd::PastEnd: return {"past the end"};
    case FlowEnd::StackTop: return {"the stack's top"};
    case FlowEnd::Counter: return {"CNT/AR"};
    case FlowEnd::OpcodeStart: return {"opcode start"};
    }
    return {};
}

Phrase FlowEdgeLabel(const Microprogram& program, const ProgramFlow& flow, const FlowEdge& edge)
{
    // An after-return edge gets the same label whatever its branch.
    if (edge.afterReturn) return {"after the return"};
    return BranchLabel(edge.branch, BlockLastFields(program, flow, edge.from));
}

Phrase BlockName(const Microprogram& program, const ProgramFlow& flow, int block)
{
    const FlowBlock& b = FlowBlockAt(flow, block);
    Phrase name = BlockRange(b);
    if (const std::optional<BlockComment> comment = FirstComment(program, b)) name = name.then(", ", Phrase(comment->text));
    // An unreachable block is named like "12–15, Multiply, unreachable".
    return b.reached ? name : Phrase("%1, unreachable", {name});
}

Phrase DescribeBlockEdges(const Microprogram& program, const ProgramFlow& flow, int block)
{
    const CommandFields fields = BlockLastFields(program, flow, block);
    Phrase described;
    bool firstBranch = true;
    const auto& edges = flow.edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].from != block) continue;
        // A branch to a modified address goes to each address the modification can make.
        Phrase targets = EdgeTargetPhrase(flow, edges[i]);
        // Neighbouring edges of the same branch are merged: three edges of one modified branch to
        // blocks starting at 4, 6 and 8 give a single "goes to 4, 6, 8" instead of three clauses.
        while (i + 1 < edges.size() && edges[i + 1].from == block && SameFlowBranch(edges[i], edges[i + 1])) {
            ++i;
            targets = targets.then(", ", EdgeTargetPhrase(flow, edges[i]));
        }
        const FlowEdge& edge = edges[i];
        Phrase branch;
        if (edge.afterReturn) {
            branch = Phrase("after the return, to %1", {targets});
        } else {
            // The second branch's condition is the first one's opposite.
            const Phrase condition = BranchCondition(edge.branch, fields);
            // Only the first branch that is not an after-return landing states its condition;
            // after-return edges do not count toward this.
            if (!firstBranch) {
                branch = Phrase("else to %1", {targets});
            } else if (condition.empty()) {
                branch = Phrase("goes to %1", {targets});
            } else {
                branch = Phrase("goes to %1 when %2", {targets, condition});
            }
            const Phrase kind = BranchKindName(KindOf(edge.branch));
            if (!kind.empty()) branch = Phrase("%1 (%2)", {branch, kind});
            firstBranch = false;
        }
        // Clauses are joined by commas, for example "goes to 12 when Z = 0, else to 7".
        described = described.empty() ? branch : described.then(", ", branch);
    }
    return described;
}

}  // namespace korvel
