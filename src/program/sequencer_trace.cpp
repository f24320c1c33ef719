/*
 * Steps a microprogram one command at a time. Each step decodes the word at the current address,
 * picks a branch from the jump type, a condition flag and whether the counter is zero, and then
 * moves the address, the stack and the counter. When a value the step needs is unknown (an asked
 * condition, constant address bits or the opcode's start) it returns an Asks outcome and changes
 * nothing. The caller answers through answerCondition, giveAddressBits or giveOpcodeStart and
 * steps again. run repeats step and checks the breakpoint after each taken step.
 */
#include "program/sequencer_trace.h"

#include <algorithm>

namespace korvel {
namespace {

// True when any branch of the rule depends on the condition flag. Only then is a flag needed, so a
// jump type without such branches never asks for a condition.
bool ChoosesByCondition(const JumpRule& rule)
{
    return std::ranges::any_of(rule.all(), [](const SequencerBranch& branch) {
        return branch.when == BranchWhen::ConditionZero || branch.when == BranchWhen::ConditionOne;
    });
}

// Counts the zero bits below the lowest set bit, for example 0x3C gives 2. The mask must be
// nonzero, which holds for each mask AddressBitsMask returns for the three sources.
int LowestBit(std::uint8_t mask)
{
    int shift = 0;
    while (((unsigned{mask} >> shift) & 1U) == 0) ++shift;
    return shift;
}

TraceOutcome Asking(TraceQuestion question)
{
    TraceOutcome outcome;
    outcome.kind = TraceOutcome::Kind::Asks;
    outcome.question = question;
    return outcome;
}

TraceOutcome Stopping(TraceStop stop, int target = 0)
{
    TraceOutcome outcome;
    outcome.kind = TraceOutcome::Kind::Stopped;
    outcome.stop = stop;
    outcome.target = target;
    return outcome;
}

}  // namespace

std::uint8_t AddressBitsMask(AddressBitsSource source)
{
    switch (source) {
    case AddressBitsSource::Opcode: return 0x03;
    case AddressBitsSource::Counter: return 0x3C;
    case AddressBitsSource::Prefix: return 0x80;
    }
    return 0;
}

// Shifts the mask down to its lowest bit: Opcode 0x03 gives 3, Counter 0x3C >> 2 gives 15, and
// Prefix 0x80 >> 7 gives 1.
int LargestAddressBits(AddressBitsSource source)
{
    const std::uint8_t mask = AddressBitsMask(source);
    return mask >> LowestBit(mask);
}

void TraceConditions::set(std::uint8_t jumpCond, bool on)
{
    // JumpCond wraps modulo kConditionCount, so an out-of-range selector folds onto a lower bit,
    // the same way value() reads it.
    const auto bit = static_cast<std::uint8_t>(1U << (jumpCond % kConditionCount));
    values = static_cast<std::uint8_t>(on ? values | bit : values & ~bit);
}

std::optional<int> Trace::addressBits(AddressBitsSource source) const
{
    const std::uint8_t mask = AddressBitsMask(source);
    // giveAddressBits always marks a source's whole mask as known, so each source is either fully
    // given or not given at all.
    if ((m_knownBits & mask) != mask) return std::nullopt;
    return (m_givenBits & mask) >> LowestBit(mask);
}

void Trace::giveAddressBits(AddressBitsSource source, int value)
{
    const std::uint8_t mask = AddressBitsMask(source);
    // The value is shifted into place and clipped to the mask. For Counter, 5 becomes 0x14, while
    // 17 becomes 0x44 & 0x3C = 0x04, which reads back as 1.
    m_givenBits = static_cast<std::uint8_t>((m_givenBits & ~mask) | ((value << LowestBit(mask)) & mask));
    m_knownBits = static_cast<std::uint8_t>(m_knownBits | mask);
}

TraceOutcome Trace::step(const Microprogram& program, const TraceConditions& conditions)
{
    TraceOutcome outcome = stepOnce(program, conditions);
    // The answered condition survives an Asks outcome, so a condition answered before a later
    // question about address bits is still used on the retry.
    if (outcome.kind != TraceOutcome::Kind::Asks) m_answeredCondition.reset();
    return outcome;
}

TraceOutcome Trace::run(const Microprogram& program, const TraceConditions& conditions, const std::function<bool(int)>& breakpoint,
                        int mostSteps)
{
    int steps = 0;
    while (steps < mostSteps) {
        TraceOutcome outcome = step(program, conditions);
        // An Asks or Stopped outcome carries the number of steps taken before it. The step that
        // produced it changed no state.
        if (outcome.kind != TraceOutcome::Kind::Stepped) {
            outcome.steps = steps;
            return outcome;
        }
        ++steps;
        // The breakpoint is tested at the new address after each step, so a run that starts on a
        // breakpoint still moves off it.
        if (breakpoint && breakpoint(m_address)) {
            outcome.kind = TraceOutcome::Kind::Breakpoint;
            outcome.steps = steps;
            return outcome;
        }
    }
    // The step limit was reached, and the result is a plain Stepped outcome. A mostSteps of zero
    // or less gives zero steps.
    TraceOutcome outcome;
    outcome.steps = steps;
    return outcome;
}

TraceOutcome Trace::stepOnce(const Microprogram& program, const TraceConditions& conditions)
{
    const int size = static_cast<int>(program.size());
    // The address can lie past the end when the program became shorter between steps.
    if (m_address >= size) return Stopping(TraceStop::OutsideProgram, m_address);
    const CommandFields fields = DecodeCommand(program[static_cast<std::size_t>(m_address)].word);

    bool flag = false;
    if (ChoosesByCondition(RuleOfJumpType(fields.JumpType))) {
        if (!conditions.ask) {
            flag = conditions.value(fields.JumpCond);
        } else if (m_answeredCondition) {
            flag = *m_answeredCondition;
        } else {
            TraceOutcome outcome = Asking(TraceQuestion::Condition);
            outcome.jumpCond = fields.JumpCond;
            return outcome;
        }
    }
    // Besides the flag, TakenBranch is told whether the counter has reached zero.
    const SequencerBranch& branch = TakenBranch(fields, flag, m_counter == 0);

    // The constant, as the sequencer's input sees it, only when the branch reads it.
    std::uint8_t constant = 0;
    if (branch.target == BranchTarget::Constant || branch.counter == CounterEffect::Load) {
        const AddressPattern pattern = ConstantAddresses(fields);
        for (const AddressBitsSource source : kAddressBitsSources) {
            // Asks about the first source, in kAddressBitsSources order, whose bits the pattern
            // uses but which has not been given yet.
            if ((pattern.anyBits & AddressBitsMask(source) & ~m_knownBits) != 0) {
                TraceOutcome outcome = Asking(TraceQuestion::AddressBits);
                outcome.bits = source;
                return outcome;
            }
        }
        constant = pattern.with(m_givenBits);
    }

    // next is both the fall-through target and the return address a push saves.
    const int next = m_address + 1;
    int target = next;
    switch (branch.target) {
    case BranchTarget::Next: break;
    case BranchTarget::Constant: target = constant; break;
    case BranchTarget::StackTop:
        if (m_stack.empty()) return Stopping(TraceStop::StackEmpty);
        target = m_stack.back();
        break;
    case BranchTarget::Counter: target = m_counter; break;
    case BranchTarget::OpcodeStart:
        if (!m_opcodeStart) return Asking(TraceQuestion::OpcodeStart);
        target = *m_opcodeStart;
        break;
    }
    // Every stop is checked before any state changes, so a stopped step leaves the trace as it
    // was. A return reads the stack top as its target before the pop.
    if (branch.stack == StackEffect::Pop && m_stack.empty()) return Stopping(TraceStop::StackEmpty);
    if (branch.stack == StackEffect::Push && static_cast<int>(m_stack.size()) >= m_depthLimit) return Stopping(TraceStop::StackOverflow);
    if (target >= size) return Stopping(TraceStop::PastEnd, target);

    switch (branch.stack) {
    case StackEffect::None: break;
    case StackEffect::Push: m_stack.push_back(next); break;
    case StackEffect::Pop: m_stack.pop_back(); break;
    }
    switch (branch.counter) {
    case CounterEffect::None: break;
    case CounterEffect::Load: m_counter = constant; break;
    case CounterEffect::Decrement: --m_counter; break;
    }
    m_path.push_back(m_address);
    // The path keeps only the last kPathLength addresses and drops the oldest.
    if (m_path.size() > kPathLength) m_path.pop_front();
    ++m_steps;
    m_address = target;
    TraceOutcome outcome;
    outcome.steps = 1;
    return outcome;
}

// Keeps only the depth limit; the address, the stack, the counter, the path and the answers start
// over.
void Trace::reset()
{
    *this = Trace(m_depthLimit);
}

}  // namespace korvel
