/*
 * Checks the Intel HEX reader and writer against records built here with correct checksums.
 * Reading joins the data records into one byte image that must start at address 0 and run without
 * gaps or overlaps, with segment and linear address records moving the base. An error gives the
 * line of its record and leaves the bytes empty. Writing puts sixteen bytes in each record and
 * ends with the end-of-file record; seeded random images round-trip up to 65,535 bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "document/intel_hex.h"
#include "document/text_lines.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One record with its checksum, as a line ended by CR LF.
std::string Record(std::uint8_t type, std::uint16_t address, const Bytes& data)
{
    // The fields go length, address high byte, address low byte, type, then data. The checksum is
    // the negated sum, so all the bytes of a record add to 0 mod 256; for {0x01, 0x02} at 0 the
    // sum is 5 and the checksum FB.
    Bytes bytes{static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                static_cast<std::uint8_t>(address), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    std::string line = ":";
    for (const std::uint8_t byte : bytes) {
        line += FormatHexByte(byte);
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    return line + FormatHexByte(static_cast<std::uint8_t>(-sum)) + "\r\n";
}

// The end-of-file record has no data, so its line is :00000001FF.
const std::string kEnd = Record(0x01, 0, {});
const Bytes kFirst{0x10, 0x11, 0x12, 0x13};
const Bytes kSecond{0x20, 0x21};

Bytes Joined(const Bytes& a, const Bytes& b)
{
    Bytes bytes = a;
    bytes.insert(bytes.end(), b.begin(), b.end());
    return bytes;
}

TEST(IntelHexTest, ReadsEachRecordType)
{
    // A segment base of 0x0001 means address 16, where the sixteen 0xAA bytes end, so kFirst
    // follows them without a gap. Start-address records (03, 05) add no bytes.
    const struct {
        const char* what;
        std::string text;
        Bytes bytes;
    } cases[] = {
        {"data and end", Record(0, 0, kFirst) + Record(0, 4, kSecond) + kEnd, Joined(kFirst, kSecond)},
        {"only the end", kEnd, {}},
        {"segment base 0", Record(0x02, 0, {0x00, 0x00}) + Record(0, 0, kFirst) + kEnd, kFirst},
        {"linear base 0", Record(0x04, 0, {0x00, 0x00}) + Record(0, 0, kFirst) + kEnd, kFirst},
        {"segment base 1 moves by 16", Record(0, 0, Bytes(16, 0xAA)) + Record(0x02, 0, {0x00, 0x01}) + Record(0, 0, kFirst) + kEnd,
         Joined(Bytes(16, 0xAA), kFirst)},
        {"start addresses passed over",
         Record(0x03, 0, {0, 0, 0, 0}) + Record(0x05, 0, {0, 0, 1, 0}) + Record(0, 0, kFirst) + kEnd, kFirst},
        {"records in any order", Record(0, 4, kSecond) + Record(0, 0, kFirst) + kEnd, Joined(kFirst, kSecond)},
        {"lower case, LF, blanks", ":020000000102fb \n\n:00000001ff\n", {0x01, 0x02}},
        {"text after the end", Record(0, 0, kFirst) + kEnd + "anything\n", kFirst},
    };
    for (const auto& c : cases) {
        const IntelHexResult read = ReadIntelHex(c.text);
        EXPECT_TRUE(read.ok()) << c.what << ": " << (read.ok() ? "" : read.error->reason);
        EXPECT_EQ(read.bytes, c.bytes) << c.what;
    }
}

TEST(IntelHexTest, RefusesWithTheLineOfTheRecord)
{
    std::string badChecksum = Record(0, 4, kSecond);
    // Flips the low bit of the last checksum digit, just before CR LF; for this record B9 becomes
    // B8, still a hexadecimal digit.
    badChecksum[badChecksum.size() - 3] ^= 1;
    // A record at 0xFFF0 with 16 bytes ends at 0x10000. A linear base of 0x0001 or a segment base
    // of 0x1000 puts address 0 at 0x10000, past the largest image.
    const struct {
        const char* what;
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"bad checksum", Record(0, 0, kFirst) + badChecksum + kEnd, 2, "Bad checksum "},
        {"gap", Record(0, 0, kFirst) + Record(0, 5, kSecond) + kEnd, 2, "The data skip the addresses 0004 to 0004"},
        {"start after 0", Record(0, 0x10, kFirst) + kEnd, 1, "The data skip the addresses 0000 to 000F"},
        {"overlap", Record(0, 0, kFirst) + Record(0, 4, kSecond) + Record(0, 3, kSecond) + kEnd, 3,
         "The records of lines 1 and 3 both give address 0003."},
        {"oversize", Record(0, 0xFFF0, Bytes(16, 0)) + kEnd, 1, "The record's data lie past the 65,535 bytes"},
        {"oversize by linear base", Record(0x04, 0, {0x00, 0x01}) + Record(0, 0, kFirst) + kEnd, 2,
         "The record's data lie past the 65,535 bytes"},
        {"oversize by segment base", Record(0x02, 0, {0x10, 0x00}) + Record(0, 0, kFirst) + kEnd, 2,
         "The record's data lie past the 65,535 bytes"},
        {"no end", Record(0, 0, kFirst) + Record(0, 4, kSecond), 2, "The text ends without an end-of-file record."},
        {"no colon", Record(0, 0, kFirst) + "0200000001020B\r\n" + kEnd, 2, "A record starts with \":\"."},
        {"odd digits", ":0200000001020\r\n" + kEnd, 1, "The record has an odd number of digits."},
        {"not hex", ":02000000010G0B\r\n" + kEnd, 1, "The record holds a character that is not a hexadecimal digit."},
        {"length", ":0300000001020B\r\n" + kEnd, 1, "The record's length byte says 3 data bytes, but it holds 2."},
        {"short", ":0000\r\n" + kEnd, 1, "The record is too short."},
        {"unknown type", Record(0x06, 0, {}) + kEnd, 1, "Records of type 06 are not read."},
        {"address record size", Record(0x04, 0, {0x00}) + kEnd, 1, "An address record holds two data bytes."},
    };
    for (const auto& c : cases) {
        const IntelHexResult read = ReadIntelHex(c.text);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error->line, c.line) << c.what;
        // Only the start of each reason is compared, so a reason can carry details after the given
        // text.
        EXPECT_EQ(read.error->reason.rfind(c.reason, 0), 0U) << c.what << ": " << read.error->reason;
        EXPECT_TRUE(read.bytes.empty()) << c.what;
    }
}

TEST(IntelHexTest, WritesSixteenBytesARecordThenTheEnd)
{
    EXPECT_EQ(WriteIntelHex(Bytes{0x01, 0x02}), ":020000000102FB\r\n:00000001FF\r\n");
    EXPECT_EQ(WriteIntelHex(Bytes{}), ":00000001FF\r\n");
    // 33 bytes take records of 16, 16 and 1 bytes, then the end record. The last data record is
    // one byte at 0020, and 01+00+20+00+5A = 7B gives checksum 85.
    const std::string text = WriteIntelHex(Bytes(33, 0x5A));
    const auto lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].substr(0, 9), ":10000000");
    EXPECT_EQ(lines[1].substr(0, 9), ":10001000");
    EXPECT_EQ(lines[2], ":010020005A85");
}

TEST(IntelHexTest, RoundTripsEverySizeUpToTheLargestImage)
{
    // A fixed seed gives the same images on every run. The sizes sit around the sixteen-byte
    // record boundary and at the largest image.
    std::mt19937 random(11);
    for (const std::size_t size : {0U, 1U, 15U, 16U, 17U, 4096U, 65535U}) {
        Bytes bytes(size);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        const IntelHexResult read = ReadIntelHex(WriteIntelHex(bytes));
        ASSERT_TRUE(read.ok()) << size;
        EXPECT_EQ(read.bytes, bytes) << size;
    }
}

}  // namespace
}  // namespace korvel
