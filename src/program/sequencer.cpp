/*
 * Holds the table of the sixteen jump types and the functions that read it. RuleOfJumpType picks a
 * rule by the low four bits, and TakenBranch chooses the branch for a given flag and counter
 * state. KindOf, BranchCondition and BranchLabel turn a branch into the words that label a flow
 * edge. ConstantAddresses combines the constant with the modification flags into an AddressPattern
 * whose replaced bits stand for any value. All of it is constant data and functions without state.
 */
#include "program/sequencer.h"

namespace korvel {
namespace {

using When = BranchWhen;
using To = BranchTarget;
using Stack = StackEffect;
using Count = CounterEffect;

// The second slot stays default and count is 1, so all() yields only the first branch.
constexpr JumpRule One(SequencerBranch branch) { return {{branch, {}}, 1}; }
constexpr JumpRule Two(SequencerBranch first, SequencerBranch second) { return {{first, second}, 2}; }

// The jump types' texts, branch by branch: "0 - по адресу из РгМК, 1 - продолжить" is the
// branch taken when the condition is 0, then the one taken when it is 1.
constexpr std::array<JumpRule, 16> kRules{{
    One({When::Always, To::Next}),                                      // continue
    One({When::Always, To::Constant}),                                  // jump
    One({When::Always, To::OpcodeStart}),                               // to the opcode's start
    One({When::Always, To::Constant, Stack::Push}),                     // call
    One({When::Always, To::StackTop, Stack::Pop}),                      // return
    One({When::Always, To::Next, Stack::Push}),                         // push and continue
    One({When::Always, To::Next, Stack::None, Count::Load}),            // load Сч/РгА and continue
    One({When::Always, To::Next, Stack::Pop}),                          // pop and continue
    Two({When::ConditionZero, To::Constant}, {When::ConditionOne, To::Next}),
    Two({When::ConditionZero, To::Constant, Stack::Push}, {When::ConditionOne, To::Next}),
    Two({When::ConditionZero, To::StackTop, Stack::Pop}, {When::ConditionOne, To::Next}),
    Two({When::ConditionZero, To::StackTop}, {When::ConditionOne, To::Next, Stack::Pop}),
    Two({When::CounterNotZero, To::StackTop, Stack::None, Count::Decrement}, {When::CounterZero, To::Next, Stack::Pop}),
    Two({When::CounterNotZero, To::Constant, Stack::None, Count::Decrement}, {When::CounterZero, To::Next}),
    Two({When::ConditionZero, To::Counter}, {When::ConditionOne, To::Constant}),
    Two({When::ConditionZero, To::Counter, Stack::Push}, {When::ConditionOne, To::Constant, Stack::Push}),
}};

}  // namespace

Phrase BranchKindName(BranchKind kind)
{
    switch (kind) {
    case BranchKind::Continue:
    case BranchKind::Jump:
    case BranchKind::Repeat: return {};  // the condition, or the lack of one, says it all
    case BranchKind::Push: return {"push"};
    case BranchKind::LoadCounter: return {"load CNT/AR"};
    case BranchKind::Pop: return {"pop"};
    case BranchKind::Call: return {"call"};
    case BranchKind::Return: return {"return"};
    case BranchKind::JumpToStack: return {"to the stack's top"};
    case BranchKind::ThroughCounter: return {"through CNT/AR"};
    case BranchKind::CallThroughCounter: return {"call through CNT/AR"};
    case BranchKind::OpcodeStart: return {"opcode start"};
    }
    return {};
}

// The mask keeps the index within the table's 16 rules.
const JumpRule& RuleOfJumpType(std::uint8_t jumpType) { return kRules[jumpType & 0x0FU]; }

const SequencerBranch& TakenBranch(const CommandFields& fields, bool flag, bool counterZero)
{
    const JumpRule& rule = RuleOfJumpType(fields.JumpType);
    // The condition is the flag XOR CondInvert: flag 1 with the inversion gives 0 and takes a
    // ConditionZero branch.
    const bool condition = flag != fields.CondInvert;
    // Branches are tried in order and the first whose when holds wins.
    for (const SequencerBranch& branch : rule.all()) {
        switch (branch.when) {
        case BranchWhen::Always: return branch;
        case BranchWhen::ConditionZero: if (!condition) return branch; break;
        case BranchWhen::ConditionOne: if (condition) return branch; break;
        case BranchWhen::CounterNotZero: if (!counterZero) return branch; break;
        case BranchWhen::CounterZero: if (counterZero) return branch; break;
        }
    }
    return rule.branches[0];  // the two branches of a rule cover every case
}

BranchKind KindOf(const SequencerBranch& branch)
{
    const bool pushes = branch.stack == StackEffect::Push;
    switch (branch.target) {
    case BranchTarget::Next:
        if (branch.counter == CounterEffect::Load) return BranchKind::LoadCounter;
        if (branch.stack == StackEffect::Pop) return BranchKind::Pop;
        return pushes ? BranchKind::Push : BranchKind::Continue;
    case BranchTarget::Constant:
        // A decrementing branch is Repeat whether it targets the constant or the stack, since the
        // counter condition labels it.
        if (branch.counter == CounterEffect::Decrement) return BranchKind::Repeat;
        return pushes ? BranchKind::Call : BranchKind::Jump;
    case BranchTarget::StackTop:
        if (branch.counter == CounterEffect::Decrement) return BranchKind::Repeat;
        return branch.stack == StackEffect::Pop ? BranchKind::Return : BranchKind::JumpToStack;
    case BranchTarget::Counter: return pushes ? BranchKind::CallThroughCounter : BranchKind::ThroughCounter;
    case BranchTarget::OpcodeStart: return BranchKind::OpcodeStart;
    }
    return BranchKind::Continue;
}

std::uint8_t ModifiedAddressBits(const CommandFields& fields)
{
    // ModOpcode with ModPrefix gives 0x83; ModCounter adds 0x3C.
    return static_cast<std::uint8_t>((fields.ModOpcode ? 0x03U : 0U) | (fields.ModCounter ? 0x3CU : 0U) | (fields.ModPrefix ? 0x80U : 0U));
}

AddressPattern ConstantAddresses(const CommandFields& fields)
{
    const std::uint8_t modified = ModifiedAddressBits(fields);
    // Constant 0x47 with ModOpcode gives fixed 0x44 and anyBits 0x03, so forEach visits 0x47,
    // 0x46, 0x45, 0x44.
    return {static_cast<std::uint8_t>(fields.Constant & ~modified), modified};
}

Phrase ConditionName(std::uint8_t jumpCond)
{
    static constexpr std::array<const char*, kConditionCount> kNames{"C", "V", "Z", "N", "SSYN", "T2", "T3", "T4"};
    // The modulo keeps any JumpCond within the eight names.
    return {kNames[jumpCond % kConditionCount]};
}

Phrase BranchCondition(const SequencerBranch& branch, const CommandFields& fields)
{
    switch (branch.when) {
    case BranchWhen::Always: return {};
    case BranchWhen::CounterNotZero: return {"CNT/AR ≠ 0"};
    case BranchWhen::CounterZero: return {"CNT/AR = 0"};
    case BranchWhen::ConditionZero:
    case BranchWhen::ConditionOne: {
        // The inversion turns the flag's 1 into the condition's 0.
        const bool conditionOne = branch.when == BranchWhen::ConditionOne;
        // A ConditionOne branch with CondInvert set shows the flag as "0": for JumpCond 2 it reads
        // "Z = 0".
        return {"%1 = %2", {ConditionName(fields.JumpCond), std::string(conditionOne != fields.CondInvert ? "1" : "0")}};
    }
    }
    return {};
}

Phrase BranchLabel(const SequencerBranch& branch, const CommandFields& fields)
{
    const Phrase kind = BranchKindName(KindOf(branch));
    const Phrase condition = BranchCondition(branch, fields);
    if (kind.empty()) return condition;
    // An unconditional branch of a named kind gives only the kind, such as "return".
    return condition.empty() ? kind : kind.then(", ", condition);
}

}  // namespace korvel
