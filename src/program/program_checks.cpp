#include "program/program_checks.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace korvel {
namespace {

using std::string_view_literals::operator""sv;

struct CheckInfo {
    std::string_view name;
    Severity severity;
};

constexpr std::array<CheckInfo, kCheckCount> kChecks{{
    {"jump-past-end"sv, Severity::Error},
    {"falls-off-end"sv, Severity::Warning},
    {"counter-no-mode"sv, Severity::Warning},
    {"dropped-bits"sv, Severity::Warning},
    {"constant-two-uses"sv, Severity::Warning},
    {"unreachable"sv, Severity::Warning},
}};

constexpr std::uint8_t kRSourceConstant = 3;
constexpr std::size_t kByteOfTriggers = 4;

// Jump types by what they do with the next address, indexed by type.
constexpr std::uint16_t Types(std::initializer_list<int> types)
{
    std::uint16_t mask = 0;
    for (const int type : types) mask = static_cast<std::uint16_t>(mask | 1U << type);
    return mask;
}
constexpr std::uint16_t kContinuing = Types({0, 5, 6, 7, 8, 9, 10, 11, 12, 13});
constexpr std::uint16_t kConditional = Types({8, 9, 10, 11, 12, 13});
// Calls: the return lands on the entry after the call.
constexpr std::uint16_t kCalls = Types({3, 9, 15});
// The opcode's start address or the counter/register: the words do not tell where these go.
constexpr std::uint16_t kUntold = Types({2, 14, 15});

constexpr bool has(std::uint16_t types, std::uint8_t type) { return ((unsigned{types} >> type) & 1U) != 0; }

bool Enabled(const CheckSet& checks, CheckId check) { return checks.test(static_cast<std::size_t>(check)); }

// The address bits that a modification replaces: by КОП bits 0 and 1, by СА bits 2 to 5,
// by the prefix bit 7.
std::uint8_t ModifiedAddressBits(const CommandFields& f)
{
    return static_cast<std::uint8_t>((f.ModOpcode ? 0x03U : 0U) | (f.ModCounter ? 0x3CU : 0U) | (f.ModPrefix ? 0x80U : 0U));
}

// Marks the entries that some path from entry 0 reaches. A return or a loop through the
// stack goes back to an address pushed before, and that is always the address after a call
// or after a push (type 5), which the pushing entry leads on to itself: so the stack reaches
// nothing new. nullopt when a reached entry jumps where the words cannot tell.
std::optional<std::vector<bool>> ReachedEntries(const Microprogram& program)
{
    const std::size_t size = program.size();
    std::vector<bool> reached(size, false);
    std::vector<std::size_t> pending;
    const auto reach = [&](std::size_t address) {
        if (address < size && !reached[address]) {
            reached[address] = true;
            pending.push_back(address);
        }
    };
    reach(0);
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        const CommandFields f = DecodeCommand(program[at].word);
        if (has(kUntold, f.JumpType)) return std::nullopt;
        if (has(kContinuing, f.JumpType) || has(kCalls, f.JumpType)) reach(at + 1);
        if (JumpsToConstant(f.JumpType)) {
            // A modified address may be any constant with the modified bits changed.
            const unsigned modified = ModifiedAddressBits(f);
            const unsigned fixed = f.Constant & ~modified;
            for (unsigned bits = modified;; bits = (bits - 1) & modified) {
                reach(fixed | bits);
                if (bits == 0) break;
            }
        }
    }
    return reached;
}

// A new finding at the end of the list, made in place.
Finding& Add(std::vector<Finding>& findings, int entry, CheckId check, const CommandFields& f)
{
    Finding& finding = findings.emplace_back();
    finding.entry = entry;
    finding.check = check;
    finding.jumpType = f.JumpType;
    finding.constant = f.Constant;
    return finding;
}

void CheckEntry(const Microprogram& program, std::size_t index, const CheckSet& checks, std::vector<Finding>& findings)
{
    const CommandWord& word = program[index].word;
    const CommandFields f = DecodeCommand(word);
    const int size = static_cast<int>(program.size());
    const int entry = static_cast<int>(index);
    const bool throughConstant = JumpsToConstant(f.JumpType);

    if (Enabled(checks, CheckId::JumpPastEnd) && throughConstant && f.Constant >= size) {
        Add(findings, entry, CheckId::JumpPastEnd, f).programSize = size;
    }
    if (Enabled(checks, CheckId::FallsOffEnd) && entry == size - 1 && has(kContinuing, f.JumpType)) {
        Add(findings, entry, CheckId::FallsOffEnd, f).programSize = size;
    }
    if (Enabled(checks, CheckId::CounterNoMode) && GetCounterMode(f) == CounterMode::NoMode) {
        Add(findings, entry, CheckId::CounterNoMode, f);
    }
    if (Enabled(checks, CheckId::DroppedBits)) {
        const CommandWord changed = DroppedBits(word);
        if (changed != CommandWord{}) Add(findings, entry, CheckId::DroppedBits, f).changedBits = changed;
    }
    if (Enabled(checks, CheckId::ConstantTwoUses) && throughConstant && f.RSource == kRSourceConstant) {
        Add(findings, entry, CheckId::ConstantTwoUses, f);
    }
}

