/*
 * Turns a microprogram's words into basic blocks and the edges between them, and finds the entries
 * that entry 0 reaches. BuildProgramFlow decodes every word once, marks where blocks start, cuts
 * the entries into blocks, and then gives each block's last entry one edge per branch through
 * EdgeCollector, plus return edges for calls. ReachedFrom walks the same decoded fields
 * depth-first and gives up as soon as a reached entry's target cannot be known. blockOf
 * binary-searches the blocks, so they must stay in address order.
 */
#include "program/program_flow.h"

#include <algorithm>

namespace korvel {
namespace {

bool Pushes(const SequencerBranch& branch) { return branch.stack == StackEffect::Push; }

// Whether the entry only continues to the next one, whatever it does on the way.
bool OnlyContinues(const JumpRule& rule)
{
    // Push, pop and counter-load rules that go on to Next also pass, so callers test pushing
    // separately.
    return rule.count == 1 && rule.branches[0].target == BranchTarget::Next;
}

bool AnyPushes(const JumpRule& rule)
{
    return std::ranges::any_of(rule.all(), Pushes);
}

FlowEnd EndOf(BranchTarget target)
{
    switch (target) {
    case BranchTarget::StackTop: return FlowEnd::StackTop;
    case BranchTarget::Counter: return FlowEnd::Counter;
    case BranchTarget::OpcodeStart: return FlowEnd::OpcodeStart;
    case BranchTarget::Next:
    case BranchTarget::Constant: break;
    }
    // Next and Constant name an entry; callers route those through toAddress, never here.
    return FlowEnd::Block;
}

// Collects the edges of one block, each once: the same edge comes only in a row (addresses past
// the end, the return of a call on both branches).
class EdgeCollector {
public:
    EdgeCollector(const ProgramFlow& flow, std::vector<FlowEdge>& edges, int from, int size)
        : m_flow(flow), m_edges(edges), m_from(from), m_size(size) {}

    void toAddress(int address, const SequencerBranch& branch, bool afterReturn = false)
    {
        // Every address at or past size gives the same PastEnd edge, so several of them from one
        // block collapse in add.
        if (address >= m_size) {
            add({m_from, FlowEnd::PastEnd, 0, branch, afterReturn, false});
            return;
        }
        const int to = m_flow.blockOf(address);
        // A target block starting at or before this block's start marks a loop, so a jump back
        // into the same block counts.
        add({m_from, FlowEnd::Block, to, branch, afterReturn, m_flow.blocks[static_cast<std::size_t>(to)].first <= m_flow.blocks[static_cast<std::size_t>(m_from)].first});
    }
    void toEnd(FlowEnd end, const SequencerBranch& branch) { add({m_from, end, 0, branch, false, false}); }

private:
    void add(const FlowEdge& edge)
    {
        // Only the last edge is checked, so a duplicate is dropped only when it arrives right
        // after its twin.
        if (m_edges.empty() || !(m_edges.back() == edge)) m_edges.push_back(edge);
    }

    const ProgramFlow& m_flow;
    std::vector<FlowEdge>& m_edges;
    int m_from;
    int m_size;
};

// The entries reached, from the words decoded once.
std::optional<std::vector<bool>> ReachedFrom(const std::vector<CommandFields>& fields)
{
    const std::size_t size = fields.size();
    std::vector<bool> reached(size, false);
    std::vector<std::size_t> pending;
    const auto reach = [&](std::size_t address) {
        if (address < size && !reached[address]) {
            reached[address] = true;
            pending.push_back(address);
        }
        // Always true, so forEach visits every address of a pattern; addresses past the end are
        // skipped.
        return true;
    };
    reach(0);
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        const CommandFields& f = fields[at];
        for (const SequencerBranch& branch : RuleOfJumpType(f.JumpType).all()) {
            switch (branch.target) {
            case BranchTarget::Counter:
            // One such branch from any reached entry makes the whole answer unknown.
            case BranchTarget::OpcodeStart: return std::nullopt;
            case BranchTarget::StackTop: break;
            case BranchTarget::Next: reach(at + 1); break;
            case BranchTarget::Constant: ConstantAddresses(f).forEach([&](std::uint8_t address) { return reach(address); }); break;
            }
            // The return lands on the entry after the call.
            if (Pushes(branch)) reach(at + 1);
        }
    }
    return reached;
}

std::vector<CommandFields> DecodeProgramWords(const Microprogram& program)
{
    std::vector<CommandFields> fields;
    fields.reserve(program.size());
    for (const ProgramEntry& entry : program) fields.push_back(DecodeSequencerFields(entry.word));
    return fields;
}

}  // namespace

