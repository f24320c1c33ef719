#include "model/command_word.h"

#include <array>
#include <bit>
#include <cstring>

#include "model/hex_digits.h"

namespace korvel {
namespace {

constexpr std::size_t kConstantByte = 9;

constexpr bool Bit(std::uint8_t byte, int bit) { return ((unsigned{byte} >> bit) & 1U) != 0; }

constexpr std::uint8_t Bits(std::uint8_t byte, int lowBit, int count)
{
    return static_cast<std::uint8_t>((unsigned{byte} >> lowBit) & ((1U << count) - 1U));
}

constexpr std::uint8_t Put(unsigned value, int lowBit, int count)
{
    return static_cast<std::uint8_t>((value & ((1U << count) - 1U)) << lowBit);
}

constexpr std::uint8_t Put(bool value, int bit) { return static_cast<std::uint8_t>(value ? 1U << bit : 0U); }

// Bit operators promote to int; the parts of one byte never exceed 8 bits.
constexpr std::uint8_t Byte(int bits) { return static_cast<std::uint8_t>(bits); }

// Indexed by high bit * 2 + low bit: a low bit of 0 means "leave alone" whatever the high bit.
constexpr TriggerState kTriggerByCode[4] = {TriggerState::Grayed, TriggerState::Unchecked, TriggerState::Grayed,
                                            TriggerState::Checked};

// Low bit in bit 0, high bit in bit 4; shifted left by the trigger's number minus one.
constexpr std::uint8_t TriggerCode(TriggerState state)
{
    switch (state) {
    case TriggerState::Unchecked: return 0x01;
    case TriggerState::Checked: return 0x11;
    case TriggerState::Grayed: break;
    }
    return 0x00;
}

TriggerState DecodeTrigger(std::uint8_t byte4, int index)
{
    const unsigned low = Bit(byte4, index) ? 1U : 0U;
    const unsigned high = Bit(byte4, index + 4) ? 1U : 0U;
    return kTriggerByCode[high * 2 + low];
}

}  // namespace

namespace {

// The fields that say where the sequencer goes next: the condition, the jump type, the address
// modifications and the constant.
void ReadSequencerFields(const CommandWord& w, CommandFields& f)
{
    f.JumpCond = Bits(w[5], 4, 3);
    f.CondInvert = Bit(w[5], 7);
    f.JumpType = Bits(w[8], 0, 4);
    f.ModOpcode = Bit(w[8], 4);
    f.ModCounter = Bit(w[8], 5);
    f.ModPrefix = Bit(w[8], 6);
    f.Constant = w[kConstantByte];
}

}  // namespace

CommandFields DecodeCommand(const CommandWord& w)
{
    CommandFields f;
    f.RegAddrB = Bits(w[0], 0, 4);
    f.RegAddrA = Bits(w[0], 4, 4);

    f.AddrAFromWord = Bit(w[1], 0);
    f.AddrBFromWord = Bit(w[1], 1);
    f.RegWriteLow = !Bit(w[1], 2);
    f.RegWriteHigh = !Bit(w[1], 3);
    f.SEnable = Bit(w[1], 4);
    f.RSource = Bits(w[1], 5, 2);
    f.SignExtend = Bit(w[1], 7);

    f.AluFunc = Bits(w[2], 0, 3);
    f.Shifter = Bits(w[2], 4, 2);
    f.CarryInSel = Bits(w[2], 6, 2);

    f.ShiftIn = Bits(w[3], 0, 3);
    f.InitCond = Bit(w[3], 3);
    f.CarryFlagSel = Bits(w[3], 4, 3);
    f.NvzSource = Bits(w[3], 7, 1);

    f.Trig1 = DecodeTrigger(w[4], 0);
    f.Trig2 = DecodeTrigger(w[4], 1);
    f.Trig3 = DecodeTrigger(w[4], 2);
    f.Trig4 = DecodeTrigger(w[4], 3);

    f.FlagC = Bit(w[5], 0);
    f.FlagV = Bit(w[5], 1);
    f.FlagZ = Bit(w[5], 2);
    f.FlagN = Bit(w[5], 3);

    f.RamAddrWrite = Bit(w[6], 0);
    f.RamDataWrite = Bit(w[6], 1);
    f.OpcodeWrite = Bit(w[6], 4);
    f.CounterLoad = Bit(w[6], 5);

    f.RamOp = Bits(w[7], 0, 2);
    f.RamStart = Bit(w[7], 2);
    f.RamEnd = !Bit(w[7], 3);
    f.Trig2FromAddr = Bit(w[7], 4);
    f.CounterHold = Bit(w[7], 6);
    f.CounterUp = Bit(w[7], 7);

    ReadSequencerFields(w, f);
    return f;
}

CommandFields DecodeSequencerFields(const CommandWord& word)
{
    CommandFields f;
    ReadSequencerFields(word, f);
    return f;
}

CommandWord EncodeCommand(const CommandFields& f)
{
    CommandWord w{};
    w[0] = Byte(Put(f.RegAddrB, 0, 4) | Put(f.RegAddrA, 4, 4));
    w[1] = Byte(Put(f.AddrAFromWord, 0) | Put(f.AddrBFromWord, 1) | Put(!f.RegWriteLow, 2) | Put(!f.RegWriteHigh, 3) |
           Put(f.SEnable, 4) | Put(f.RSource, 5, 2) | Put(f.SignExtend, 7));
    w[2] = Byte(Put(f.AluFunc, 0, 3) | Put(f.Shifter, 4, 2) | Put(f.CarryInSel, 6, 2));
    w[3] = Byte(Put(f.ShiftIn, 0, 3) | Put(f.InitCond, 3) | Put(f.CarryFlagSel, 4, 3) | Put(f.NvzSource, 7, 1));
    w[4] = Byte(TriggerCode(f.Trig1) | TriggerCode(f.Trig2) << 1 | TriggerCode(f.Trig3) << 2 | TriggerCode(f.Trig4) << 3);
    w[5] = Byte(Put(f.FlagC, 0) | Put(f.FlagV, 1) | Put(f.FlagZ, 2) | Put(f.FlagN, 3) | Put(f.JumpCond, 4, 3) |
           Put(f.CondInvert, 7));
    w[6] = Byte(Put(f.RamAddrWrite, 0) | Put(f.RamDataWrite, 1) | Put(f.OpcodeWrite, 4) | Put(f.CounterLoad, 5));
    w[7] = Byte(Put(f.RamOp, 0, 2) | Put(f.RamStart, 2) | Put(!f.RamEnd, 3) | Put(f.Trig2FromAddr, 4) |
           Put(f.CounterHold, 6) | Put(f.CounterUp, 7));
    w[8] = Byte(Put(f.JumpType, 0, 4) | Put(f.ModOpcode, 4) | Put(f.ModCounter, 5) | Put(f.ModPrefix, 6));
    w[kConstantByte] = f.Constant;
    return w;
}

namespace {

// What a decode and encode keep of each byte, learnt from them once. Every byte but the
// trigger byte keeps or clears each bit on its own; the trigger byte is looked up whole.
struct ByteRoundTrips {
    CommandWord kept{};      // bits that come back as they were
    CommandWord setAlways{};  // bits that come back set whatever they were
    std::array<std::uint8_t, 256> triggers{};
};

constexpr std::size_t kTriggerByte = 4;

// Out of line, so that what asks the tables does not carry the learning's frame.
[[gnu::noinline]] ByteRoundTrips LearnRoundTrips()
{
    ByteRoundTrips t;
    CommandWord ones;
    ones.fill(0xFF);
    const CommandWord fromOnes = EncodeCommand(DecodeCommand(ones));
    const CommandWord fromZeros = EncodeCommand(DecodeCommand(CommandWord{}));
    for (std::size_t i = 0; i < t.kept.size(); ++i) {
        t.kept[i] = static_cast<std::uint8_t>(fromOnes[i] & ~fromZeros[i]);
        t.setAlways[i] = static_cast<std::uint8_t>(fromOnes[i] & fromZeros[i]);
    }
    for (std::size_t value = 0; value < t.triggers.size(); ++value) {
        CommandWord word{};
        word[kTriggerByte] = static_cast<std::uint8_t>(value);
        t.triggers[value] = EncodeCommand(DecodeCommand(word))[kTriggerByte];
    }
    return t;
}

const ByteRoundTrips& RoundTrips()
{
    static const ByteRoundTrips trips = LearnRoundTrips();
    return trips;
}

// The word is taken as two integers, bytes 0 to 7 and 8 to 9: the operations are bitwise, so
// every byte comes back in its place whatever the machine's byte order; only where the trigger
// byte lies in the first integer depends on it.
static_assert(kTriggerByte < sizeof(std::uint64_t));
constexpr unsigned kTriggerShift = 8 * (std::endian::native == std::endian::little ? kTriggerByte : 7 - kTriggerByte);

// The bits that a decode and encode change in the bytes of the word from first on, as many as
// Bits holds, by the rule of every byte but the trigger byte.
template <class Bits>
Bits ChangedBits(const CommandWord& word, const ByteRoundTrips& trips, std::size_t first)
{
    Bits bits = 0;
    Bits kept = 0;
    Bits setAlways = 0;
    std::memcpy(&bits, word.data() + first, sizeof bits);
    std::memcpy(&kept, trips.kept.data() + first, sizeof kept);
    std::memcpy(&setAlways, trips.setAlways.data() + first, sizeof setAlways);
    return static_cast<Bits>(bits ^ ((bits & kept) | setAlways));
}

}  // namespace

CommandWord DroppedBits(const CommandWord& word)
{
    const ByteRoundTrips& trips = RoundTrips();
    std::uint64_t low = ChangedBits<std::uint64_t>(word, trips, 0);
    const auto high = ChangedBits<std::uint16_t>(word, trips, sizeof low);
    const std::uint8_t trigger = word[kTriggerByte];
    low = (low & ~(std::uint64_t{0xFF} << kTriggerShift)) |
          std::uint64_t{static_cast<std::uint8_t>(trigger ^ trips.triggers[trigger])} << kTriggerShift;
    CommandWord changed;
    std::memcpy(changed.data(), &low, sizeof low);
    std::memcpy(changed.data() + sizeof low, &high, sizeof high);
    return changed;
}

void SetConstant(CommandWord& word, std::uint8_t constant)
{
    word[kConstantByte] = constant;
}

void SetCounterMode(CommandFields& f, CounterMode mode)
{
    // The direction bit only counts while the counter counts; it is written as 0 otherwise.
    switch (mode) {
    case CounterMode::Hold: f.CounterLoad = false; f.CounterHold = true; f.CounterUp = false; break;
    case CounterMode::Decrement: f.CounterLoad = false; f.CounterHold = false; f.CounterUp = false; break;
    case CounterMode::Increment: f.CounterLoad = false; f.CounterHold = false; f.CounterUp = true; break;
    case CounterMode::Load: f.CounterLoad = true; f.CounterHold = false; f.CounterUp = false; break;
    case CounterMode::NoMode: break;
    }
}

void ChooseAddressSource(CommandFields& f, AddressChannel channel, bool fromWord)
{
    constexpr std::uint8_t kRegisterSourceAddress = 8;
    bool& source = channel == AddressChannel::A ? f.AddrAFromWord : f.AddrBFromWord;
    std::uint8_t& address = channel == AddressChannel::A ? f.RegAddrA : f.RegAddrB;
    source = fromWord;
    if (!fromWord) address = kRegisterSourceAddress;
}

std::uint8_t RegisterNumber(std::uint8_t address, bool initCond)
{
    const bool bit3 = Bit(address, 3);
    return static_cast<std::uint8_t>((address & 0x0F) | (bit3 == initCond ? 0x10 : 0x00));
}

std::string FormatCommandHex(const CommandWord& word)
{
    std::string text;
    text.reserve(29);
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (i != 0) text += '-';
        text += FormatHexByte(word[i]);
    }
    return text;
}

CommandWord ParseCommandHex(std::string_view text)
{
    CommandWord word{};
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::size_t start = 3 * i;
        if (start >= text.size()) break;
        const std::string_view group = text.substr(start, 2);
        unsigned value = 0;
        bool readable = true;
        for (const char c : group) {
            const int digit = HexDigitValue(c);
            if (digit < 0) {
                readable = false;
                break;
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        word[i] = readable ? static_cast<std::uint8_t>(value) : 0;
    }
    return word;
}

}  // namespace korvel
