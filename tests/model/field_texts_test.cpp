/*
 * Checks the text tables and number formatters the panel shows for command fields. The first test
 * decodes a command word with every bit set, so each field comes out at its highest value, and
 * requires each table to have exactly that many entries plus one. The other tests pin exact
 * strings: odd spacing, repeats and mixed scripts, trigger state names, two-digit hex and decimal
 * numbers, and counter mode labels.
 */
#include <gtest/gtest.h>

#include "model/command_word.h"
#include "model/field_texts.h"

namespace korvel::texts {
namespace {

// Each list has one text for every value its field can hold, no more: a word of all ones holds
// every field's highest value.
TEST(FieldTextsTest, ListsHaveOneTextPerValueTheFieldCanHold)
{
    CommandWord ones;
    // Setting every byte to 0xFF sets every bit of every field, so the word DecodeCommand returns
    // holds each field's maximum.
    ones.fill(0xFF);
    const CommandFields highest = DecodeCommand(ones);
    const struct {
        const char* field;
        std::size_t texts;
        unsigned highest;
    } lists[] = {
        {"RegAddrA", kRegisterAddress.size(), highest.RegAddrA}, {"RegAddrB", kRegisterAddress.size(), highest.RegAddrB},
        {"AluFunc", kAluFunc.size(), highest.AluFunc},           {"Shifter", kShifter.size(), highest.Shifter},
        {"CarryInSel", kCarryInSel.size(), highest.CarryInSel}, {"ShiftIn right", kShiftInRight.size(), highest.ShiftIn},
        {"ShiftIn left", kShiftInLeft.size(), highest.ShiftIn},  {"CarryFlagSel", kCarryFlagSel.size(), highest.CarryFlagSel},
        {"NvzSource", kNvzSource.size(), highest.NvzSource},     {"RamOp", kRamOp.size(), highest.RamOp},
        {"JumpType", kJumpType.size(), highest.JumpType},        {"JumpCond", kJumpCond.size(), highest.JumpCond},
        {"RSource", kRSource.size(), highest.RSource},
    };
    // For example, a field of three bits decodes to 7 here and so needs 8 texts. ShiftIn is
    // checked against both the right and left lists, which must therefore be the same length.
    for (const auto& list : lists) EXPECT_EQ(list.texts, list.highest + 1U) << list.field;
}

TEST(FieldTextsTest, RepeatedEntriesAndBlanksStandAsTheyAre)
{
    // These compare byte for byte, so editing a table entry, even its spacing, fails here. The two
    // left-shift entries differ only in a doubled blank.
    EXPECT_EQ(kShiftInRight[4], "0");
    EXPECT_EQ(kShiftInLeft[4], "0");
    EXPECT_EQ(kShiftInLeft[1], "Инв. N из  Рг-пр.");
    EXPECT_EQ(kShiftInLeft[5], "Инв. N из Рг-пр.");
    EXPECT_EQ(kCarryFlagSel[4], kCarryFlagSel[5]);
    EXPECT_EQ(kCarryFlagSel[6], "1");
    EXPECT_EQ(kCarryFlagSel[7], "1");
    EXPECT_EQ(kCarryFlagSel[0], "\u0421" "8");  // a Cyrillic С
    EXPECT_EQ(kJumpType[1], "Безусл. по адресу из РгМ" "K");  // ends in a Latin K
    EXPECT_EQ(kJumpCond[0], "C (перенос)");
    // The whole text is compared, so both its double space and its length are part of the table.
    EXPECT_EQ(kJumpType[12],
              "Повторить цикл: если Сч/РгА<>0, то по адресу из стека  (без выталк.) и уменьш. Сч/РгА, <>-вытолк. из стека и продолжить");
}

TEST(FieldTextsTest, TriggerTextsByCodeAndByState)
{
    EXPECT_EQ(TriggerStateText(TriggerState::Unchecked), "Unchecked");
    EXPECT_EQ(TriggerStateText(TriggerState::Grayed), "Grayed");
    EXPECT_EQ(TriggerStateText(TriggerState::Checked), "Checked");
}

TEST(FieldTextsTest, NumberTexts)
{
    // The flag changes the leading digit: 0 gives "10h" without it and "00h" with it.
    EXPECT_EQ(RegisterNumberText(0, false), "10h");
    EXPECT_EQ(RegisterNumberText(0, true), "00h");
    EXPECT_EQ(RegisterNumberText(15, true), "1Fh");
    // Hex constants are padded to two uppercase digits with an "h" suffix.
    EXPECT_EQ(ConstantHexText(255), "FFh");
    EXPECT_EQ(ConstantHexText(5), "05h");
    EXPECT_EQ(ConstantHexText(0x2A), "2Ah");
    EXPECT_EQ(ConstantDecimalText(255), "255");
    // Decimal constants below 10 also get a leading zero, while 255 keeps its three digits.
    EXPECT_EQ(ConstantDecimalText(5), "05");
    EXPECT_EQ(ConstantDecimalText(0), "00");
}

TEST(FieldTextsTest, ButtonLabelsAndSmallTables)
{
    // The increment and decrement labels are Latin, while hold and load are Cyrillic words.
    EXPECT_EQ(CounterModeText(CounterMode::Decrement), "DEC");
    EXPECT_EQ(CounterModeText(CounterMode::Increment), "INC");
    EXPECT_EQ(CounterModeText(CounterMode::Hold), "Хранение");
    EXPECT_EQ(CounterModeText(CounterMode::Load), "Запись");
    EXPECT_EQ(kRSource[2], "ОЗУ");
    EXPECT_EQ(YesNoText(true), "Yes");
    EXPECT_EQ(DirectionText(false), "Dec");
}

}  // namespace
}  // namespace korvel::texts
