#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/microprogram.h"
#include "program/phrases.h"

namespace korvel {

// Combinations of a program that the panel cannot show or that make no sense when the model
// processor runs it. Each check has a stable name, used on the command line and in the guide.
enum class CheckId : std::uint8_t {
    JumpPastEnd,
    FallsOffEnd,
    CounterNoMode,
    DroppedBits,
    ConstantTwoUses,
    Unreachable,
};
inline constexpr std::size_t kCheckCount = 6;

// Ordered: a worse finding compares greater.
enum class Severity : std::uint8_t { Warning = 1, Error = 2 };

[[nodiscard]] std::string_view CheckName(CheckId check);  // "jump-past-end" ...
[[nodiscard]] std::optional<CheckId> CheckByName(std::string_view name);
[[nodiscard]] Severity CheckSeverity(CheckId check);
[[nodiscard]] std::string_view SeverityName(Severity severity);  // "error", "warning"

// The checks to run, indexed by CheckId.
using CheckSet = std::bitset<kCheckCount>;
[[nodiscard]] CheckSet AllChecks();

// One fault of one entry. It keeps what its message needs, so that the message is written
// only when someone reads it: a large program of random words has tens of thousands.
struct Finding {
    int entry = 0;
    CheckId check = CheckId::JumpPastEnd;
    std::uint8_t jumpType = 0;
    std::uint8_t constant = 0;
    // jump-past-end, falls-off-end: the size of the program, whose end the message names.
    int programSize = 0;
    // dropped-bits: the bits of each byte that the next panel edit changes.
    CommandWord changedBits{};

    [[nodiscard]] Severity severity() const { return CheckSeverity(check); }
    friend bool operator==(const Finding&, const Finding&) = default;
};

// UTF-8; names the entry and the field.
[[nodiscard]] Phrase FindingMessage(const Finding& finding);
// One line for the findings of an entry: the first error, else the first warning, as
// "error: ID: MESSAGE", and how many more there are; empty for none.
[[nodiscard]] Phrase FindingsSummary(std::span<const Finding> findings);
// The end of that line, which says how many more there are; empty for one finding or none.
[[nodiscard]] Phrase MoreFindingsNote(std::span<const Finding> findings);

// The findings of the chosen checks, by entry, and within an entry in the order of CheckId.
[[nodiscard]] std::vector<Finding> CheckProgram(const Microprogram& program, CheckSet checks = AllChecks());

}  // namespace korvel