Phrase Entry(int entry) { return {"entry %1", {std::to_string(entry)}}; }
Phrase JumpType(const Finding& f) { return {"JumpType %1", {std::to_string(f.jumpType)}}; }

Phrase ChangedBitsText(const CommandWord& changed)
{
    Phrase text;
    for (std::size_t byte = 0; byte < changed.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            if (((unsigned{changed[byte]} >> bit) & 1U) == 0) continue;
            // In the trigger byte only a high bit without its low bit is lost; every other
            // bit that changes is unused.
            Phrase lost = byte == kByteOfTriggers ? Phrase("byte %1 bit %2 (Trig%3 high bit without its low bit)",
                                                           {std::to_string(byte), std::to_string(bit), std::to_string(bit - 3)})
                                                  : Phrase("byte %1 bit %2 (unused)", {std::to_string(byte), std::to_string(bit)});
            text = text.empty() ? std::move(lost) : text.then(", ", std::move(lost));
        }
    }
    return text;
}

}  // namespace

std::string_view CheckName(CheckId check) { return kChecks[static_cast<std::size_t>(check)].name; }
Severity CheckSeverity(CheckId check) { return kChecks[static_cast<std::size_t>(check)].severity; }

std::optional<CheckId> CheckByName(std::string_view name)
{
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        if (kChecks[i].name == name) return static_cast<CheckId>(i);
    }
    return std::nullopt;
}

std::string_view SeverityName(Severity severity) { return severity == Severity::Error ? "error"sv : "warning"sv; }

CheckSet AllChecks() { return CheckSet().set(); }

Phrase FindingMessage(const Finding& f)
{
    Phrase entry = Entry(f.entry);
    switch (f.check) {
    case CheckId::JumpPastEnd:
        return {"%1: %2 jumps to the address in Constant, %3, past the last entry (%4)",
                {entry, JumpType(f), std::to_string(f.constant), std::to_string(f.programSize - 1)}};
    case CheckId::FallsOffEnd:
        return {has(kConditional, f.jumpType) ? "%1, the last: %2 continues on one branch to address %3, where there is no entry"
                                              : "%1, the last: %2 continues to address %3, where there is no entry",
                {entry, JumpType(f), std::to_string(f.programSize)}};
    case CheckId::CounterNoMode:
        return {"%1: CounterLoad and CounterHold are both set, which gives the counter no mode; the panel shows none "
                "and keeps them until a mode is chosen",
                {entry}};
    case CheckId::DroppedBits: return {"%1: the next panel edit clears %2", {entry, ChangedBitsText(f.changedBits)}};
    case CheckId::ConstantTwoUses:
        return {"%1: Constant %2 is both the ALU operand (RSource 3) and the address of %3",
                {entry, std::to_string(f.constant), JumpType(f)}};
    case CheckId::Unreachable: return {"%1: no path from entry 0 reaches it", {entry}};
    }
    return entry;
}

std::vector<Finding> CheckProgram(const Microprogram& program, CheckSet checks)
{
    std::vector<Finding> findings;
    // Room for a finding per entry up front, so that a program with findings throughout grows
    // the list once or twice rather than at every doubling.
    findings.reserve(program.size());
    const bool unreachableToo = Enabled(checks, CheckId::Unreachable);
    std::optional<std::vector<bool>> reached;
    if (unreachableToo) reached = ReachedEntries(program);
    for (std::size_t i = 0; i < program.size(); ++i) {
        CheckEntry(program, i, checks, findings);
        if (reached && !(*reached)[i]) {
            Add(findings, static_cast<int>(i), CheckId::Unreachable, DecodeCommand(program[i].word));
        }
    }
    return findings;
}

Phrase FindingsSummary(std::span<const Finding> findings)
{
    if (findings.empty()) return {};
    const auto worst = std::max_element(findings.begin(), findings.end(),
                                        [](const Finding& a, const Finding& b) { return a.severity() < b.severity(); });
    const Phrase text("%1: %2: %3", {Phrase::Pattern(SeverityName(worst->severity())), std::string(CheckName(worst->check)),
                                     FindingMessage(*worst)});
    return findings.size() < 2 ? text : text.then("", MoreFindingsNote(findings));
}

Phrase MoreFindingsNote(std::span<const Finding> findings)
{
    if (findings.size() < 2) return {};
    return {" (%1 more, F7 lists them)", {std::to_string(findings.size() - 1)}};
}

}  // namespace korvel
