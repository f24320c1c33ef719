#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/command_word.h"

namespace korvel {

// The decoded form of one command as a row of texts: the address, then one column per field,
// read straight from the bits (the raw counter bits, not the counter mode). Each column is
// named as the field it shows.
enum class Column : std::uint8_t {
    Address,
    RegAddrB,
    RegAddrA,
    AddrAFromWord,
    AddrBFromWord,
    RegWriteLow,
    RegWriteHigh,
    SEnable,
    RSource,
    SignExtend,
    AluFunc,
    Shifter,
    CarryInSel,
    ShiftIn,
    InitCond,
    CarryFlagSel,
    NvzSource,
    Trig4,
    Trig3,
    Trig2,
    Trig1,
    Constant,
    JumpType,
    ModOpcode,
    ModCounter,
    ModPrefix,
    RamOp,
    RamStart,
    RamEnd,
    Trig2FromAddr,
    CounterCounts,
    CounterUp,
    OpcodeWrite,
    CounterLoad,
    RamDataWrite,
    RamAddrWrite,
    FlagN,
    FlagZ,
    FlagV,
    FlagC,
    CondInvert,
    JumpCond,
    Count
};
inline constexpr int kFullViewColumnCount = static_cast<int>(Column::Count);
static_assert(kFullViewColumnCount == 42, "the address and the 41 fields");

// Every column in order, and the fields' columns alone: all but the address.
inline constexpr std::array<Column, kFullViewColumnCount> kFullViewColumns = [] {
    std::array<Column, kFullViewColumnCount> columns{};
    for (int i = 0; i < kFullViewColumnCount; ++i) columns[static_cast<std::size_t>(i)] = static_cast<Column>(i);
    return columns;
}();
inline constexpr std::span<const Column> kFieldColumns = std::span<const Column>(kFullViewColumns).subspan(1);

// The text of a column for a decoded word at that address.
[[nodiscard]] std::string FullViewCellText(const CommandFields& fields, int address, Column column);

// A short name of what a column shows: the heading of the full view and of the tables.
[[nodiscard]] std::string_view FullViewColumnName(Column column);
// What the column's field is and which bits of the word hold it, for the heading's tool tip.
[[nodiscard]] std::string_view FullViewColumnTitle(Column column);

}  // namespace korvel
