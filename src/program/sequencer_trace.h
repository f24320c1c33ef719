#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "program/microprogram.h"
#include "program/sequencer.h"

// The sequencer followed step by step through a program: the address, the stack and Сч/РгА,
// by the jump types' rules alone. What the words do not give (the conditions, the opcode's
// start address, the bits that modify an address) is the user's to give.
namespace korvel {

// The sources of the bits that replace a constant's bits (ConstantAddresses).
enum class AddressBitsSource : std::uint8_t { Opcode, Counter, Prefix };
inline constexpr std::array<AddressBitsSource, 3> kAddressBitsSources{AddressBitsSource::Opcode, AddressBitsSource::Counter,
                                                                      AddressBitsSource::Prefix};
// The bits of the address the source gives, and the largest value it gives them (0-3 for the
// opcode's two bits).
[[nodiscard]] std::uint8_t AddressBitsMask(AddressBitsSource source);
[[nodiscard]] int LargestAddressBits(AddressBitsSource source);

// The values of the eight conditions that JumpCond selects from, or none: each conditional
// jump then asks for its own.
struct TraceConditions {
    std::uint8_t values = 0;  // bit k: the condition JumpCond k selects, before CondInvert
    bool ask = false;

    [[nodiscard]] bool value(std::uint8_t jumpCond) const { return ((values >> (jumpCond % kConditionCount)) & 1U) != 0; }
    void set(std::uint8_t jumpCond, bool on);
};

// Why the trace cannot go on from where it stands.
enum class TraceStop : std::uint8_t {
    PastEnd,         // the step goes to an address after the last entry
    OutsideProgram,  // the trace stands past the last entry: the program became shorter
    StackOverflow,   // a push onto a stack as deep as the limit
    StackEmpty,      // a return, a pop or a jump to the stack's top with nothing on the stack
};

// What the trace needs to know before it can take the step.
enum class TraceQuestion : std::uint8_t { Condition, OpcodeStart, AddressBits };

struct TraceOutcome {
    enum class Kind : std::uint8_t {
        Stepped,     // every step asked for was taken
        Asks,        // the question must be answered first; then the step is taken again
        Stopped,     // the step cannot be taken: stop says why
        Breakpoint,  // a run came to an entry with a breakpoint
    };
    Kind kind = Kind::Stepped;
    int steps = 0;  // taken before this outcome
    TraceQuestion question = TraceQuestion::Condition;
    std::uint8_t jumpCond = 0;  // for a condition: which one
    AddressBitsSource bits = AddressBitsSource::Opcode;  // for address bits: whose
    TraceStop stop = TraceStop::PastEnd;
    int target = 0;  // for PastEnd: where the step goes

    friend bool operator==(const TraceOutcome&, const TraceOutcome&) = default;
};

class Trace {
public:
    // The path keeps the last addresses stepped from, no more.
    static constexpr std::size_t kPathLength = 1000;
    static constexpr int kDefaultDepthLimit = 16;

    explicit Trace(int depthLimit = kDefaultDepthLimit) : m_depthLimit(depthLimit) {}

    [[nodiscard]] int address() const { return m_address; }
    // From the bottom up; each the address after the command that pushed it.
    [[nodiscard]] const std::vector<int>& stack() const { return m_stack; }
    [[nodiscard]] std::uint8_t counter() const { return m_counter; }
    // The addresses stepped from, the oldest first.
    [[nodiscard]] const std::deque<int>& path() const { return m_path; }
    // The steps taken since the start; the path holds the last of them.
    [[nodiscard]] long long stepCount() const { return m_steps; }

    // A stack deeper than a new limit keeps what it holds; the next push stops.
    [[nodiscard]] int depthLimit() const { return m_depthLimit; }
    void setDepthLimit(int limit) { m_depthLimit = limit; }

    // The answers, kept until the start: the opcode's start address, and the bits of each
    // source, from 0 to LargestAddressBits.
    [[nodiscard]] std::optional<int> opcodeStart() const { return m_opcodeStart; }
    void giveOpcodeStart(std::uint8_t address) { m_opcodeStart = address; }
    [[nodiscard]] std::optional<int> addressBits(AddressBitsSource source) const;
    void giveAddressBits(AddressBitsSource source, int value);
    // The asked condition's value, the flag before CondInvert, for the next step only.
    void answerCondition(bool value) { m_answeredCondition = value; }

    // One step of the command at the address.
    TraceOutcome step(const Microprogram& program, const TraceConditions& conditions);
    // Steps until a question, a stop, an entry with a breakpoint (after the first step), or
    // the most steps.
    TraceOutcome run(const Microprogram& program, const TraceConditions& conditions, const std::function<bool(int)>& breakpoint,
                     int mostSteps);

    // Back to the start: address 0, the stack and Сч/РгА empty, no path, no answers.
    void reset();

private:
    [[nodiscard]] TraceOutcome stepOnce(const Microprogram& program, const TraceConditions& conditions);

    int m_address = 0;
    std::vector<int> m_stack;
    std::uint8_t m_counter = 0;
    std::deque<int> m_path;
    long long m_steps = 0;
    int m_depthLimit;
    std::optional<int> m_opcodeStart;
    std::uint8_t m_givenBits = 0;
    std::uint8_t m_knownBits = 0;
    std::optional<bool> m_answeredCondition;
};

}  // namespace korvel
