/*
 * Keeps data-image sizes and row widths in their allowed ranges, by clamping numbers and by
 * parsing typed row widths.
 */
#include "program/data_image.h"

#include <algorithm>

namespace korvel {
namespace {

// Negative sizes become 0, and anything above 65,535 becomes 65,535.
std::size_t ImageSize(int size) { return static_cast<std::size_t>(std::clamp(size, 0, kMaxDataImageSize)); }

}  // namespace

int NormalRowWidth(long long width)
{
    return static_cast<int>(std::clamp<long long>(width, 1, kMaxRowWidth));
}

DataImage MakeEmptyDataImage(int size)
{
    DataImage image;
    image.bytes.assign(ImageSize(size), 0);
    return image;
}

void ResizeDataImage(DataImage& image, int size) { image.bytes.resize(ImageSize(size), 0); }

int RowWidthFromText(std::string_view text, int imageSize)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    // A minus sign always gives 1, even "-0"; so does empty text or any non-digit, as in "4x".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos || negative) return 1;
    const long long widest = std::max(kMaxRowWidth, imageSize);
    long long width = 0;
    for (const char digit : text) {
        width = width * 10 + (digit - '0');
        // Stops at the widest row before the value can grow further, so no number of digits
        // overflows: with image size 100, "99999999999999999999" gives 65,535.
        if (width > widest) return static_cast<int>(widest);
    }
    // Zero, such as "000", becomes 1.
    return static_cast<int>(std::max(width, 1LL));
}

}  // namespace korvel
