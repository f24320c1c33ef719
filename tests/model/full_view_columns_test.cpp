/*
 * Checks the row text of the full view. Row decodes a word once and asks FullViewCellText for each
 * column in kFullViewColumns order. Cell then indexes that row by the column's enum value, so the
 * tests rely on the list running in enum order from zero. The tests cover the empty command word's
 * whole row, the four columns whose stored bit is inverted, and a hand-built word whose counter
 * bits match no mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/full_view_columns.h"

namespace korvel {
namespace {

std::vector<std::string> Row(const CommandWord& word, int address)
{
    const CommandFields fields = DecodeCommand(word);
    std::vector<std::string> row;
    for (const Column column : kFullViewColumns) row.push_back(FullViewCellText(fields, address, column));
    return row;
}

// Valid only while position in kFullViewColumns equals the column's numeric value.
const std::string& Cell(const std::vector<std::string>& row, Column column) { return row[static_cast<std::size_t>(column)]; }

TEST(FullViewColumnsTest, EmptyCommandWordRow)
{
    // Holds 42 cells, one per column in list order. The vector comparison also fails if the column
    // count changes.
    const std::vector<std::string> expected{
        "0",  "0",  "0",  "No", "No", "No", "No", "No", "0",  "No", "0",
        "Ничего", "0", "0", "No", "С8", "Из младшего байта", "Grayed", "Grayed", "Grayed", "Grayed", "0",
        "Продолжить", "No", "No", "No", "Чтение слова (чет.)", "No", "No", "No", "No", "Dec",
        "No", "No", "No", "No", "No", "No", "No", "No", "No", "C (перенос)"};
    // The address is passed straight through, so entry 0 shows "0" in the first cell.
    EXPECT_EQ(Row(kEmptyCommandWord, 0), expected);
}

TEST(FullViewColumnsTest, AllZeroWordDiffersFromEmptyWordInTheInvertedBits)
{
    const auto empty = Row(kEmptyCommandWord, 1);
    const auto zero = Row(CommandWord{}, 1);
    for (const Column column : kFullViewColumns) {
        // These four columns show "Yes" when their bit is clear. They read "No" for the empty
        // word, whose matching bits are set, and "Yes" for an all-zero word. Every other column
        // must read the same for both words.
        const bool inverted = column == Column::RegWriteLow || column == Column::RegWriteHigh || column == Column::RamEnd ||
                              column == Column::CounterCounts;
        if (inverted) {
            EXPECT_EQ(Cell(zero, column), "Yes") << FullViewColumnName(column);
            EXPECT_EQ(Cell(empty, column), "No") << FullViewColumnName(column);
        } else {
            EXPECT_EQ(Cell(zero, column), Cell(empty, column)) << FullViewColumnName(column);
        }
    }
}

TEST(FullViewColumnsTest, RawCounterBitsAndRSourceLabel)
{
    CommandWord word{};
    word[1] = 0x40;  // RSource 2
    word[4] = 0x18;  // trigger 4 low bit set, trigger 1 high bit alone
    word[6] = 0x20;  // load
    word[7] = 0xC0;  // hold and up: no counter mode, shown bit by bit
    // Stored through SetConstant and shown in decimal, so 200 reads "200" rather than "C8h".
    SetConstant(word, 200);
    const auto row = Row(word, 13);
    EXPECT_EQ(Cell(row, Column::Address), "13");
    EXPECT_EQ(Cell(row, Column::RSource), "ОЗУ");
    EXPECT_EQ(Cell(row, Column::Trig4), "Unchecked");
    EXPECT_EQ(Cell(row, Column::Trig1), "Grayed");
    EXPECT_EQ(Cell(row, Column::Constant), "200");
    // CounterCounts is one of the inverted columns, so "No" means its bit is set in this word.
    EXPECT_EQ(Cell(row, Column::CounterCounts), "No");
    EXPECT_EQ(Cell(row, Column::CounterUp), "Inc");
    EXPECT_EQ(Cell(row, Column::CounterLoad), "Yes");
}

}  // namespace
}  // namespace korvel
