/*
 * Runs the program checks entry by entry and turns their findings into messages. CheckProgram
 * calls CheckEntry for every entry, which decodes the word once and appends a Finding for each
 * enabled check that fires. Each Finding stores only the jump type, constant, program size or
 * changed bits. The unreachable check follows, fed by one call to ReachedEntries. FindingMessage,
 * FindingsSummary and MoreFindingsNote build Phrases from those stored values only when a message
 * is read.
 */
#include "program/program_checks.h"

#include "program/program_flow.h"

#include <algorithm>
#include <array>

namespace korvel {
namespace {

using std::string_view_literals::operator""sv;

struct CheckInfo {
    std::string_view name;
    Severity severity;
};

// Rows follow the order of CheckId, because CheckName, CheckSeverity and CheckByName index or
// search the table by position. A new check needs its row at the enum's place and kCheckCount
// raised.
constexpr std::array<CheckInfo, kCheckCount> kChecks{{
    {"jump-past-end"sv, Severity::Error},
    {"falls-off-end"sv, Severity::Warning},
    {"counter-no-mode"sv, Severity::Warning},
    {"dropped-bits"sv, Severity::Warning},
    {"constant-two-uses"sv, Severity::Warning},
    {"unreachable"sv, Severity::Warning},
}};

// The RSource value that the constant-two-uses message names as "RSource 3".
constexpr std::uint8_t kRSourceConstant = 3;
// The byte whose changed bits ChangedBitsText describes as trigger bits rather than unused ones.
constexpr std::size_t kByteOfTriggers = 4;

// Whether some branch of the jump type goes on to the next entry, and whether that is one of two.
bool Continues(std::uint8_t jumpType)
{
    // True when any branch of the rule that RuleOfJumpType gives targets the next entry.
    return std::ranges::any_of(RuleOfJumpType(jumpType).all(), [](const SequencerBranch& b) { return b.target == BranchTarget::Next; });
}
// Chooses the "on one branch" wording of the falls-off-end message: the jump type continues, and
// its rule has two branches.
bool ContinuesOnOneBranch(std::uint8_t jumpType) { return Continues(jumpType) && RuleOfJumpType(jumpType).count == 2; }

bool Enabled(const CheckSet& checks, CheckId check) { return checks.test(static_cast<std::size_t>(check)); }

// A new finding at the end of the list, made in place.
Finding& Add(std::vector<Finding>& findings, int entry, CheckId check, const CommandFields& f)
{
    // The reference lasts only until the next addition, so callers set their extra fields at once,
    // as CheckEntry does with programSize and changedBits.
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

    // A jump through Constant to an address at or past the size fires: in a 10-entry program,
    // Constant 12 fires, and the message names 9 as the last entry.
    if (Enabled(checks, CheckId::JumpPastEnd) && throughConstant && f.Constant >= size) {
        Add(findings, entry, CheckId::JumpPastEnd, f).programSize = size;
    }
    // Only the last entry can continue past the end, and any continuing branch counts, even one of
    // two.
    if (Enabled(checks, CheckId::FallsOffEnd) && entry == size - 1 && Continues(f.JumpType)) {
        Add(findings, entry, CheckId::FallsOffEnd, f).programSize = size;
    }
    if (Enabled(checks, CheckId::CounterNoMode) && GetCounterMode(f) == CounterMode::NoMode) {
        Add(findings, entry, CheckId::CounterNoMode, f);
    }
    if (Enabled(checks, CheckId::DroppedBits)) {
        // A nonzero result holds the bits that the next panel edit would change, and they are kept
        // for the message.
        const CommandWord changed = DroppedBits(word);
        if (changed != CommandWord{}) Add(findings, entry, CheckId::DroppedBits, f).changedBits = changed;
    }
    // Fires when Constant serves both as the jump address and, through RSource, as the ALU
    // operand.
    if (Enabled(checks, CheckId::ConstantTwoUses) && throughConstant && f.RSource == kRSourceConstant) {
        Add(findings, entry, CheckId::ConstantTwoUses, f);
    }
}

Phrase Entry(int entry) { return {"entry %1", {std::to_string(entry)}}; }
Phrase JumpType(const Finding& f) { return {"JumpType %1", {std::to_string(f.jumpType)}}; }

Phrase ChangedBitsText(const CommandWord& changed)
{
    Phrase text;
    // Walks every set bit, byte by byte and low bit first.
    for (std::size_t byte = 0; byte < changed.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            if (((unsigned{changed[byte]} >> bit) & 1U) == 0) continue;
            // In the trigger byte only a high bit without its low bit is lost; every other
            // bit that changes is unused.
            Phrase lost = byte == kByteOfTriggers ? Phrase("byte %1 bit %2 (Trig%3 high bit without its low bit)",
                                                           {std::to_string(byte), std::to_string(bit), std::to_string(bit - 3)})
                                                  : Phrase("byte %1 bit %2 (unused)", {std::to_string(byte), std::to_string(bit)});
            // The first part stands alone and later ones are chained with ", ", so three bits are
            // said as "a, b, c"; bit 5 of the trigger byte is said as Trig2.
            text = text.empty() ? std::move(lost) : text.then(", ", std::move(lost));
        }
    }
    return text;
}

}  // namespace

