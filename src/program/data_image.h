#pragma once

#include <cstdint>
#include <vector>

namespace korvel {

// A data file counts its bytes in 16 bits, so no image is larger.
inline constexpr int kMaxDataImageSize = 0xFFFF;

// A data-memory image: a plain run of bytes with no inner structure, shown rowWidth bytes
// to a row. No bytes means no data.
struct DataImage {
    std::vector<std::uint8_t> bytes;
    int rowWidth = 1;

    friend bool operator==(const DataImage&, const DataImage&) = default;
};

// Every row layout divides by the width, so a width below 1 becomes 1; and no row is wider
// than the largest image, so a width above kMaxRowWidth becomes kMaxRowWidth.
inline constexpr int kMaxRowWidth = kMaxDataImageSize;
[[nodiscard]] int NormalRowWidth(long long width);

// size zero bytes at row width 1; a size outside 0 to kMaxDataImageSize is brought into it.
[[nodiscard]] DataImage MakeEmptyDataImage(int size);

// Keeps the first bytes and pads with zeros, the size brought into range as above; the row
// width stays.
void ResizeDataImage(DataImage& image, int size);

}  // namespace korvel
