/*
 * Maps between byte numbers and the row and column cells of a dump by arithmetic on the size and
 * row width alone. It also splits rectangles of cells or runs of bytes into runs that each lie
 * within one row.
 */
#include "program/dump_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel {

DumpLayout::DumpLayout(int size, int rowWidth) : m_size(std::max(size, 0)), m_rowWidth(std::max(rowWidth, 1)) {}

// 10 bytes at width 4 give 2 + 1 = 3 rows; zero bytes give 0.
int DumpLayout::rows() const
{
    // Rounded up without adding to the size, which a wide row would carry past the int range.
    return m_size / m_rowWidth + (m_size % m_rowWidth != 0 ? 1 : 0);
}

int DumpLayout::byteAt(int row, int column) const
{
    // Worked in 64 bits, since row times width can pass the int range.
    const std::int64_t byte = column + std::int64_t{row} * m_rowWidth;
    return static_cast<int>(std::min<std::int64_t>(byte, std::numeric_limits<int>::max()));
}

std::vector<ByteRun> DumpLayout::runs(int top, int left, int bottom, int right) const
{
    std::vector<ByteRun> runs;
    for (int row = top; row <= bottom; ++row) {
        const int first = byteAt(row, left);
        // Cells past the last byte are cut off, and a row wholly past it gives first > last and no
        // run: with 10 bytes at width 4, rows 1 to 2 and columns 1 to 3 give {5,3} and {9,1}.
        const int last = std::min(byteAt(row, right), m_size - 1);
        if (first <= last) runs.push_back({first, last - first + 1});
    }
    return runs;
}

std::vector<ByteRun> DumpLayout::rowPieces(int first, int count) const
{
    if (first < 0 || first >= m_size) return {};
    // count is raised to 1 and cut to the bytes left, so end never passes the size.
    const int end = first + std::min(std::max(count, 1), m_size - first);
    std::vector<ByteRun> pieces;
    for (int byte = first; byte < end;) {
        // Each piece ends at its row's end or at end: 6 bytes from byte 3 at width 4 give {3,1},
        // {4,4} and {8,1}.
        const int rowEnd = std::min(end, byte - columnOf(byte) + m_rowWidth);
        pieces.push_back({byte, rowEnd - byte});
        byte = rowEnd;
    }
    return pieces;
}

}  // namespace korvel
