#include <gtest/gtest.h>

#include <algorithm>

#include "program/program_checks.h"

namespace korvel {
namespace {

// The empty word, 00-0C-00-00-00-00-00-48-00-00, continues and holds the counter.
constexpr std::string_view kContinue = "00-0C-00-00-00-00-00-48-00-00";

ProgramEntry Entry(std::string_view hex) { return {SharedString(), ParseCommandHex(hex)}; }

// A word that does nothing but jump: the empty word with the jump type and constant set.
CommandWord Jump(int type, int constant)
{
    CommandWord word = kEmptyCommandWord;
    word[8] = static_cast<std::uint8_t>(type);
    word[9] = static_cast<std::uint8_t>(constant);
    return word;
}

std::vector<int> EntriesWith(const std::vector<Finding>& findings, CheckId check)
{
    std::vector<int> entries;
    for (const Finding& f : findings) {
        if (f.check == check) entries.push_back(f.entry);
    }
    return entries;
}

CheckSet Only(CheckId check) { return CheckSet().set(static_cast<std::size_t>(check)); }

struct WordCase {
    std::string_view hex;
    bool raises;
};

struct CheckTable {
    CheckId check;
    std::vector<WordCase> words;
};

void PrintTo(const CheckTable& table, std::ostream* os) { *os << CheckName(table.check); }

class CheckWordsTest : public ::testing::TestWithParam<CheckTable> {};

// Each word stands last in a program of four, after three that continue into it; only the
// word itself may raise the check.
TEST_P(CheckWordsTest, WordRaisesTheCheckOrNot)
{
    const CheckTable& table = GetParam();
    for (const WordCase& c : table.words) {
        const Microprogram program{Entry(kContinue), Entry(kContinue), Entry(kContinue), Entry(c.hex)};
        const std::vector<int> expected = c.raises ? std::vector<int>{3} : std::vector<int>{};
        EXPECT_EQ(EntriesWith(CheckProgram(program), table.check), expected) << c.hex;
        // The check answers the same when it runs alone.
        EXPECT_EQ(EntriesWith(CheckProgram(program, Only(table.check)), table.check), expected) << c.hex;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCheck, CheckWordsTest,
    ::testing::Values(
        // The constant is an address for types 1, 3, 8, 9, 13, 14, 15; the program has 4 entries.
        CheckTable{CheckId::JumpPastEnd,
                   {{"00-0C-00-00-00-00-00-48-01-04", true},  {"00-0C-00-00-00-00-00-48-01-03", false},
                    {"00-0C-00-00-00-00-00-48-03-FF", true},  {"00-0C-00-00-00-00-00-48-08-04", true},
                    {"00-0C-00-00-00-00-00-48-09-04", true},  {"00-0C-00-00-00-00-00-48-0D-04", true},
                    {"00-0C-00-00-00-00-00-48-0E-04", true},  {"00-0C-00-00-00-00-00-48-0F-04", true},
                    {"00-0C-00-00-00-00-00-48-00-FF", false}, {"00-0C-00-00-00-00-00-48-02-FF", false},
                    {"00-0C-00-00-00-00-00-48-04-FF", false}, {"00-0C-00-00-00-00-00-48-05-FF", false},
                    {"00-0C-00-00-00-00-00-48-06-FF", false}, {"00-0C-00-00-00-00-00-48-07-FF", false},
                    {"00-0C-00-00-00-00-00-48-0A-FF", false}, {"00-0C-00-00-00-00-00-48-0B-FF", false},
                    {"00-0C-00-00-00-00-00-48-0C-FF", false}, {"00-0C-00-00-00-00-00-48-71-00", false}}},
        // The last entry continues with types 0, 5, 6, 7 and on one branch of 8 to 13.
        CheckTable{CheckId::FallsOffEnd,
                   {{"00-0C-00-00-00-00-00-48-00-00", true},  {"00-0C-00-00-00-00-00-48-05-00", true},
                    {"00-0C-00-00-00-00-00-48-06-00", true},  {"00-0C-00-00-00-00-00-48-07-00", true},
                    {"00-0C-00-00-00-00-00-48-08-00", true},  {"00-0C-00-00-00-00-00-48-09-00", true},
                    {"00-0C-00-00-00-00-00-48-0A-00", true},  {"00-0C-00-00-00-00-00-48-0B-00", true},
                    {"00-0C-00-00-00-00-00-48-0C-00", true},  {"00-0C-00-00-00-00-00-48-0D-00", true},
                    {"00-0C-00-00-00-00-00-48-01-00", false}, {"00-0C-00-00-00-00-00-48-02-00", false},
                    {"00-0C-00-00-00-00-00-48-03-00", false}, {"00-0C-00-00-00-00-00-48-04-00", false},
                    {"00-0C-00-00-00-00-00-48-0E-00", false}, {"00-0C-00-00-00-00-00-48-0F-00", false},
                    {"00-0C-00-00-00-00-00-48-F4-00", false}}},
        // Load is byte 6 bit 5, hold byte 7 bit 6, up byte 7 bit 7.
        CheckTable{CheckId::CounterNoMode,
                   {{"00-0C-00-00-00-00-20-48-00-00", true},  {"00-0C-00-00-00-00-20-C8-00-00", true},
                    {"FF-FF-FF-FF-FF-FF-FF-FF-FF-FF", true},  {"00-0C-00-00-00-00-20-08-00-00", false},
                    {"00-0C-00-00-00-00-00-48-00-00", false}, {"00-0C-00-00-00-00-00-08-00-00", false},
                    {"00-0C-00-00-00-00-00-88-00-00", false}, {"00-0C-00-00-00-00-DF-37-00-00", false}}},
        // Unused: byte 2 bit 3, byte 6 bits 2, 3, 6, 7, byte 7 bit 5, byte 8 bit 7; and a
        // trigger's high bit (byte 4 bits 4 to 7) without its low bit (bits 0 to 3).
        CheckTable{CheckId::DroppedBits,
                   {{"00-0C-08-00-00-00-00-48-00-00", true},  {"00-0C-00-00-00-00-04-48-00-00", true},
                    {"00-0C-00-00-00-00-08-48-00-00", true},  {"00-0C-00-00-00-00-40-48-00-00", true},
                    {"00-0C-00-00-00-00-80-48-00-00", true},  {"00-0C-00-00-00-00-00-68-00-00", true},
                    {"00-0C-00-00-00-00-00-48-80-00", true},  {"00-0C-00-00-10-00-00-48-00-00", true},
                    {"00-0C-00-00-8F-00-00-48-00-00", false}, {"00-0C-00-00-E7-00-00-48-00-00", true},
                    {"FF-FF-FF-FF-FF-FF-FF-FF-FF-FF", true},  {"00-0C-00-00-00-00-00-48-00-00", false},
                    {"00-0C-00-00-11-00-00-48-00-00", false}, {"00-0C-00-00-FF-00-00-48-00-00", false},
                    {"00-0C-00-00-0F-00-00-48-00-00", false}, {"FF-FF-F7-FF-FF-FF-33-DF-7F-FF", false}}},
        // RSource 3 is byte 1 bits 5 and 6 set; the constant is a jump address for 1, 3, 8, 9,
        // 13, 14, 15 (type 6 loads it into the counter, which is no address).
        CheckTable{CheckId::ConstantTwoUses,
                   {{"00-6C-00-00-00-00-00-48-01-02", true},  {"00-6C-00-00-00-00-00-48-03-02", true},
                    {"00-6C-00-00-00-00-00-48-08-02", true},  {"00-6C-00-00-00-00-00-48-09-02", true},
                    {"00-6C-00-00-00-00-00-48-0D-02", true},  {"00-6C-00-00-00-00-00-48-0E-02", true},
                    {"00-6C-00-00-00-00-00-48-0F-02", true},  {"00-6C-00-00-00-00-00-48-00-02", false},
                    {"00-6C-00-00-00-00-00-48-06-02", false}, {"00-6C-00-00-00-00-00-48-0C-02", false},
                    {"00-4C-00-00-00-00-00-48-01-02", false}, {"00-2C-00-00-00-00-00-48-01-02", false}}}),
    [](const ::testing::TestParamInfo<CheckTable>& info) {
        std::string name(CheckName(info.param.check));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Types and constants of a program's words, one pair per entry.
Microprogram JumpProgram(std::initializer_list<std::pair<int, int>> jumps)
{
    Microprogram program;
    for (const auto& [type, constant] : jumps) program.push_back({SharedString(), Jump(type, constant)});
    return program;
}

struct ReachCase {
    const char* what;
    Microprogram program;
    std::vector<int> unreachable;
};

TEST(ProgramChecksTest, UnreachableFollowsEveryKindOfJump)
{
    const ReachCase cases[] = {
        {"every kind of jump",
         JumpProgram({
             {1, 3},    // 0 jump over 1 and 2
             {0, 0},    // 1 only 1 leads on to 2
             {0, 0},    // 2
             {3, 12},   // 3 call; the return lands on 4
             {8, 7},    // 4 conditional jump to 7, or on to 5
             {5, 0},    // 5 push and continue
             {12, 0},   // 6 loop through the stack, or on
             {13, 9},   // 7 repeat 9, or on to 8
             {6, 0},    // 8 load the counter from the constant (no address) and continue
             {9, 14},   // 9 conditional call of 14, or on to 10
             {11, 0},   // 10 through the stack or on, popping
             {7, 0},    // 11 continue popping
             {10, 0},   // 12 conditional return, or on
             {4, 0},    // 13 return
             {4, 0},    // 14 return
             {0, 0},    // 15 after returns only
             {1, 15},   // 16 a jump into the unreached part
         }),
         {1, 2, 15, 16}},
        {"a call leads on to the entry after it even if it never returns",
         JumpProgram({{3, 2}, {4, 0}, {1, 2}, {0, 0}}),
         {3}},
        {"a jump to itself", JumpProgram({{1, 0}, {0, 0}}), {1}},
        {"an unreached jump to the opcode's address stops nothing", JumpProgram({{1, 2}, {2, 0}, {4, 0}, {0, 0}}), {1, 3}},
        {"to the opcode's address", JumpProgram({{0, 0}, {2, 0}, {0, 0}, {4, 0}}), {}},
        {"a conditional jump to the counter", JumpProgram({{14, 0}, {0, 0}}), {}},
        {"a conditional call through the counter", JumpProgram({{15, 0}, {4, 0}, {0, 0}}), {}},
        {"a jump past the end", JumpProgram({{1, 9}, {0, 0}}), {1}},
        // Modifications replace address bits: by КОП bits 0 and 1, by СА bits 2 to 5, by the prefix bit 7.
        {"modified by the opcode", JumpProgram({{0x11, 4}, {0, 0}, {0, 0}, {0, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}}),
         {1, 2, 3, 8}},
        {"modified by the counter", JumpProgram({{0x21, 1}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}}), {2, 3, 4}},
        {"the empty program", JumpProgram({}), {}},
    };
    for (const ReachCase& c : cases) {
        EXPECT_EQ(EntriesWith(CheckProgram(c.program), CheckId::Unreachable), c.unreachable) << c.what;
    }
}

TEST(ProgramChecksTest, FindingsComeByEntryWithSeverityAndDisabledChecksStaySilent)
{
    // Entry 0 jumps past the end with the constant as operand too; entry 1 is unreachable and
    // continues off the end with dropped bits and no counter mode.
    const Microprogram program{Entry("00-6C-00-00-00-00-00-48-01-09"), Entry("00-0C-08-00-00-00-20-48-00-00")};
    std::vector<std::pair<int, CheckId>> found;
    for (const Finding& f : CheckProgram(program)) found.emplace_back(f.entry, f.check);
    const std::vector<std::pair<int, CheckId>> expected{
        {0, CheckId::JumpPastEnd},   {0, CheckId::ConstantTwoUses}, {1, CheckId::FallsOffEnd},
        {1, CheckId::CounterNoMode}, {1, CheckId::DroppedBits},     {1, CheckId::Unreachable}};
    EXPECT_EQ(found, expected);

    CheckSet some = AllChecks();
    some.reset(static_cast<std::size_t>(CheckId::Unreachable)).reset(static_cast<std::size_t>(CheckId::JumpPastEnd));
    const auto fewer = CheckProgram(program, some);
    EXPECT_EQ(fewer.size(), 4U);
    EXPECT_TRUE(EntriesWith(fewer, CheckId::Unreachable).empty());
    EXPECT_TRUE(EntriesWith(fewer, CheckId::JumpPastEnd).empty());
}

TEST(ProgramChecksTest, NamesAndSeveritiesAreStable)
{
    const std::pair<const char*, Severity> expected[kCheckCount] = {
        {"jump-past-end", Severity::Error},  {"falls-off-end", Severity::Warning},     {"counter-no-mode", Severity::Warning},
        {"dropped-bits", Severity::Warning}, {"constant-two-uses", Severity::Warning}, {"unreachable", Severity::Warning},
    };
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const auto check = static_cast<CheckId>(i);
        EXPECT_EQ(CheckName(check), expected[i].first);
        EXPECT_EQ(CheckSeverity(check), expected[i].second);
        EXPECT_EQ(CheckByName(expected[i].first), check);
    }
    EXPECT_EQ(CheckByName("Unreachable"), std::nullopt);
    EXPECT_EQ(CheckByName(""), std::nullopt);
    EXPECT_GT(Severity::Error, Severity::Warning);
    EXPECT_EQ(SeverityName(Severity::Error), "error");
    EXPECT_EQ(SeverityName(Severity::Warning), "warning");
}

TEST(ProgramChecksTest, MessagesNameTheEntryAndTheField)
{
    const Microprogram program{
        Entry("00-6C-00-00-00-00-00-48-08-28"),  // 0: JumpType 8 to 40, the constant an operand too
        Entry("00-0C-08-00-50-00-00-48-00-00"),  // 1: byte 2 bit 3; Trig1 and Trig3 high bits alone
        Entry("00-0C-00-00-00-00-20-48-00-00"),  // 2: last, continues; load and hold
    };
    std::vector<std::string> messages;
    for (const Finding& f : CheckProgram(program)) messages.push_back(FindingMessage(f).text());
    const std::vector<std::string> expected{
        "entry 0: JumpType 8 jumps to the address in Constant, 40, past the last entry (2)",
        "entry 0: Constant 40 is both the ALU operand (RSource 3) and the address of JumpType 8",
        "entry 1: the next panel edit clears byte 2 bit 3 (unused), byte 4 bit 4 (Trig1 high bit without its low bit), "
        "byte 4 bit 6 (Trig3 high bit without its low bit)",
        "entry 2, the last: JumpType 0 continues to address 3, where there is no entry",
        "entry 2: CounterLoad and CounterHold are both set, which gives the counter no mode; the panel shows none "
        "and keeps them until a mode is chosen",
    };
    EXPECT_EQ(messages, expected);

    const Microprogram conditional{Entry("00-0C-00-00-00-00-00-48-01-01"), Entry("00-0C-00-00-00-00-00-48-0B-00")};
    const auto findings = CheckProgram(conditional);
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_EQ(FindingMessage(findings[0]).text(),
              "entry 1, the last: JumpType 11 continues on one branch to address 2, where there is no entry");
    const Microprogram unreached{Entry("00-0C-00-00-00-00-00-48-01-00"), Entry("00-0C-00-00-00-00-00-48-01-00")};
    EXPECT_EQ(FindingMessage(CheckProgram(unreached).at(0)).text(), "entry 1: no path from entry 0 reaches it");
}

// The status line names the worst finding of an entry and counts the rest.
TEST(ProgramChecksTest, SummaryNamesTheWorstFindingAndCountsTheRest)
{
    EXPECT_EQ(FindingsSummary({}).text(), "");
    const Microprogram program = JumpProgram({{1, 9}, {0, 0}});
    const std::vector<Finding> findings = CheckProgram(program);
    std::vector<Finding> first;
    for (const Finding& finding : findings) {
        if (finding.entry == 0) first.push_back(finding);
    }
    ASSERT_FALSE(first.empty());
    const std::string summary = FindingsSummary(first).text();
    EXPECT_EQ(summary.rfind("error: jump-past-end: ", 0), 0U) << summary;
    if (first.size() > 1) {
        EXPECT_NE(summary.find(" (" + std::to_string(first.size() - 1) + " more, F7 lists them)"), std::string::npos) << summary;
    }
}

}  // namespace
}  // namespace korvel
