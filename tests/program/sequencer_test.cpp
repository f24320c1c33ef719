/*
 * Checks the sequencer model and the flow graph built on it. TakenBranch is tried for each jump
 * type under every condition, inversion, flag and counter state, and cross-checked with
 * RuleOfJumpType and JumpsToConstant. ConstantAddresses is checked for the bits each modification
 * leaves open, and BranchLabel for edge texts. BuildProgramFlow is checked for how it splits words
 * into blocks and which edges it draws and marks; ReachedEntries is checked for which entries are
 * reached.
 */
#include <gtest/gtest.h>

#include <set>

#include "program/program_flow.h"
#include "program/sequencer.h"

namespace korvel {
namespace {

// Starts from the empty word's decoding, so every other field keeps its default, then sets only
// the jump type, the selected condition and its inversion.
CommandFields Fields(int type, int jumpCond = 0, bool invert = false)
{
    CommandFields f = DecodeCommand(kEmptyCommandWord);
    f.JumpType = static_cast<std::uint8_t>(type);
    f.JumpCond = static_cast<std::uint8_t>(jumpCond);
    f.CondInvert = invert;
    return f;
}

// What a step does, in the words of the jump type's text.
struct Step {
    BranchTarget to;
    StackEffect stack = StackEffect::None;
    CounterEffect counter = CounterEffect::None;
};
bool operator==(const Step& a, const SequencerBranch& b) { return a.to == b.target && a.stack == b.stack && a.counter == b.counter; }

using To = BranchTarget;
using St = StackEffect;
using Co = CounterEffect;

// Each type when the selected condition is 0 and when it is 1; for the repeats, when Сч/РгА
// is not 0 and when it is.
struct TypeCase {
    int type;
    // The step for a condition of 0 after inversion, or, for types 12 and 13, for Сч/РгА not 0.
    Step onZero;
    Step onOne;
};
// One row for each type from 0 to 15; types 0 to 7 take the same step either way.
const TypeCase kTypes[] = {
    {0, {To::Next}, {To::Next}},
    {1, {To::Constant}, {To::Constant}},
    {2, {To::OpcodeStart}, {To::OpcodeStart}},
    {3, {To::Constant, St::Push}, {To::Constant, St::Push}},
    {4, {To::StackTop, St::Pop}, {To::StackTop, St::Pop}},
    {5, {To::Next, St::Push}, {To::Next, St::Push}},
    {6, {To::Next, St::None, Co::Load}, {To::Next, St::None, Co::Load}},
    {7, {To::Next, St::Pop}, {To::Next, St::Pop}},
    {8, {To::Constant}, {To::Next}},                       // 0 - по адресу из РгМК, 1 - продолжить
    {9, {To::Constant, St::Push}, {To::Next}},             // 0 - к подпрограмме, 1 - продолжить
    {10, {To::StackTop, St::Pop}, {To::Next}},             // 0 - из стека с выталк., 1 - с сохранением
    {11, {To::StackTop}, {To::Next, St::Pop}},             // 0 - без выталк., 1 - с выталк.
    {12, {To::StackTop, St::None, Co::Decrement}, {To::Next, St::Pop}},  // Сч/РгА <> 0, = 0
    {13, {To::Constant, St::None, Co::Decrement}, {To::Next}},
    {14, {To::Counter}, {To::Constant}},                   // 0 - из Сч/РгА, 1 - из РгМК
    {15, {To::Counter, St::Push}, {To::Constant, St::Push}},
};

TEST(SequencerTest, EveryJumpTypeTakesTheBranchItsTextNames)
{
    for (const TypeCase& c : kTypes) {
        // Types 12 and 13 choose by the counter alone, so flag and inversion must not matter for
        // them; every other type must ignore counterZero.
        const bool repeats = c.type == 12 || c.type == 13;
        for (int cond = 0; cond < 8; ++cond) {
            for (const bool invert : {false, true}) {
                const CommandFields f = Fields(c.type, cond, invert);
                for (const bool flag : {false, true}) {
                    for (const bool counterZero : {false, true}) {
                        // The inversion turns the flag's 0 into the condition's 1.
                        const bool conditionOne = repeats ? counterZero : flag != invert;
                        const Step& expected = conditionOne ? c.onOne : c.onZero;
                        EXPECT_TRUE(expected == TakenBranch(f, flag, counterZero))
                            << "type " << c.type << " cond " << cond << " invert " << invert << " flag " << flag << " counter zero " << counterZero;
                    }
                }
            }
        }
        // The model's own list of the types that jump to the constant agrees.
        const JumpRule& rule = RuleOfJumpType(static_cast<std::uint8_t>(c.type));
        // A type counts as jumping to the constant when any of its branches targets Constant, and
        // JumpsToConstant must agree.
        const bool throughConstant = std::ranges::any_of(rule.all(), [](const SequencerBranch& b) { return b.target == To::Constant; });
        EXPECT_EQ(throughConstant, JumpsToConstant(static_cast<std::uint8_t>(c.type))) << c.type;
    }
}

TEST(SequencerTest, ModificationsLeaveTheirBitsOpen)
{
    struct Case {
        bool opcode, counter, prefix;
        int constant;
        std::set<int> addresses;
    };
    // The opcode modification alone opens bits 0 and 1, so 0x45 gives 0x44 to 0x47. The prefix
    // opens bit 7, giving 0x45 and 0xC5. Both together on 0xFF keep bits 2 to 6, giving 0x7C to
    // 0x7F and 0xFC to 0xFF.
    const Case cases[] = {
        {false, false, false, 0x45, {0x45}},
        {true, false, false, 0x45, {0x44, 0x45, 0x46, 0x47}},                     // bits 0 and 1
        {false, false, true, 0x45, {0x45, 0xC5}},                                 // bit 7
        {true, false, true, 0xFF, {0x7C, 0x7D, 0x7E, 0x7F, 0xFC, 0xFD, 0xFE, 0xFF}},
    };
    for (const Case& c : cases) {
        CommandFields f = Fields(1);
        f.ModOpcode = c.opcode;
        f.ModCounter = c.counter;
        f.ModPrefix = c.prefix;
        f.Constant = static_cast<std::uint8_t>(c.constant);
        std::set<int> seen;
        ConstantAddresses(f).forEach([&](std::uint8_t a) { return seen.insert(a).second; });
        EXPECT_EQ(seen, c.addresses) << c.constant;
    }
    // With all three modifications, 128 addresses means seven open bits, so the counter must open
    // bits 2 to 5. with(0xFF) fills the open bits and keeps bit 6, which is 0 here, giving 0xBF.
    CommandFields all = Fields(1);
    all.ModOpcode = all.ModCounter = all.ModPrefix = true;
    int count = 0;
    ConstantAddresses(all).forEach([&](std::uint8_t) { return ++count, true; });
    EXPECT_EQ(count, 128);  // bit 6 alone is the constant's
    EXPECT_EQ(ConstantAddresses(all).with(0xFF), 0xBF);
}

TEST(SequencerTest, EdgesAreLabelledByKindAndTheFlagsOwnValue)
{
    // Labels use jump condition 2, whose flag the texts call Z. Inversion flips the value a branch
    // is taken on, so type 8's branch 0 reads Z = 1 when inverted.
    const auto label = [](int type, int branch, bool invert) {
        return BranchLabel(RuleOfJumpType(static_cast<std::uint8_t>(type)).branches[static_cast<std::size_t>(branch)], Fields(type, 2, invert)).text();
    };
    EXPECT_EQ(label(8, 0, false), "Z = 0");
    EXPECT_EQ(label(8, 0, true), "Z = 1");
    EXPECT_EQ(label(9, 0, false), "call, Z = 0");
    EXPECT_EQ(label(3, 0, false), "call");
    EXPECT_EQ(label(4, 0, false), "return");
    EXPECT_EQ(label(12, 0, false), "CNT/AR ≠ 0");
    EXPECT_EQ(label(12, 1, false), "pop, CNT/AR = 0");
    EXPECT_EQ(label(2, 0, false), "opcode start");
    EXPECT_EQ(label(0, 0, false), "");
}

// Words that only jump, by type and constant.
ProgramEntry Command(int type, int constant = 0)
{
    // Byte 8 holds the jump type and byte 9 the constant; the other bytes stay as in the empty
    // word.
    CommandWord word = kEmptyCommandWord;
    word[8] = static_cast<std::uint8_t>(type);
    word[9] = static_cast<std::uint8_t>(constant);
    return {SharedString(), word};
}

struct Block {
    int first, last;
    bool reached;
};
struct Edge {
    int from;
    // to is an index into blocks and is only compared when the end is Block.
    FlowEnd end;
    int to;
    BranchKind kind;
    // Set for edges into the same or an earlier block, as from 1 to itself or from 3 to 0 below.
    bool back;
    // Set on the continue edge that follows a call.
    bool afterReturn = false;
};

void ExpectFlow(const ProgramFlow& flow, const std::vector<Block>& blocks, const std::vector<Edge>& edges)
{
    ASSERT_EQ(flow.blocks.size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(flow.blocks[i].first, blocks[i].first) << i;
        EXPECT_EQ(flow.blocks[i].last, blocks[i].last) << i;
        EXPECT_EQ(flow.blocks[i].reached, blocks[i].reached) << i;
    }
    ASSERT_EQ(flow.edges.size(), edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const FlowEdge& e = flow.edges[i];
        EXPECT_EQ(e.from, edges[i].from) << "edge " << i;
        EXPECT_EQ(e.end, edges[i].end) << "edge " << i;
        if (e.end == FlowEnd::Block) {
            EXPECT_EQ(e.to, edges[i].to) << "edge " << i;
        }
        EXPECT_EQ(KindOf(e.branch), edges[i].kind) << "edge " << i;
        EXPECT_EQ(e.back, edges[i].back) << "edge " << i;
        EXPECT_EQ(e.afterReturn, edges[i].afterReturn) << "edge " << i;
    }
}

TEST(ProgramFlowTest, BlocksEndWhereCommandsDoMoreThanContinue)
{
    // 0-1: load the counter, continue; 2: push; 3-4: a loop body repeated through the stack;
    // 5: call 8; 6: jump back to 0; 7: never reached; 8: return.
    const Microprogram program{Command(0), Command(6, 3), Command(5), Command(0), Command(12),
                               Command(3, 8), Command(1, 0), Command(0), Command(4)};
    // Block 0 spans 0 to 2: the counter load at 1 does not end it, but the push at 2 does. The
    // call at 5 gives a Call edge to block 5 and an afterReturn Continue to block 3. Entry 7 is
    // unreached because 6 jumps away and nothing targets it.
    const ProgramFlow flow = BuildProgramFlow(program);
    ExpectFlow(flow,
               {{0, 2, true}, {3, 4, true}, {5, 5, true}, {6, 6, true}, {7, 7, false}, {8, 8, true}},
               {
                   {0, FlowEnd::Block, 1, BranchKind::Push, false},
                   {1, FlowEnd::StackTop, 0, BranchKind::Repeat, false},
                   {1, FlowEnd::Block, 2, BranchKind::Pop, false},
                   {2, FlowEnd::Block, 5, BranchKind::Call, false},
                   {2, FlowEnd::Block, 3, BranchKind::Continue, false, true},
                   {3, FlowEnd::Block, 0, BranchKind::Jump, true},
                   {4, FlowEnd::Block, 5, BranchKind::Continue, false},
                   {5, FlowEnd::StackTop, 0, BranchKind::Return, false},
               });
    // blockOf maps an entry to its block: 4 lies in block 1 and 8 in block 5, and an index past
    // the program gives -1.
    EXPECT_EQ(flow.blockOf(4), 1);
    EXPECT_EQ(flow.blockOf(8), 5);
    EXPECT_EQ(flow.blockOf(9), -1);
}

TEST(ProgramFlowTest, JumpsPastTheEndAndUntoldAddressesHaveTheirOwnEnds)
{
    // A conditional jump past the end, a loop onto itself, then a jump through Сч/РгА: the
    // words no longer tell what is reached, so nothing is greyed.
    const Microprogram program{Command(8, 200), Command(13, 1), Command(14, 0), Command(0)};
    const ProgramFlow flow = BuildProgramFlow(program);
    // The jump to 200 ends PastEnd, the repeat at 1 is a back edge to its own block, and the
    // counter jump at 2 gets a Counter end beside its Jump back to 0.
    ExpectFlow(flow, {{0, 0, true}, {1, 1, true}, {2, 2, true}, {3, 3, true}},
               {
                   {0, FlowEnd::PastEnd, 0, BranchKind::Jump, false},
                   {0, FlowEnd::Block, 1, BranchKind::Continue, false},
                   {1, FlowEnd::Block, 1, BranchKind::Repeat, true},
                   {1, FlowEnd::Block, 2, BranchKind::Continue, false},
                   {2, FlowEnd::Counter, 0, BranchKind::ThroughCounter, false},
                   {2, FlowEnd::Block, 0, BranchKind::Jump, true},
                   {3, FlowEnd::PastEnd, 0, BranchKind::Continue, false},
               });
    // ReachedEntries gives no answer once a jump goes through Сч/РгА, and an empty program builds
    // no blocks.
    EXPECT_FALSE(ReachedEntries(program).has_value());
    EXPECT_TRUE(BuildProgramFlow({}).blocks.empty());
}

TEST(ProgramFlowTest, AModifiedJumpReachesEveryAddressItsBitsAllow)
{
    // Every other entry is a return, so only entry 0's edges matter: type 1 with the opcode
    // modification opens bits 0 and 1 of constant 6, giving 4 to 7.
    Microprogram program(8, Command(4));
    CommandWord& word = program[0].word;
    word[8] = 1 | 0x10;  // jump, the opcode modifying bits 0 and 1
    word[9] = 0x06;      // 4 to 7, and 4 to 7 only
    const ProgramFlow flow = BuildProgramFlow(program);
    std::set<int> targets;
    for (const FlowEdge& e : flow.edges) {
        if (e.from == 0) targets.insert(flow.blocks[static_cast<std::size_t>(e.to)].first);
    }
    EXPECT_EQ(targets, (std::set<int>{4, 5, 6, 7}));
    const std::vector<bool> reached = *ReachedEntries(program);
    // Entries 1 to 3 stay unreached, because entry 0 only jumps and never continues.
    EXPECT_EQ(reached, (std::vector<bool>{true, false, false, false, true, true, true, true}));
}

}  // namespace
}  // namespace korvel
