#pragma once

#include <vector>

namespace korvel {

// Bytes next to each other in one row of a dump: count bytes from first on.
struct ByteRun {
    int first = 0;
    int count = 0;

    friend bool operator==(const ByteRun&, const ByteRun&) = default;
};

// Where the bytes of a data image lie in its dump: row after row, rowWidth bytes to a row, the
// last row cut short. Every place is worked out from the size and the width, so however large
// the image nothing is kept per row or byte.
class DumpLayout {
public:
    // A width below 1 counts as 1.
    DumpLayout(int size, int rowWidth);

    [[nodiscard]] int size() const { return m_size; }
    [[nodiscard]] int columns() const { return m_rowWidth; }
    [[nodiscard]] int rows() const;
    [[nodiscard]] int rowOf(int byte) const { return byte / m_rowWidth; }
    [[nodiscard]] int columnOf(int byte) const { return byte % m_rowWidth; }
    // The byte of a cell: size() or more for a blank cell past the last byte, capped at the
    // largest int for a cell so far on that its number has no int.
    [[nodiscard]] int byteAt(int row, int column) const;

    // The bytes in a rectangle of cells, a run for each row, blank cells left out.
    [[nodiscard]] std::vector<ByteRun> runs(int top, int left, int bottom, int right) const;
    // A run of count bytes from first on (at least one byte, and none past the last) cut at
    // the ends of rows; nothing when first is no byte of the image.
    [[nodiscard]] std::vector<ByteRun> rowPieces(int first, int count) const;

private:
    int m_size;
    int m_rowWidth;
};

}  // namespace korvel
