#pragma once

#include <cstdint>
#include <string_view>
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

// The row width typed by the user: blanks around it do not count; a number below 1, or text
// that is no whole number, gives 1; a number past the widest row (the larger of
// kMaxRowWidth and the image's size) gives the widest, however many digits it has.
[[nodiscard]] int RowWidthFromText(std::string_view text, int imageSize);

// size zero bytes at row width 1; a size outside 0 to kMaxDataImageSize is brought into it.
[[nodiscard]] DataImage MakeEmptyDataImage(int size);

// Keeps the first bytes and pads with zeros, the size brought into range as above; the row
// width stays.
void ResizeDataImage(DataImage& image, int size);

}  // namespace korvel