// Indexed by the enum value, which must be below kCheckCount.
std::string_view CheckName(CheckId check) { return kChecks[static_cast<std::size_t>(check)].name; }
Severity CheckSeverity(CheckId check) { return kChecks[static_cast<std::size_t>(check)].severity; }

std::optional<CheckId> CheckByName(std::string_view name)
{
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        // An exact, case-sensitive match; an unknown name gives no check.
        if (kChecks[i].name == name) return static_cast<CheckId>(i);
    }
    return std::nullopt;
}

// Any severity other than Error is named a warning.
std::string_view SeverityName(Severity severity) { return severity == Severity::Error ? "error"sv : "warning"sv; }

CheckSet AllChecks() { return CheckSet().set(); }

Phrase FindingMessage(const Finding& f)
{
    Phrase entry = Entry(f.entry);
    switch (f.check) {
    case CheckId::JumpPastEnd:
        // The last entry is programSize - 1, stored at check time so the message needs no program.
        return {"%1: %2 jumps to the address in Constant, %3, past the last entry (%4)",
                {entry, JumpType(f), std::to_string(f.constant), std::to_string(f.programSize - 1)}};
    case CheckId::FallsOffEnd:
        // The branch count is looked up again from the stored jump type, not kept in the finding.
        return {ContinuesOnOneBranch(f.jumpType) ? "%1, the last: %2 continues on one branch to address %3, where there is no entry"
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
    // Reached only for a check value outside the enum, and the message is then just the entry.
    return entry;
}

std::vector<Finding> CheckProgram(const Microprogram& program, CheckSet checks)
{
    std::vector<Finding> findings;
    // Room for a finding per entry up front, so that a program with findings throughout grows
    // the list once or twice rather than at every doubling.
    findings.reserve(program.size());
    // The reachability walk covers the whole program, so it runs once and only when its check is
    // enabled.
    const bool unreachableToo = Enabled(checks, CheckId::Unreachable);
    std::optional<std::vector<bool>> reached;
    if (unreachableToo) reached = ReachedEntries(program);
    for (std::size_t i = 0; i < program.size(); ++i) {
        CheckEntry(program, i, checks, findings);
        // Added after the entry's other findings, keeping CheckId order, in which Unreachable
        // comes last.
        if (reached && !(*reached)[i]) {
            Add(findings, static_cast<int>(i), CheckId::Unreachable, DecodeCommand(program[i].word));
        }
    }
    return findings;
}

Phrase FindingsSummary(std::span<const Finding> findings)
{
    if (findings.empty()) return {};
    // max_element keeps the first of equal greatest elements, so the first error wins, else the
    // first warning.
    const auto worst = std::max_element(findings.begin(), findings.end(),
                                        [](const Finding& a, const Finding& b) { return a.severity() < b.severity(); });
    const Phrase text("%1: %2: %3", {Phrase::Pattern(SeverityName(worst->severity())), std::string(CheckName(worst->check)),
                                     FindingMessage(*worst)});
    // Joined with no separator, because the note carries its own leading blank.
    return findings.size() < 2 ? text : text.then("", MoreFindingsNote(findings));
}

Phrase MoreFindingsNote(std::span<const Finding> findings)
{
    if (findings.size() < 2) return {};
    // Counts the findings besides the one shown: three findings give " (2 more, F7 lists them)".
    return {" (%1 more, F7 lists them)", {std::to_string(findings.size() - 1)}};
}

}  // namespace korvel
