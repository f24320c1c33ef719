#include <gtest/gtest.h>

#include <limits>

#include "program/dump_layout.h"

namespace korvel {
namespace {

// Each layout: its rows, the cell of one byte, the byte of one cell, the runs of one rectangle
// and the pieces of one run; and for every cell of the layout, byteAt undoes rowOf and columnOf.
TEST(DumpLayoutTest, PlacesBytesRowAfterRow)
{
    struct Case {
        int size, width, rows;
        int byte, row, column;
        int cellRow, cellColumn, cellByte;
        int top, left, bottom, right;
        std::vector<ByteRun> runs;
        int runFirst, runCount;
        std::vector<ByteRun> pieces;
    };
    const int kMax = std::numeric_limits<int>::max();
    const Case cases[] = {
        // Ten bytes four to a row: the last row has two bytes and two blank cells.
        {10, 4, 3, 6, 1, 2, 2, 3, 11, 0, 1, 2, 3, {{1, 3}, {5, 3}, {9, 1}}, 3, 6, {{3, 1}, {4, 4}, {8, 1}}},
        // A rectangle wholly on blank cells holds no bytes; a run is cut at the last byte.
        {10, 4, 3, 9, 2, 1, 0, 0, 0, 2, 2, 2, 3, {}, 7, 100, {{7, 1}, {8, 2}}},
        // Full rows; a run of no bytes is one byte.
        {8, 4, 2, 7, 1, 3, 1, 0, 4, 0, 0, 1, 0, {{0, 1}, {4, 1}}, 5, 0, {{5, 1}}},
        // One byte to a row, and a width below one counting as one.
        {3, 0, 3, 2, 2, 0, 1, 0, 1, 0, 0, 2, 0, {{0, 1}, {1, 1}, {2, 1}}, 0, 3, {{0, 1}, {1, 1}, {2, 1}}},
        // One row wider than the image: a far cell's number is capped, not wrapped.
        {5, 65535, 1, 4, 0, 4, 40000, 65534, kMax, 0, 2, 0, 65534, {{2, 3}}, 1, 2, {{1, 2}}},
        // No bytes: no rows, no runs, and no run starts anywhere.
        {0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, {}, 0, 1, {}},
    };
    for (const Case& c : cases) {
        const DumpLayout layout(c.size, c.width);
        SCOPED_TRACE(testing::Message() << c.size << " bytes, width " << c.width);
        EXPECT_EQ(layout.rows(), c.rows);
        EXPECT_EQ(layout.rowOf(c.byte), c.row);
        EXPECT_EQ(layout.columnOf(c.byte), c.column);
        EXPECT_EQ(layout.byteAt(c.cellRow, c.cellColumn), c.cellByte);
        EXPECT_EQ(layout.runs(c.top, c.left, c.bottom, c.right), c.runs);
        EXPECT_EQ(layout.rowPieces(c.runFirst, c.runCount), c.pieces);
        for (int byte = 0; byte < layout.size(); ++byte) {
            ASSERT_LT(layout.rowOf(byte), layout.rows());
            ASSERT_EQ(layout.byteAt(layout.rowOf(byte), layout.columnOf(byte)), byte);
        }
    }
}

}  // namespace
}  // namespace korvel
