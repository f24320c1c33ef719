/*
 * Tests ParseHexBytes, FormatHexBytes and DescribeLineErrors. The parser reads bytes between any
 * separators, with or without 0x, and splits runs of digits into pairs. On any error it reports
 * every bad line and returns no bytes at all. FormatHexBytes writes upper-case pairs that parse
 * back to the same bytes.
 */
#include <gtest/gtest.h>

#include "formats/hex_text.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(HexTextTest, ReadsBytesBetweenAnySeparators)
{
    // A lone digit is one byte, and so is a 0x with one digit. An unprefixed even run such as
    // 0A1F00 splits into pairs.
    const struct {
        const char* text;
        Bytes bytes;
    } cases[] = {
        {"0A 1F 00", {0x0A, 0x1F, 0x00}},
        {"0a,1f;00", {0x0A, 0x1F, 0x00}},
        {"0x0A, 0X1f, 0x0", {0x0A, 0x1F, 0x00}},
        {"0A1F00", {0x0A, 0x1F, 0x00}},
        {"A 1F", {0x0A, 0x1F}},
        {"0A-1F\r\n00\n", {0x0A, 0x1F, 0x00}},
        {"\t0A\t(1F)\t", {0x0A, 0x1F}},
        {"const unsigned char data[] = { 0x0A, 0x1F };", {0x0A, 0x1F}},
        {"const unsigned char data[] = {\n    0x0A,\n    0xFF\n};\n", {0x0A, 0xFF}},
        {"", {}},
        {" \r\n\r\n", {}},
    };
    for (const auto& c : cases) {
        const HexBytesResult read = ParseHexBytes(c.text);
        EXPECT_TRUE(read.ok()) << c.text;
        EXPECT_EQ(read.bytes, c.bytes) << c.text;
    }
}

TEST(HexTextTest, RefusesEveryLineItCannotReadAndKeepsNoBytes)
{
    const struct {
        const char* text;
        std::vector<int> lines;
        const char* firstReason;
    } cases[] = {
        {"0A ZZ", {1}, "\"ZZ\" is not a hexadecimal byte."},
        {"0A\n1G\n00\n0x123", {2, 4}, "\"1G\" is not a hexadecimal byte."},
        {"ABC", {1}, "\"ABC\" has an odd number of digits."},
        {"0x 01", {1}, "\"0x\" is not a hexadecimal byte."},
        {"0x0A0B", {1}, "\"0x0A0B\" is wider than a byte."},
        {"\xD0\x96\xD0\x96 0A", {1}, "\"\xD0\x96\xD0\x96\" is not a hexadecimal byte."},
        {"0A\r\n\r\nzz 0B zz", {3}, "\"zz\" is not a hexadecimal byte."},
    };
    for (const auto& c : cases) {
        const HexBytesResult read = ParseHexBytes(c.text);
        // Any error discards every byte, even those read from good lines.
        EXPECT_TRUE(read.bytes.empty()) << c.text;
        std::vector<int> lines;
        for (const TextLineError& error : read.errors) lines.push_back(error.line);
        EXPECT_EQ(lines, c.lines) << c.text;
        ASSERT_FALSE(read.errors.empty());
        EXPECT_EQ(read.errors.front().reason.text(), c.firstReason);
    }
}

TEST(HexTextTest, FormatsTwoUpperCaseDigitsPerByte)
{
    EXPECT_EQ(FormatHexBytes(Bytes{0x0A, 0x1F, 0x00}), "0A 1F 00");
    EXPECT_EQ(FormatHexBytes(Bytes{}), "");
    const Bytes all = [] {
        Bytes bytes;
        for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
        return bytes;
    }();
    // All 256 byte values survive formatting and parsing unchanged.
    EXPECT_EQ(ParseHexBytes(FormatHexBytes(all)).bytes, all);
}

TEST(HexTextTest, DescribesTheFirstBadLinesAndCountsTheRest)
{
    std::vector<TextLineError> errors;
    for (int line = 1; line <= 10; ++line) errors.push_back({line, {"Bad."}});
    const std::string text = DescribeLineErrors(errors).text();
    EXPECT_EQ(text.substr(0, 13), "Line 1: Bad.\n");
    EXPECT_NE(text.find("Line 8: Bad.\n... and 2 more lines."), std::string::npos);
    EXPECT_EQ(text.find("Line 9"), std::string::npos);
    // A single error ends without a newline.
    EXPECT_EQ(DescribeLineErrors({{4, {"Bad."}}}).text(), "Line 4: Bad.");
}

}  // namespace
}  // namespace korvel
