#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/command_word.h"
#include "program/phrases.h"

// What the microprogram sequencer does after a command: the one account of the jump types that
// the checks, the flow view and the trace all read. The rules are the jump types' own texts;
// nothing here computes the ALU, the flags or the RAM.
namespace korvel {

// Where a branch takes the sequencer.
enum class BranchTarget : std::uint8_t {
    Next,         // the address after the command
    Constant,     // the constant of РгМК, its modified bits replaced
    StackTop,     // the address on top of the stack
    Counter,      // the address held in Сч/РгА
    OpcodeStart,  // the start address that the opcode gives (ПНА КОП)
};

// When a branch is taken. The condition is the one JumpCond selects, after CondInvert.
enum class BranchWhen : std::uint8_t { Always, ConditionZero, ConditionOne, CounterNotZero, CounterZero };

// Push puts the address after the command on the stack.
enum class StackEffect : std::uint8_t { None, Push, Pop };
// Load takes the constant (its modified bits replaced, as the sequencer's input is one).
enum class CounterEffect : std::uint8_t { None, Load, Decrement };

struct SequencerBranch {
    BranchWhen when = BranchWhen::Always;
    BranchTarget target = BranchTarget::Next;
    StackEffect stack = StackEffect::None;
    CounterEffect counter = CounterEffect::None;
    friend bool operator==(const SequencerBranch&, const SequencerBranch&) = default;
};

// A jump type: one branch, or two between which the condition or the counter chooses.
struct JumpRule {
    std::array<SequencerBranch, 2> branches{};
    std::uint8_t count = 1;

    [[nodiscard]] std::span<const SequencerBranch> all() const { return {branches.data(), count}; }
};
// Types above 15 are read as their low four bits, as the field holds.
[[nodiscard]] const JumpRule& RuleOfJumpType(std::uint8_t jumpType);

// The branch taken when the flag that JumpCond selects has the value `flag` (CondInvert is
// applied here) and Сч/РгА is or is not 0.
[[nodiscard]] const SequencerBranch& TakenBranch(const CommandFields& fields, bool flag, bool counterZero);

// What a branch does, for naming it.
enum class BranchKind : std::uint8_t {
    Continue,
    Push,
    LoadCounter,
    Pop,
    Jump,
    Call,
    Return,           // to the stack's top, popping it
    JumpToStack,      // to the stack's top, keeping it
    Repeat,           // back while Сч/РгА is not 0, decrementing it
    ThroughCounter,   // to the address in Сч/РгА
    CallThroughCounter,
    OpcodeStart,
};
[[nodiscard]] BranchKind KindOf(const SequencerBranch& branch);
// The kind as an edge's label names it: "call", "return"; empty for continuing, jumping and
// repeating, which the condition or its lack says all of.
[[nodiscard]] Phrase BranchKindName(BranchKind kind);

// The constant as the sequencer sees it: modified bits may be any value until given. The
// opcode modification replaces bits 0 and 1, the СА one bits 2 to 5, the prefix bit 7.
struct AddressPattern {
    std::uint8_t fixed = 0;    // the constant's bits that no modification replaces
    std::uint8_t anyBits = 0;  // the replaced bits

    [[nodiscard]] bool exact() const { return anyBits == 0; }
    // The address with the replaced bits taken from `given`.
    [[nodiscard]] std::uint8_t with(std::uint8_t given) const { return static_cast<std::uint8_t>(fixed | (given & anyBits)); }
    // Each address the pattern stands for, from the highest; `visit` returns false to stop.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (unsigned bits = anyBits;; bits = (bits - 1) & anyBits) {
            if (!visit(static_cast<std::uint8_t>(fixed | bits)) || bits == 0) return;
        }
    }
};
[[nodiscard]] std::uint8_t ModifiedAddressBits(const CommandFields& fields);
[[nodiscard]] AddressPattern ConstantAddresses(const CommandFields& fields);

// The eight conditions that JumpCond selects from.
inline constexpr std::size_t kConditionCount = 8;
// "C", "V", "Z", "N", "SSYN", "T2", "T3", "T4"
[[nodiscard]] Phrase ConditionName(std::uint8_t jumpCond);

// When the branch is taken, as a reader says it: "Z = 0" (the flag's own value, the inversion
// already applied), "CNT/AR ≠ 0"; empty for Always.
[[nodiscard]] Phrase BranchCondition(const SequencerBranch& branch, const CommandFields& fields);
// The branch's kind and condition, as an edge of the flow is labelled: "call, Z = 0",
// "CNT/AR ≠ 0", "opcode start"; empty for continuing unconditionally.
[[nodiscard]] Phrase BranchLabel(const SequencerBranch& branch, const CommandFields& fields);

}  // namespace korvel
