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

}  // namespace korvel
