#include "program/data_image.h"

#include <algorithm>

namespace korvel {
namespace {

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

}  // namespace korvel
