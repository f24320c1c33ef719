#include "model/full_view_columns.h"

#include <array>

#include "model/field_texts.h"

namespace korvel {
namespace {

using std::string_view_literals::operator""sv;

constexpr std::array<std::string_view, kFullViewColumnCount> kColumnNames{
    "Address"sv,     "RegAddrB"sv,     "RegAddrA"sv,      "AddrAFromWord"sv, "AddrBFromWord"sv, "RegWriteLow"sv,
    "RegWriteHigh"sv, "SEnable"sv,     "RSource"sv,       "SignExtend"sv,    "AluFunc"sv,       "Shifter"sv,
    "CarryInSel"sv,  "ShiftIn"sv,      "InitCond"sv,      "CarryFlagSel"sv,  "NvzSource"sv,     "Trig4"sv,
    "Trig3"sv,       "Trig2"sv,        "Trig1"sv,         "Constant"sv,      "JumpType"sv,      "ModOpcode"sv,
    "ModCounter"sv,  "ModPrefix"sv,    "RamOp"sv,         "RamStart"sv,      "RamEnd"sv,        "Trig2FromAddr"sv,
    "CounterCounts"sv, "CounterUp"sv,  "OpcodeWrite"sv,   "CounterLoad"sv,   "RamDataWrite"sv,  "RamAddrWrite"sv,
    "FlagN"sv,       "FlagZ"sv,        "FlagV"sv,         "FlagC"sv,         "CondInvert"sv,    "JumpCond"sv,
};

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

std::string Text(std::string_view text) { return std::string(text); }
std::string YesNo(bool value) { return Text(texts::YesNoText(value)); }

}  // namespace

std::string FullViewCellText(const CommandWord& word, int address, int column)
{
    const CommandFields f = DecodeCommand(word);
    switch (column) {
    case 0: return std::to_string(address);
    case 1: return Text(texts::kRegisterAddress[f.RegAddrB]);
    case 2: return Text(texts::kRegisterAddress[f.RegAddrA]);
    case 3: return YesNo(f.AddrAFromWord);
    case 4: return YesNo(f.AddrBFromWord);
    case 5: return YesNo(f.RegWriteLow);
    case 6: return YesNo(f.RegWriteHigh);
    case 7: return YesNo(f.SEnable);
    case 8: return Text(texts::kRSource[f.RSource]);
    case 9: return YesNo(f.SignExtend);
    case 10: return Text(texts::kAluFunc[f.AluFunc]);
    case 11: return Text(texts::kShifter[f.Shifter]);
    case 12: return Text(texts::kCarryInSel[f.CarryInSel]);
    case 13: return Text(texts::kShiftInRight[f.ShiftIn]);
    case 14: return YesNo(f.InitCond);
    case 15: return Text(texts::kCarryFlagSel[f.CarryFlagSel]);
    case 16: return Text(texts::kNvzSource[f.NvzSource]);
    case 17: return Text(texts::TriggerStateText(f.Trig4));
    case 18: return Text(texts::TriggerStateText(f.Trig3));
    case 19: return Text(texts::TriggerStateText(f.Trig2));
    case 20: return Text(texts::TriggerStateText(f.Trig1));
    case 21: return std::to_string(f.Constant);
    case 22: return Text(texts::kJumpType[f.JumpType]);
    case 23: return YesNo(f.ModOpcode);
    case 24: return YesNo(f.ModCounter);
    case 25: return YesNo(f.ModPrefix);
    case 26: return Text(texts::kRamOp[f.RamOp]);
    case 27: return YesNo(f.RamStart);
    case 28: return YesNo(f.RamEnd);
    case 29: return YesNo(f.Trig2FromAddr);
    case 30: return YesNo(!f.CounterHold);
    case 31: return Text(texts::DirectionText(f.CounterUp));
    case 32: return YesNo(f.OpcodeWrite);
    case 33: return YesNo(f.CounterLoad);
    case 34: return YesNo(f.RamDataWrite);
    case 35: return YesNo(f.RamAddrWrite);
    case 36: return YesNo(f.FlagN);
    case 37: return YesNo(f.FlagZ);
    case 38: return YesNo(f.FlagV);
    case 39: return YesNo(f.FlagC);
    case 40: return YesNo(f.CondInvert);
    case 41: return Text(texts::kJumpCond[f.JumpCond]);
    default: return {};
    }
}

std::string_view FullViewColumnName(int column)
{
    if (column < 0 || column >= kFullViewColumnCount) return {};
    return kColumnNames[static_cast<std::size_t>(column)];
}

std::string_view FullViewColumnTitle(int column)
{
    if (column < 0 || column >= kFullViewColumnCount) return {};
    return kColumnTitles[static_cast<std::size_t>(column)];
}

}  // namespace korvel
