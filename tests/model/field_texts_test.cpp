#include <gtest/gtest.h>

#include "model/field_texts.h"

namespace korvel::texts {
namespace {

TEST(FieldTextsTest, ListsHaveOneTextPerFieldValue)
{
    EXPECT_EQ(kRegisterAddress.size(), 16U);
    EXPECT_EQ(kAluFunc.size(), 8U);
    EXPECT_EQ(kShifter.size(), 4U);
    EXPECT_EQ(kCarryInSel.size(), 4U);
    EXPECT_EQ(kShiftInRight.size(), 8U);
    EXPECT_EQ(kShiftInLeft.size(), 8U);
    EXPECT_EQ(kCarryFlagSel.size(), 8U);
    EXPECT_EQ(kNvzSource.size(), 2U);
    EXPECT_EQ(kRamOp.size(), 4U);
    EXPECT_EQ(kJumpType.size(), 16U);
    EXPECT_EQ(kJumpCond.size(), 8U);
    EXPECT_EQ(kRSource.size(), 4U);
}

TEST(FieldTextsTest, RepeatedEntriesAndBlanksStandAsTheyAre)
{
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
    EXPECT_EQ(RegisterNumberText(0, false), "10h");
    EXPECT_EQ(RegisterNumberText(0, true), "00h");
    EXPECT_EQ(RegisterNumberText(15, true), "1Fh");
    EXPECT_EQ(ConstantHexText(255), "FFh");
    EXPECT_EQ(ConstantHexText(5), "05h");
    EXPECT_EQ(ConstantHexText(0x2A), "2Ah");
    EXPECT_EQ(ConstantDecimalText(255), "255");
    EXPECT_EQ(ConstantDecimalText(5), "05");
    EXPECT_EQ(ConstantDecimalText(0), "00");
}

TEST(FieldTextsTest, ButtonLabelsAndSmallTables)
{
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