std::optional<std::vector<bool>> ReachedEntries(const Microprogram& program) { return ReachedFrom(DecodeProgramWords(program)); }

int ProgramFlow::blockOf(int entry) const
{
    if (blocks.empty() || entry < 0 || entry > blocks.back().last) return -1;
    // Finds the first block starting after the entry and steps back one: with blocks starting at 0
    // and 3, entry 5 gives index 1.
    const auto after = std::upper_bound(blocks.begin(), blocks.end(), entry, [](int e, const FlowBlock& b) { return e < b.first; });
    return static_cast<int>(after - blocks.begin()) - 1;
}

ProgramFlow BuildProgramFlow(const Microprogram& program)
{
    ProgramFlow flow;
    const int size = static_cast<int>(program.size());
    if (size == 0) return flow;

    const std::vector<CommandFields> fields = DecodeProgramWords(program);

    // A block starts at entry 0, after an entry that does more than continue, at every address
    // a constant names, and where a return lands.
    std::vector<bool> starts(program.size() + 1, false);
    // starts has one slot beyond the last entry, so marking the entry after the last needs no
    // bounds check.
    starts[0] = true;
    for (int at = 0; at < size; ++at) {
        const CommandFields& f = fields[static_cast<std::size_t>(at)];
        const JumpRule& rule = RuleOfJumpType(f.JumpType);
        // A pushing entry ends its block even when it continues, because a return lands on the
        // entry after it.
        if (!OnlyContinues(rule) || AnyPushes(rule)) starts[static_cast<std::size_t>(at) + 1] = true;
        for (const SequencerBranch& branch : rule.all()) {
            if (branch.target != BranchTarget::Constant) continue;
            ConstantAddresses(f).forEach([&](std::uint8_t address) {
                if (address < size) starts[address] = true;
                return true;
            });
        }
    }
    for (int at = 0; at < size; ++at) {
        // starts[0] is true, so a block exists before back() is used; with starts at 0 and 3 in
        // six entries, the blocks are 0..2 and 3..5.
        if (starts[static_cast<std::size_t>(at)]) flow.blocks.push_back({at, at, true});
        flow.blocks.back().last = at;
    }

    const std::optional<std::vector<bool>> reached = ReachedFrom(fields);
    for (int b = 0; b < static_cast<int>(flow.blocks.size()); ++b) {
        FlowBlock& block = flow.blocks[static_cast<std::size_t>(b)];
        // Without an answer from ReachedFrom, every block keeps reached = true.
        if (reached) block.reached = (*reached)[static_cast<std::size_t>(block.first)];
        const int at = block.last;
        const CommandFields& f = fields[static_cast<std::size_t>(at)];
        EdgeCollector edges(flow, flow.edges, b, size);
        for (const SequencerBranch& branch : RuleOfJumpType(f.JumpType).all()) {
            if (branch.target == BranchTarget::Next) {
                edges.toAddress(at + 1, branch);
            } else if (branch.target == BranchTarget::Constant) {
                ConstantAddresses(f).forEach([&](std::uint8_t address) {
                    edges.toAddress(address, branch);
                    return true;
                });
            } else {
                edges.toEnd(EndOf(branch.target), branch);
            }
        }
        for (const SequencerBranch& branch : RuleOfJumpType(f.JumpType).all()) {
            // A call that branches elsewhere gets an extra afterReturn edge to the next entry;
            // when both branches push, the equal edges arrive together and add keeps one.
            if (Pushes(branch) && branch.target != BranchTarget::Next) edges.toAddress(at + 1, SequencerBranch{}, true);
        }
    }
    return flow;
}

}  // namespace korvel
