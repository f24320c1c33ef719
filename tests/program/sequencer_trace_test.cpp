#include <gtest/gtest.h>

#include <algorithm>

#include "program/sequencer_trace.h"

namespace korvel {
namespace {

constexpr std::uint8_t kModOpcode = 0x10;
constexpr std::uint8_t kModCounter = 0x20;
constexpr std::uint8_t kModPrefix = 0x40;

// A word that does nothing but its jump: the type with its modifications, the constant, and the
// condition with its inversion.
ProgramEntry Traced(int type, int constant = 0, int jumpCond = 0, bool invert = false)
{
    CommandWord word = kEmptyCommandWord;
    word[5] = static_cast<std::uint8_t>((word[5] & 0x0F) | (jumpCond << 4) | (invert ? 0x80 : 0));
    word[8] = static_cast<std::uint8_t>(type);
    word[9] = static_cast<std::uint8_t>(constant);
    return {SharedString(), word};
}

using Kind = TraceOutcome::Kind;

// Runs until the trace stops, which every program here does within a thousand steps.
TraceOutcome RunToStop(Trace& trace, const Microprogram& program, const TraceConditions& conditions = {})
{
    return trace.run(program, conditions, {}, 1000);
}

std::vector<int> Path(const Trace& trace)
{
    return {trace.path().begin(), trace.path().end()};
}

long Visits(const Trace& trace, int address)
{
    return std::ranges::count(trace.path(), address);
}

// "If Сч/РгА ≠ 0, jump and decrement": loaded with N, a repeat goes back N times, so the body
// runs N + 1 times, and Сч/РгА ends at 0.
TEST(SequencerTraceTest, ARepeatGoesBackAsManyTimesAsTheCounterHolds)
{
    for (const int count : {0, 1, 3, 255}) {
        // Repeating one address: load, then 1 repeats itself, then past the end.
        const Microprogram itself{Traced(6, count), Traced(13, 1), Traced(0)};
        Trace trace;
        const TraceOutcome end = RunToStop(trace, itself);
        EXPECT_EQ(Visits(trace, 1), count + 1) << count;
        EXPECT_EQ(trace.counter(), 0) << count;
        EXPECT_EQ(end.kind, Kind::Stopped);
        EXPECT_EQ(end.stop, TraceStop::PastEnd);
        EXPECT_EQ(end.target, 3);
        EXPECT_EQ(end.steps, count + 2);  // the step from 2 is the one that stops

        // Repeating a loop through the stack: the push at 1 leaves 2, the body's start, on it;
        // the repeat at 3 pops it when done.
        const Microprogram loop{Traced(6, count), Traced(5), Traced(0), Traced(12), Traced(0)};
        Trace looped;
        (void)RunToStop(looped, loop);
        EXPECT_EQ(Visits(looped, 2), count + 1) << count;
        EXPECT_EQ(Visits(looped, 3), count + 1) << count;
        EXPECT_TRUE(looped.stack().empty()) << count;
        EXPECT_EQ(looped.address(), 4);  // whose step would go past the end
    }
}

TEST(SequencerTraceTest, CallsNestAndReturnToTheAddressAfterThem)
{
    // 0 calls 4, which calls 6; each returns; 2 jumps past the end.
    const Microprogram program{Traced(3, 4), Traced(0), Traced(1, 200), Traced(0), Traced(3, 6), Traced(4), Traced(4)};
    Trace trace;
    for (int i = 0; i < 2; ++i) (void)trace.step(program, {});
    EXPECT_EQ(trace.address(), 6);
    EXPECT_EQ(trace.stack(), (std::vector<int>{1, 5}));
    const TraceOutcome end = RunToStop(trace, program);
    EXPECT_EQ(Path(trace), (std::vector<int>{0, 4, 6, 5, 1}));
    EXPECT_TRUE(trace.stack().empty());
    EXPECT_EQ(end.kind, Kind::Stopped);
    EXPECT_EQ(end.stop, TraceStop::PastEnd);
    EXPECT_EQ(end.target, 200);
    EXPECT_EQ(trace.address(), 2);  // a stopped step leaves the trace where it was
}

TEST(SequencerTraceTest, EveryUseOfAnEmptyStackStopsTheTrace)
{
    struct Case {
        ProgramEntry command;
        bool condition;
        int counter;
    };
    const Case cases[] = {
        {Traced(4), false, 0},         // return
        {Traced(7), false, 0},         // pop and continue
        {Traced(10), false, 0},        // 0: return
        {Traced(11), false, 0},        // 0: to the stack's top
        {Traced(11), true, 0},         // 1: continue, popping
        {Traced(12), false, 0},        // Сч/РгА = 0: pop and continue
        {Traced(12), false, 2},        // Сч/РгА ≠ 0: to the stack's top
    };
    for (const Case& c : cases) {
        const Microprogram program{Traced(6, c.counter), c.command, Traced(0)};
        Trace trace;
        (void)trace.step(program, {});
        TraceConditions conditions;
        conditions.set(0, c.condition);
        const TraceOutcome outcome = trace.step(program, conditions);
        EXPECT_EQ(outcome.kind, Kind::Stopped) << int(c.command.word[8]);
        EXPECT_EQ(outcome.stop, TraceStop::StackEmpty) << int(c.command.word[8]);
        EXPECT_EQ(trace.address(), 1);
        EXPECT_EQ(trace.counter(), c.counter);
    }
}

TEST(SequencerTraceTest, APushOntoAFullStackStops)
{
    // Push and continue, then jump back: each round pushes one more.
    const Microprogram program{Traced(5), Traced(1, 0)};
    Trace trace(3);
    const TraceOutcome outcome = RunToStop(trace, program);
    EXPECT_EQ(outcome.kind, Kind::Stopped);
    EXPECT_EQ(outcome.stop, TraceStop::StackOverflow);
    EXPECT_EQ(trace.stack().size(), 3U);
    EXPECT_EQ(trace.address(), 0);
    // A deeper limit lets it go on.
    trace.setDepthLimit(4);
    EXPECT_EQ(trace.step(program, {}).kind, Kind::Stepped);
    EXPECT_EQ(trace.stack().size(), 4U);
}

TEST(SequencerTraceTest, TheTraceStopsAtTheEndOfTheProgram)
{
    Trace trace;
    const Microprogram program{Traced(0), Traced(0)};
    EXPECT_EQ(RunToStop(trace, program), (TraceOutcome{Kind::Stopped, 1, {}, 0, {}, TraceStop::PastEnd, 2}));
    // The program became shorter than where the trace stands.
    trace.reset();
    (void)trace.step(program, {});
    const Microprogram shorter{Traced(0)};
    EXPECT_EQ(trace.step(shorter, {}).stop, TraceStop::OutsideProgram);
    EXPECT_EQ(trace.step({}, {}).stop, TraceStop::OutsideProgram);
}

TEST(SequencerTraceTest, TheConditionsChooseTheBranchAfterTheInversion)
{
    // Z selects; 0 jumps to 2, 1 continues to 1.
    struct Case {
        bool z;
        bool invert;
        int to;
    };
    for (const Case& c : {Case{false, false, 2}, Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 2}}) {
        const Microprogram program{Traced(8, 2, 2, c.invert), Traced(0), Traced(0)};
        TraceConditions conditions;
        conditions.values = 0xFF;  // every other condition the opposite
        conditions.set(2, c.z);
        Trace trace;
        (void)trace.step(program, conditions);
        EXPECT_EQ(trace.address(), c.to) << c.z << c.invert;
    }
}

TEST(SequencerTraceTest, AskedConditionsAreAnsweredForOneStep)
{
    // Two conditional jumps on N (3); the repeat in between asks nothing.
    const Microprogram program{Traced(8, 1, 3), Traced(13, 1), Traced(8, 0, 3, true), Traced(0)};
    TraceConditions asking;
    asking.ask = true;
    Trace trace;
    const TraceOutcome question = trace.step(program, asking);
    EXPECT_EQ(question.kind, Kind::Asks);
    EXPECT_EQ(question.question, TraceQuestion::Condition);
    EXPECT_EQ(question.jumpCond, 3);
    EXPECT_EQ(trace.address(), 0);
    trace.answerCondition(false);
    EXPECT_EQ(trace.step(program, asking).kind, Kind::Stepped);  // N = 0: to 1
    EXPECT_EQ(trace.address(), 1);
    EXPECT_EQ(trace.step(program, asking).kind, Kind::Stepped);  // Сч/РгА = 0: on to 2
    EXPECT_EQ(trace.step(program, asking).kind, Kind::Asks);     // the answer was for one step
    trace.answerCondition(false);  // inverted: N = 0 continues
    EXPECT_EQ(trace.run(program, asking, {}, 10).kind, Kind::Stopped);
    EXPECT_EQ(Path(trace), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(trace.address(), 3);
}

TEST(SequencerTraceTest, ModifiedAddressesTakeTheGivenBitsUntilTheStart)
{
    struct Case {
        std::uint8_t modification;
        int constant;
        AddressBitsSource source;
        int bits;
        int address;
    };
    const Case cases[] = {
        {kModOpcode, 0x44, AddressBitsSource::Opcode, 3, 0x47},
        {kModCounter, 0x43, AddressBitsSource::Counter, 0x0A, 0x6B},
        {kModPrefix, 0x05, AddressBitsSource::Prefix, 1, 0x85},
    };
    for (const Case& c : cases) {
        Microprogram program(256, Traced(0));
        program[0] = Traced(1 | c.modification, c.constant);
        program[1] = Traced(6 | c.modification, c.constant);  // the same bits load Сч/РгА
        program[c.address] = Traced(1, 1);
        Trace trace;
        const TraceOutcome question = trace.step(program, {});
        EXPECT_EQ(question.kind, Kind::Asks);
        EXPECT_EQ(question.question, TraceQuestion::AddressBits);
        EXPECT_EQ(question.bits, c.source);
        trace.giveAddressBits(c.source, c.bits);
        EXPECT_EQ(trace.addressBits(c.source), c.bits);
        EXPECT_EQ(trace.run(program, {}, {}, 3).kind, Kind::Stepped);  // asked once only
        EXPECT_EQ(Path(trace), (std::vector<int>{0, c.address, 1}));
        EXPECT_EQ(trace.counter(), c.address);
        trace.reset();
        EXPECT_FALSE(trace.addressBits(c.source).has_value());
    }
    // A branch that does not read the constant asks nothing: C = 1 continues.
    TraceConditions carry;
    carry.set(0, true);
    Trace trace;
    EXPECT_EQ(trace.step({Traced(8 | kModCounter, 0, 0), Traced(0)}, carry).kind, Kind::Stepped);
    // Each source is asked for in turn.
    const Microprogram both{Traced(1 | kModOpcode | kModPrefix, 0), Traced(0)};
    trace.reset();
    EXPECT_EQ(trace.step(both, {}).bits, AddressBitsSource::Opcode);
    trace.giveAddressBits(AddressBitsSource::Opcode, 1);
    EXPECT_EQ(trace.step(both, {}).bits, AddressBitsSource::Prefix);
    trace.giveAddressBits(AddressBitsSource::Prefix, 0);
    EXPECT_EQ(trace.step(both, {}).kind, Kind::Stepped);
    EXPECT_EQ(trace.address(), 1);
}

TEST(SequencerTraceTest, JumpsThroughTheCounterAndTheOpcodeGoWhereTheyAreGiven)
{
    // Load 5, then on C = 0 call the address in Сч/РгА; 5 goes to the opcode's start.
    Microprogram program(8, Traced(0));
    program[0] = Traced(6, 5);
    program[1] = Traced(15, 7);
    program[5] = Traced(2);
    Trace trace;
    EXPECT_EQ(trace.run(program, {}, {}, 2).steps, 2);
    EXPECT_EQ(trace.address(), 5);
    EXPECT_EQ(trace.stack(), std::vector<int>{2});
    EXPECT_EQ(trace.step(program, {}).question, TraceQuestion::OpcodeStart);
    trace.giveOpcodeStart(3);
    (void)trace.step(program, {});
    EXPECT_EQ(trace.address(), 3);
    EXPECT_EQ(trace.opcodeStart(), 3);
    // C = 1 calls the constant instead.
    TraceConditions carry;
    carry.set(0, true);
    trace.reset();
    (void)trace.run(program, carry, {}, 2);
    EXPECT_EQ(trace.address(), 7);
    EXPECT_FALSE(trace.opcodeStart().has_value());
}

TEST(SequencerTraceTest, ARunStopsAtABreakpointOrAfterItsSteps)
{
    // An endless loop through 0, 1, 2.
    const Microprogram program{Traced(0), Traced(0), Traced(1, 0)};
    Trace trace;
    const auto atTwo = [](int address) { return address == 2; };
    EXPECT_EQ(trace.run(program, {}, atTwo, 100).kind, Kind::Breakpoint);
    EXPECT_EQ(trace.address(), 2);
    // From a breakpoint a run goes on, round to it again.
    const TraceOutcome again = trace.run(program, {}, atTwo, 100);
    EXPECT_EQ(again.kind, Kind::Breakpoint);
    EXPECT_EQ(again.steps, 3);
    const TraceOutcome endless = trace.run(program, {}, {}, 2500);
    EXPECT_EQ(endless.kind, Kind::Stepped);
    EXPECT_EQ(endless.steps, 2500);
    EXPECT_EQ(trace.stepCount(), 2505);
    EXPECT_EQ(trace.path().size(), Trace::kPathLength);
    EXPECT_EQ(trace.address(), 0);  // 2500 = 3 × 833 + 1 steps on from 2
    EXPECT_EQ(trace.path().back(), 2);
}

}  // namespace
}  // namespace korvel
