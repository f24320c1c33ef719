/*
 * Checks the byte image helpers. NormalRowWidth raises widths below one to one. MakeEmptyDataImage
 * gives zeros at width one, capped at 0xFFFF bytes. ResizeDataImage truncates or zero-pads under
 * the same cap and leaves the row width alone. RowWidthFromText reads a typed width and clamps it
 * to 1 to 65535.
 */
#include <gtest/gtest.h>

#include "program/data_image.h"

namespace korvel {
namespace {

TEST(DataImageTest, RowWidthBelowOneBecomesOne)
{
    struct Case {
        int width, normal;
    };
    const Case cases[] = {{-5, 1}, {0, 1}, {1, 1}, {16, 16}, {300, 300}};
    for (const Case& c : cases) EXPECT_EQ(NormalRowWidth(c.width), c.normal) << c.width;
}

TEST(DataImageTest, EmptyImageIsZerosAtWidthOneWithinTheCountableSize)
{
    struct Case {
        int size;
        std::size_t bytes;
    };
    // A negative size yields no bytes, and one past kMaxDataImageSize is capped to the same 0xFFFF
    // bytes.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {16, 16}, {kMaxDataImageSize, 0xFFFF}, {kMaxDataImageSize + 1, 0xFFFF}};
    for (const Case& c : cases) {
        const DataImage image = MakeEmptyDataImage(c.size);
        EXPECT_EQ(image.bytes, std::vector<std::uint8_t>(c.bytes, 0)) << c.size;
        EXPECT_EQ(image.rowWidth, 1) << c.size;
    }
}

TEST(DataImageTest, ResizeKeepsTheFirstBytesPadsWithZerosAndKeepsTheWidth)
{
    struct Case {
        int size;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<std::uint8_t> eight{1, 2, 3, 4, 5, 6, 7, 8};
    const Case cases[] = {
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0}},
        {8, eight},
        {3, {1, 2, 3}},
        {0, {}},
        {-4, {}},
    };
    for (const Case& c : cases) {
        // Each case resizes a fresh copy of the eight bytes, so one case's result never feeds the
        // next.
        DataImage image{eight, 4};
        ResizeDataImage(image, c.size);
        EXPECT_EQ(image.bytes, c.bytes) << c.size;
        EXPECT_EQ(image.rowWidth, 4) << c.size;
    }

    // Growing past the cap stops at 0xFFFF bytes, keeps the first byte and fills the rest with
    // zeros.
    DataImage grown{{0xAB}, 1};
    ResizeDataImage(grown, kMaxDataImageSize + 10);
    EXPECT_EQ(grown.bytes.size(), 0xFFFFU);
    EXPECT_EQ(grown.bytes.front(), 0xAB);
    EXPECT_EQ(grown.bytes.back(), 0);
}

// What is typed for a custom row width is brought into range, however large or odd.
TEST(DataImageTest, RowWidthFromTextIsBroughtIntoRange)
{
    struct Case {
        const char* typed;
        int width;
    };
    // Text that does not read as one whole decimal number, such as "abc", "", "0x10", "+" or "1
    // 2", gives 1. Surrounding blanks and a leading "+" are accepted. Numbers too large even for a
    // 64-bit integer clamp to the bounds rather than failing.
    const Case cases[] = {
        {"2147483647", 65535}, {"2000000000", 65535}, {"100000000", 65535}, {"99999999999999999999", 65535},
        {"65536", 65535},      {"65535", 65535},      {"300", 300},         {" 7 ", 7},
        {"+9", 9},             {"1", 1},              {"0", 1},             {"-5", 1},
        {"-99999999999999999999", 1}, {"abc", 1},     {"", 1},              {"0x10", 1},
        {"+", 1},              {"-0", 1},             {"1 2", 1},
    };
    // The image size, even 0, must not change the answer.
    for (const int size : {0, 1, 20, 65535}) {
        for (const Case& c : cases) EXPECT_EQ(RowWidthFromText(c.typed, size), c.width) << c.typed;
    }
}

}  // namespace
}  // namespace korvel
