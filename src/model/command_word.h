#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvel {

// One microinstruction: bytes 0 to 9 in the order they are stored in a program file.
using CommandWord = std::array<std::uint8_t, 10>;

inline constexpr std::size_t kCommandWordSize = 10;

// Given to new commands and shown when no command is current: no register-file write,
// no RAM operation, the counter holds, the triggers are left alone, the sequencer continues.
inline constexpr CommandWord kEmptyCommandWord{0x00, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00};

enum class TriggerState : std::uint8_t { Unchecked = 0, Grayed = 1, Checked = 2 };

// The decoded word. The inverted bits (register-file writes, RAM end) are held in their
// positive sense: true means the write or the end signal happens.
struct CommandFields {
    std::uint8_t RegAddrB = 0;
    std::uint8_t RegAddrA = 0;
    bool AddrAFromWord = false;
    bool AddrBFromWord = false;
    bool RegWriteLow = false;
    bool RegWriteHigh = false;
    bool SEnable = false;
    std::uint8_t RSource = 0;
    bool SignExtend = false;
    std::uint8_t AluFunc = 0;
    std::uint8_t Shifter = 0;
    std::uint8_t CarryInSel = 0;
    std::uint8_t ShiftIn = 0;
    bool InitCond = false;
    std::uint8_t CarryFlagSel = 0;
    std::uint8_t NvzSource = 0;
    TriggerState Trig1 = TriggerState::Grayed;
    TriggerState Trig2 = TriggerState::Grayed;
    TriggerState Trig3 = TriggerState::Grayed;
    TriggerState Trig4 = TriggerState::Grayed;
    bool FlagC = false;
    bool FlagV = false;
    bool FlagZ = false;
    bool FlagN = false;
    std::uint8_t JumpCond = 0;
    bool CondInvert = false;
    bool RamAddrWrite = false;
    bool RamDataWrite = false;
    bool OpcodeWrite = false;
    bool CounterLoad = false;
    std::uint8_t RamOp = 0;
    bool RamStart = false;
    bool RamEnd = false;
    bool Trig2FromAddr = false;
    bool CounterHold = false;
    bool CounterUp = false;
    std::uint8_t JumpType = 0;
    bool ModOpcode = false;
    bool ModCounter = false;
    bool ModPrefix = false;
    std::uint8_t Constant = 0;

    friend bool operator==(const CommandFields&, const CommandFields&) = default;
};

[[nodiscard]] CommandFields DecodeCommand(const CommandWord& word);
// Only the fields that say where the sequencer goes next (JumpCond, CondInvert, JumpType, the
// three modifications, Constant), the others as a default CommandFields: all that the flow of
// thousands of commands reads.
[[nodiscard]] CommandFields DecodeSequencerFields(const CommandWord& word);
// Values outside a field's range are masked to the field's width; unused bits are written as 0.
[[nodiscard]] CommandWord EncodeCommand(const CommandFields& fields);
// The bits a decode and encode change: the word XOR EncodeCommand(DecodeCommand(word)), found
// without either, for checking thousands of words.
[[nodiscard]] CommandWord DroppedBits(const CommandWord& word);

// The constant has byte 9 to itself: it is set without a decode and encode, which would clear
// the unused bits that the word holds.
void SetConstant(CommandWord& word, std::uint8_t constant);

// The counter CT5.2 as the one choice of four that the panel offers; NoMode is the
// load-and-hold combination, which is never written.
enum class CounterMode : std::uint8_t { Hold, Decrement, Increment, Load, NoMode };

// Defined here, as JumpsToConstant below, since the checks ask it of every entry.
[[nodiscard]] constexpr CounterMode GetCounterMode(const CommandFields& f)
{
    if (f.CounterLoad) return f.CounterHold ? CounterMode::NoMode : CounterMode::Load;
    if (f.CounterHold) return CounterMode::Hold;
    return f.CounterUp ? CounterMode::Increment : CounterMode::Decrement;
}
// Writes the load, hold and direction bits of one of Hold, Decrement, Increment, Load.
void SetCounterMode(CommandFields& fields, CounterMode mode);

// The two register-file address channels.
enum class AddressChannel : std::uint8_t { A, B };

// Sets where the channel's register-file address comes from: the word's own address field
// (fromWord) or the register РОН/СА. Choosing the register also sets the channel's address
// field to 8, as the panel's РОН buttons do; choosing the word leaves the field as it is.
void ChooseAddressSource(CommandFields& fields, AddressChannel channel, bool fromWord);

// Whether the jump type takes its target address from the constant (the types "from РгМК").
[[nodiscard]] constexpr bool JumpsToConstant(std::uint8_t jumpType)
{
    constexpr unsigned kThroughConstant = 1U << 1 | 1U << 3 | 1U << 8 | 1U << 9 | 1U << 13 | 1U << 14 | 1U << 15;
    return jumpType < 16 && ((kThroughConstant >> jumpType) & 1U) != 0;
}

// The five-bit register-file number: bit 4 is set exactly when bit 3 of the
// address equals the initial-conditions bit.
[[nodiscard]] std::uint8_t RegisterNumber(std::uint8_t address, bool initCond);

// Ten upper-case two-digit groups joined by "-", 29 characters.
[[nodiscard]] std::string FormatCommandHex(const CommandWord& word);
// Reads group i from positions 3i and 3i+1; an unreadable group gives 0 for that byte alone.
[[nodiscard]] CommandWord ParseCommandHex(std::string_view text);

}  // namespace korvel
