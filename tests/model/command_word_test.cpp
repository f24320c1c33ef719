/*
 * Checks the packing of a ten-byte microcommand word into CommandFields and back. DecodeCommand
 * spreads the bits into named fields, and EncodeCommand masks each field to its width and packs it
 * again. DroppedBits reports the bits that a round trip loses. The tests also cover the counter
 * mode made of the load, hold and up bits, the three-state triggers, the hex text form, the choice
 * of register or word as an address source, and RegisterNumber.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/command_word.h"

namespace korvel {
namespace {

// Sets the first bytes from the list in order and leaves the rest zero.
CommandWord Word(std::initializer_list<int> bytes)
{
    CommandWord word{};
    std::size_t i = 0;
    for (const int b : bytes) word[i++] = static_cast<std::uint8_t>(b);
    return word;
}

TEST(CommandWordTest, EmptyWordMeansNoWriteNoRamCounterHoldsTriggersAlone)
{
    // Bytes 1 and 7 of the empty word are 0C and 48, yet they decode to default fields apart from
    // the held counter, and encoding gives the same bytes back.
    const CommandFields f = DecodeCommand(kEmptyCommandWord);
    CommandFields expected;  // every field zero or false ...
    expected.CounterHold = true;  // ... except the counter holding and the triggers left alone
    EXPECT_EQ(f, expected);
    EXPECT_FALSE(f.RegWriteLow);
    EXPECT_FALSE(f.RegWriteHigh);
    EXPECT_FALSE(f.RamEnd);
    EXPECT_EQ(f.Trig1, TriggerState::Grayed);
    EXPECT_EQ(GetCounterMode(f), CounterMode::Hold);
    EXPECT_EQ(EncodeCommand(f), kEmptyCommandWord);
    EXPECT_EQ(FormatCommandHex(kEmptyCommandWord), "00-0C-00-00-00-00-00-48-00-00");
}

TEST(CommandWordTest, AllOnesDecodesEveryFieldAtItsTopAndLosesOnlyUnusedBits)
{
    CommandWord ones;
    ones.fill(0xFF);
    const CommandFields f = DecodeCommand(ones);
    EXPECT_EQ(f.RegAddrA, 15);
    EXPECT_EQ(f.RegAddrB, 15);
    EXPECT_TRUE(f.AddrAFromWord && f.AddrBFromWord && f.SEnable && f.SignExtend && f.InitCond);
    // These three stay false with every bit set, so a set bit turns each of them off.
    EXPECT_FALSE(f.RegWriteLow || f.RegWriteHigh || f.RamEnd);
    // Each count is the top of its width: 15 for four bits, 7 for three, 3 for two.
    EXPECT_EQ(f.RSource, 3);
    EXPECT_EQ(f.AluFunc, 7);
    EXPECT_EQ(f.Shifter, 3);
    EXPECT_EQ(f.CarryInSel, 3);
    EXPECT_EQ(f.ShiftIn, 7);
    EXPECT_EQ(f.CarryFlagSel, 7);
    EXPECT_EQ(f.NvzSource, 1);
    for (const TriggerState t : {f.Trig1, f.Trig2, f.Trig3, f.Trig4}) EXPECT_EQ(t, TriggerState::Checked);
    EXPECT_TRUE(f.FlagC && f.FlagV && f.FlagZ && f.FlagN && f.CondInvert);
    EXPECT_EQ(f.JumpCond, 7);
    EXPECT_TRUE(f.RamAddrWrite && f.RamDataWrite && f.OpcodeWrite && f.CounterLoad);
    EXPECT_EQ(f.RamOp, 3);
    EXPECT_TRUE(f.RamStart && f.Trig2FromAddr && f.CounterHold && f.CounterUp);
    EXPECT_EQ(GetCounterMode(f), CounterMode::NoMode);
    EXPECT_EQ(f.JumpType, 15);
    EXPECT_TRUE(f.ModOpcode && f.ModCounter && f.ModPrefix);
    EXPECT_EQ(f.Constant, 255);
    // The re-encoded bytes show the unused bits: 08 in byte 2, CC in byte 6, 20 in byte 7 and 80
    // in byte 8.
    EXPECT_EQ(EncodeCommand(f), Word({0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF, 0x33, 0xDF, 0x7F, 0xFF}));
}

TEST(CommandWordTest, TriggerCodesDecodeByTableAndLowBitZeroForgetsHighBit)
{
    struct Case {
        std::uint8_t byte4;
        TriggerState trig1, trig2;
        std::uint8_t reencoded;
    };
    // In byte 4, trigger n uses bit n-1 as its low bit and bit n+3 as its high bit. 01 gives Trig1
    // Unchecked and 11 gives Checked, while a high bit without its low bit, as in 10 or F0, reads
    // Grayed and is cleared on re-encoding.
    const Case cases[] = {
        {0x00, TriggerState::Grayed, TriggerState::Grayed, 0x00},
        {0x10, TriggerState::Grayed, TriggerState::Grayed, 0x00},
        {0x01, TriggerState::Unchecked, TriggerState::Grayed, 0x01},
        {0x11, TriggerState::Checked, TriggerState::Grayed, 0x11},
        {0x22, TriggerState::Grayed, TriggerState::Checked, 0x22},
        {0x02, TriggerState::Grayed, TriggerState::Unchecked, 0x02},
        {0xF0, TriggerState::Grayed, TriggerState::Grayed, 0x00},
    };
    for (const Case& c : cases) {
        CommandWord word{};
        word[4] = c.byte4;
        const CommandFields f = DecodeCommand(word);
        EXPECT_EQ(f.Trig1, c.trig1) << int(c.byte4);
        EXPECT_EQ(f.Trig2, c.trig2) << int(c.byte4);
        EXPECT_EQ(EncodeCommand(f)[4], c.reencoded) << int(c.byte4);
    }
}

TEST(CommandWordTest, CounterModeFollowsTheThreeBits)
{
    struct Case {
        bool load, hold, up;
        CounterMode mode;
    };
    // Hold wins while load is clear, load together with hold is NoMode, and with both clear the up
    // bit picks Increment or Decrement.
    const Case cases[] = {
        {false, true, false, CounterMode::Hold},      {false, true, true, CounterMode::Hold},
        {false, false, false, CounterMode::Decrement}, {false, false, true, CounterMode::Increment},
        {true, false, false, CounterMode::Load},       {true, false, true, CounterMode::Load},
        {true, true, false, CounterMode::NoMode},      {true, true, true, CounterMode::NoMode},
    };
    for (const Case& c : cases) {
        CommandFields f;
        f.CounterLoad = c.load;
        f.CounterHold = c.hold;
        f.CounterUp = c.up;
        EXPECT_EQ(GetCounterMode(f), c.mode) << c.load << c.hold << c.up;
    }
}

TEST(CommandWordTest, SettingCounterModeWritesDirectionOnlyWhileCounting)
{
    struct Case {
        CounterMode mode;
        bool load, hold, up;
    };
    const Case cases[] = {
        {CounterMode::Hold, false, true, false},
        {CounterMode::Decrement, false, false, false},
        {CounterMode::Increment, false, false, true},
        {CounterMode::Load, true, false, false},
    };
    for (const Case& c : cases) {
        // Starting from NoMode with up set shows that Hold and Load clear the up bit, while
        // Increment sets it and Decrement clears it.
        CommandFields f = DecodeCommand(Word({0, 0, 0, 0, 0, 0, 0x20, 0xC0, 0, 0}));  // NoMode, up
        SetCounterMode(f, c.mode);
        EXPECT_EQ(f.CounterLoad, c.load);
        EXPECT_EQ(f.CounterHold, c.hold);
        EXPECT_EQ(f.CounterUp, c.up);
        EXPECT_EQ(GetCounterMode(f), c.mode);
    }
}

TEST(CommandWordTest, RoundTripsKeepEveryUsedBit)
{
    // A fixed seed keeps the 2000 random words the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        CommandWord word;
        for (auto& b : word) b = static_cast<std::uint8_t>(random());
        const CommandFields fields = DecodeCommand(word);
        const CommandWord reencoded = EncodeCommand(fields);

        CommandWord expected = word;  // unused bits cleared, high trigger bits dropped where the low bit is 0
        expected[2] &= 0xF7;
        expected[6] &= 0x33;
        expected[7] &= 0xDF;
        expected[8] &= 0x7F;
        // Byte 4 keeps each high trigger bit only where its low bit is set: for 0xB5 the low
        // nibble 5 gives the mask 0x5F, leaving 0x15.
        expected[4] &= static_cast<std::uint8_t>((word[4] & 0x0F) << 4 | 0x0F);
        EXPECT_EQ(reencoded, expected) << FormatCommandHex(word);
        EXPECT_EQ(DecodeCommand(reencoded), fields) << FormatCommandHex(word);
        CommandWord changed;
        for (std::size_t b = 0; b < word.size(); ++b) changed[b] = static_cast<std::uint8_t>(word[b] ^ reencoded[b]);
        // DroppedBits must name exactly the bits that differ after the round trip.
        EXPECT_EQ(DroppedBits(word), changed) << FormatCommandHex(word);
        // The sequencer's fields alone read as the whole decode reads them.
        CommandFields sequencer = CommandFields{};
        sequencer.JumpCond = fields.JumpCond;
        sequencer.CondInvert = fields.CondInvert;
        sequencer.JumpType = fields.JumpType;
        sequencer.ModOpcode = fields.ModOpcode;
        sequencer.ModCounter = fields.ModCounter;
        sequencer.ModPrefix = fields.ModPrefix;
        sequencer.Constant = fields.Constant;
        // DecodeSequencerFields fills only these seven fields and leaves the rest at their
        // defaults.
        EXPECT_EQ(DecodeSequencerFields(word), sequencer) << FormatCommandHex(word);
    }
}

TEST(CommandWordTest, EncodeMasksOutOfRangeValuesToTheFieldWidth)
{
    CommandFields f = DecodeCommand(kEmptyCommandWord);
    f.RegAddrA = 0x1F;
    f.AluFunc = 9;
    f.RSource = 4;
    // Fields are masked, not clamped. 0x1F keeps 0xF, which lands in the high nibble of byte 0 as
    // 0xF0; AluFunc 9 keeps 1, and RSource 4 keeps 0, so byte 1 stays 0x0C.
    const CommandWord w = EncodeCommand(f);
    EXPECT_EQ(w[0], 0xF0);
    EXPECT_EQ(w[2], 0x01);
    EXPECT_EQ(w[1], 0x0C);
}

TEST(CommandWordTest, ParseReadsEachGroupOnItsOwn)
{
    struct Case {
        std::string_view text;
        CommandWord word;
    };
    const Case cases[] = {
        {"00-0C-00-00-00-00-00-48-00-00", kEmptyCommandWord},
        {"ZZ-0C-00-00-00-00-00-48-00-00", kEmptyCommandWord},
        {"ab-CD-00-00-00-00-00-00-00-00", Word({0xAB, 0xCD})},
        {"G1-1 -12xFFy34-00-00-00-00-00", Word({0, 0, 0x12, 0xFF, 0x34})},  // separators are not looked at
        {"12-3", Word({0x12, 0x03})},
        {"12-", Word({0x12})},
        {"", Word({})},
        {"FF-FF-FF-FF-FF-FF-FF-FF-FF-FF-FF", Word({255, 255, 255, 255, 255, 255, 255, 255, 255, 255})},
    };
    // Groups are read at every third character, whatever stands between them. A group that is not
    // two hex digits, such as ZZ, G1 or 1 followed by a blank, gives 0, while a lone last digit as
    // in 12-3 gives 3. Bytes past the text stay 0, and an eleventh group is ignored.
    for (const Case& c : cases) EXPECT_EQ(ParseCommandHex(c.text), c.word) << c.text;
}

TEST(CommandWordTest, HexTextRoundTrips)
{
    const CommandWord w = Word({0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71, 0x82, 0x93});
    EXPECT_EQ(FormatCommandHex(w), "0A-1B-2C-3D-4E-5F-60-71-82-93");
    EXPECT_EQ(ParseCommandHex(FormatCommandHex(w)), w);
}

TEST(CommandWordTest, RegisterAsAddressSourcePointsOnlyItsOwnChannelAt8)
{
    struct Case {
        AddressChannel channel;
        bool startFromWord, fromWord;
        std::uint8_t addrA, addrB;
    };
    const Case cases[] = {
        {AddressChannel::A, true, false, 8, 5},
        {AddressChannel::A, false, false, 8, 5},  // choosing the register again still resets the address
        {AddressChannel::B, true, false, 3, 8},
        {AddressChannel::B, false, false, 3, 8},
        {AddressChannel::A, false, true, 3, 5},   // the word's own address stays
        {AddressChannel::B, false, true, 3, 5},
        {AddressChannel::B, true, true, 3, 5},
    };
    for (const Case& c : cases) {
        const bool isA = c.channel == AddressChannel::A;
        CommandFields f;
        f.RegAddrA = 3;
        f.RegAddrB = 5;
        f.AddrAFromWord = f.AddrBFromWord = c.startFromWord;
        // Choosing the register sets that channel's address to 8 and clears its from-word flag;
        // choosing the word only sets the flag and keeps both addresses. The other channel is left
        // as it was in every case.
        ChooseAddressSource(f, c.channel, c.fromWord);
        EXPECT_EQ(f.RegAddrA, c.addrA) << isA << c.startFromWord << c.fromWord;
        EXPECT_EQ(f.RegAddrB, c.addrB) << isA << c.startFromWord << c.fromWord;
        EXPECT_EQ(f.AddrAFromWord, isA ? c.fromWord : c.startFromWord);
        EXPECT_EQ(f.AddrBFromWord, isA ? c.startFromWord : c.fromWord);
    }

    CommandFields f = DecodeCommand(kEmptyCommandWord);
    ChooseAddressSource(f, AddressChannel::A, false);
    // Address 8 for channel A is the high nibble of byte 0, giving 0x80; bit 3 of 8 differs from
    // InitCond false, so RegisterNumber gives 0x08, and with true it gives 0x18.
    EXPECT_EQ(EncodeCommand(f)[0], 0x80);
    EXPECT_EQ(RegisterNumber(f.RegAddrA, false), 0x08);
    EXPECT_EQ(RegisterNumber(f.RegAddrA, true), 0x18);
}

TEST(CommandWordTest, RegisterNumberSetsBit4WhenAddressBit3EqualsInitCond)
{
    // RegisterNumber keeps the four address bits and adds 0x10 when address bit 3 equals the
    // condition: 7 with false has bit 3 clear, so it gives 0x17, while 8 with false gives 0x08.
    EXPECT_EQ(RegisterNumber(0, false), 0x10);
    EXPECT_EQ(RegisterNumber(7, false), 0x17);
    EXPECT_EQ(RegisterNumber(8, false), 0x08);
    EXPECT_EQ(RegisterNumber(15, false), 0x0F);
    EXPECT_EQ(RegisterNumber(0, true), 0x00);
    EXPECT_EQ(RegisterNumber(8, true), 0x18);
    EXPECT_EQ(RegisterNumber(15, true), 0x1F);
}

}  // namespace
}  // namespace korvel
