#include <gtest/gtest.h>

#include <vector>

#include "model/full_view_columns.h"

namespace korvel {
namespace {

std::vector<std::string> Row(const CommandWord& word, int address)
{
    std::vector<std::string> row;
    for (int column = 0; column < kFullViewColumnCount; ++column) row.push_back(FullViewCellText(word, address, column));
    return row;
}

TEST(FullViewColumnsTest, EmptyCommandWordRow)
{
    const std::vector<std::string> expected{
        "0",  "0",  "0",  "No", "No", "No", "No", "No", "0",  "No", "0",
        "Ничего", "0", "0", "No", "С8", "Из младшего байта", "Grayed", "Grayed", "Grayed", "Grayed", "0",
        "Продолжить", "No", "No", "No", "Чтение слова (чет.)", "No", "No", "No", "No", "Dec",
        "No", "No", "No", "No", "No", "No", "No", "No", "No", "C (перенос)"};
    EXPECT_EQ(Row(kEmptyCommandWord, 0), expected);
}

TEST(FullViewColumnsTest, AllZeroWordDiffersFromEmptyWordInTheInvertedBits)
{
    const auto empty = Row(kEmptyCommandWord, 1);
    const auto zero = Row(CommandWord{}, 1);
    for (int column = 0; column < kFullViewColumnCount; ++column) {
        const bool inverted = column == 5 || column == 6 || column == 28 || column == 30;
        if (inverted) {
            EXPECT_EQ(zero[column], "Yes") << column;
            EXPECT_EQ(empty[column], "No") << column;
        } else {
            EXPECT_EQ(zero[column], empty[column]) << column;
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
    word[9] = 200;
    const auto row = Row(word, 13);
    EXPECT_EQ(row[0], "13");
    EXPECT_EQ(row[8], "ОЗУ");
    EXPECT_EQ(row[17], "Unchecked");
    EXPECT_EQ(row[20], "Grayed");
    EXPECT_EQ(row[21], "200");
    EXPECT_EQ(row[30], "No");
    EXPECT_EQ(row[31], "Inc");
    EXPECT_EQ(row[33], "Yes");
}

}  // namespace
}  // namespace korvel
