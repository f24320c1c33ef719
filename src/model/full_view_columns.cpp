/*
 * Turns a decoded command into the text of each column of the full view, and gives each column a
 * short name and a tool-tip title. The names and titles sit in two tables indexed by the Column
 * value, so their order must follow the enum, which is not the order of the bits in the word.
 * FullViewCellText picks one field of CommandFields per column and either looks its value up in
 * the shared text tables or prints it as a number or as Yes/No.
 */
#include "model/full_view_columns.h"

#include <array>

#include "model/field_texts.h"

namespace korvel {
namespace {

using std::string_view_literals::operator""sv;

// Indexed by the Column value cast to a size, so an entry out of place shifts every later heading.
constexpr std::array<std::string_view, kFullViewColumnCount> kColumnNames{
    "Address"sv,     "RegAddrB"sv,     "RegAddrA"sv,      "AddrAFromWord"sv, "AddrBFromWord"sv, "RegWriteLow"sv,
    "RegWriteHigh"sv, "SEnable"sv,     "RSource"sv,       "SignExtend"sv,    "AluFunc"sv,       "Shifter"sv,
    "CarryInSel"sv,  "ShiftIn"sv,      "InitCond"sv,      "CarryFlagSel"sv,  "NvzSource"sv,     "Trig4"sv,
    "Trig3"sv,       "Trig2"sv,        "Trig1"sv,         "Constant"sv,      "JumpType"sv,      "ModOpcode"sv,
    "ModCounter"sv,  "ModPrefix"sv,    "RamOp"sv,         "RamStart"sv,      "RamEnd"sv,        "Trig2FromAddr"sv,
    "CounterCounts"sv, "CounterUp"sv,  "OpcodeWrite"sv,   "CounterLoad"sv,   "RamDataWrite"sv,  "RamAddrWrite"sv,
    "FlagN"sv,       "FlagZ"sv,        "FlagV"sv,         "FlagC"sv,         "CondInvert"sv,    "JumpCond"sv,
};
// A table one short would end in an empty name, or title, without a word from the compiler.
static_assert(kColumnNames.back() == "JumpCond"sv);

// What each column's field is, and where its bits lie in the ten bytes of the word.
constexpr std::array<std::string_view, kFullViewColumnCount> kColumnTitles{
    "Address of the command in the program"sv,
    "Register address, channel B: byte 0, bits 0-3"sv,
    "Register address, channel A: byte 0, bits 4-7"sv,
    "Channel A address from the word, not from the register: byte 1, bit 0"sv,
    "Channel B address from the word, not from the register: byte 1, bit 1"sv,
    "Write the low half into the registers: byte 1, bit 2 (0 writes)"sv,
    "Write the high half into the registers: byte 1, bit 3 (0 writes)"sv,
    "Registers allowed onto ALU input S (channel A): byte 1, bit 4"sv,
    "Source of ALU input R (channel B): byte 1, bits 5-6"sv,
    "Sign extension of the low half into the high half: byte 1, bit 7"sv,
    "ALU function: byte 2, bits 0-2"sv,
    "Shifter at the ALU output: byte 2, bits 4-5"sv,
    "Carry-in multiplexer: byte 2, bits 6-7"sv,
    "Shift-in multiplexer: byte 3, bits 0-2"sv,
    "Initial conditions: byte 3, bit 3"sv,
    "Carry flag multiplexer: byte 3, bits 4-6"sv,
    "Source of the N, V, Z flags: byte 3, bit 7"sv,
    "Trigger 4: byte 4, bits 3 and 7"sv,
    "Trigger 3: byte 4, bits 2 and 6"sv,
    "Trigger 2: byte 4, bits 1 and 5"sv,
    "Trigger 1: byte 4, bits 0 and 4"sv,
    "Constant, or jump address: byte 9"sv,
    "Jump type: byte 8, bits 0-3"sv,
    "Address modified by the opcode: byte 8, bit 4"sv,
    "Address modified by the counter: byte 8, bit 5"sv,
    "Address modified by the prefix: byte 8, bit 6"sv,
    "RAM operation: byte 7, bits 0-1"sv,
    "Start of the RAM operation: byte 7, bit 2"sv,
    "End of the RAM operation: byte 7, bit 3 (0 ends)"sv,
    "Trigger 2 set from the RAM address: byte 7, bit 4"sv,
    "Counter counts (does not hold): byte 7, bit 6 (0 counts)"sv,
    "Counter direction: byte 7, bit 7"sv,
    "Write the opcode register from RAM: byte 6, bit 4"sv,
    "Load the counter from RAM: byte 6, bit 5"sv,
    "Write the RAM data register: byte 6, bit 1"sv,
    "Write the RAM address register: byte 6, bit 0"sv,
    "Write flag N: byte 5, bit 3"sv,
    "Write flag Z: byte 5, bit 2"sv,
    "Write flag V: byte 5, bit 1"sv,
    "Write flag C: byte 5, bit 0"sv,
    "Invert the jump condition: byte 5, bit 7"sv,
    "Jump condition: byte 5, bits 4-6"sv,
};
// Checks only that the last title is present, not which field each title describes.
static_assert(!kColumnTitles.back().empty());

// Copies a text view into the owned string that the cell function returns; YesNo does the same for
// a flag.
std::string Text(std::string_view text) { return std::string(text); }
std::string YesNo(bool value) { return Text(texts::YesNoText(value)); }

}  // namespace

// Each lookup indexes a table by the field's raw value, so every field must be below its table's
// size: 16 for RegAddrA, RegAddrB and JumpType, 8 for AluFunc, ShiftIn, CarryFlagSel and JumpCond,
// 4 for RSource, Shifter, CarryInSel and RamOp, and 2 for NvzSource.
std::string FullViewCellText(const CommandFields& f, int address, Column column)
{
    switch (column) {
    // The address is printed in decimal as given, since it is not part of the decoded word.
    case Column::Address: return std::to_string(address);
    case Column::RegAddrB: return Text(texts::kRegisterAddress[f.RegAddrB]);
    case Column::RegAddrA: return Text(texts::kRegisterAddress[f.RegAddrA]);
    case Column::AddrAFromWord: return YesNo(f.AddrAFromWord);
    case Column::AddrBFromWord: return YesNo(f.AddrBFromWord);
    case Column::RegWriteLow: return YesNo(f.RegWriteLow);
    case Column::RegWriteHigh: return YesNo(f.RegWriteHigh);
    case Column::SEnable: return YesNo(f.SEnable);
    case Column::RSource: return Text(texts::kRSource[f.RSource]);
    case Column::SignExtend: return YesNo(f.SignExtend);
    case Column::AluFunc: return Text(texts::kAluFunc[f.AluFunc]);
    case Column::Shifter: return Text(texts::kShifter[f.Shifter]);
    case Column::CarryInSel: return Text(texts::kCarryInSel[f.CarryInSel]);
    // The right-shift names are shown whatever Shifter holds.
    case Column::ShiftIn: return Text(texts::kShiftInRight[f.ShiftIn]);
    case Column::InitCond: return YesNo(f.InitCond);
    case Column::CarryFlagSel: return Text(texts::kCarryFlagSel[f.CarryFlagSel]);
    case Column::NvzSource: return Text(texts::kNvzSource[f.NvzSource]);
    case Column::Trig4: return Text(texts::TriggerStateText(f.Trig4));
    case Column::Trig3: return Text(texts::TriggerStateText(f.Trig3));
    case Column::Trig2: return Text(texts::TriggerStateText(f.Trig2));
    case Column::Trig1: return Text(texts::TriggerStateText(f.Trig1));
    // The byte is promoted to int, so it shows as a decimal number, 12 for 0Ch, and not as a
    // character.
    case Column::Constant: return std::to_string(f.Constant);
    case Column::JumpType: return Text(texts::kJumpType[f.JumpType]);
    case Column::ModOpcode: return YesNo(f.ModOpcode);
    case Column::ModCounter: return YesNo(f.ModCounter);
    case Column::ModPrefix: return YesNo(f.ModPrefix);
    case Column::RamOp: return Text(texts::kRamOp[f.RamOp]);
    case Column::RamStart: return YesNo(f.RamStart);
    case Column::RamEnd: return YesNo(f.RamEnd);
    case Column::Trig2FromAddr: return YesNo(f.Trig2FromAddr);
    // The column shows the counting sense, the negation of CounterHold, so a holding counter gives
    // "No".
    case Column::CounterCounts: return YesNo(!f.CounterHold);
    // Direction alone; whether the counter counts at all is shown by the CounterCounts column.
    case Column::CounterUp: return Text(texts::DirectionText(f.CounterUp));
    case Column::OpcodeWrite: return YesNo(f.OpcodeWrite);
    case Column::CounterLoad: return YesNo(f.CounterLoad);
    case Column::RamDataWrite: return YesNo(f.RamDataWrite);
    case Column::RamAddrWrite: return YesNo(f.RamAddrWrite);
    case Column::FlagN: return YesNo(f.FlagN);
    case Column::FlagZ: return YesNo(f.FlagZ);
    case Column::FlagV: return YesNo(f.FlagV);
    case Column::FlagC: return YesNo(f.FlagC);
    case Column::CondInvert: return YesNo(f.CondInvert);
    case Column::JumpCond: return Text(texts::kJumpCond[f.JumpCond]);
    // Count, and any value past it, give an empty cell.
    case Column::Count: break;
    }
    return {};
}

std::string_view FullViewColumnName(Column column)
{
    // Values at or past Count give an empty view instead of reading past the table.
    return column < Column::Count ? kColumnNames[static_cast<std::size_t>(column)] : std::string_view();
}

std::string_view FullViewColumnTitle(Column column)
{
    return column < Column::Count ? kColumnTitles[static_cast<std::size_t>(column)] : std::string_view();
}

}  // namespace korvel
