/*
 * Tests the Intel HEX reader and writer. Record builds lines with correct checksums, so each case
 * can vary a single field. The reader must accept all six record types, data in any order, blank
 * lines and lower case. It must refuse with the line and reason of the fault and keep no bytes. A
 * second overload reads a MemoryBytes source in pieces of a chosen size and must agree with the
 * whole-text reader. The writer emits records of at most sixteen data bytes, then the end record.
 */
#include <gtest/gtest.h>

#include <random>

#include "formats/intel_hex.h"
#include "program/text_lines.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One record with its checksum, as a line ended by CR LF.
std::string Record(std::uint8_t type, std::uint16_t address, const Bytes& data)
{
    // The header bytes are the data length, the address's high byte, its low byte, and the record
    // type.
    Bytes bytes{static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                static_cast<std::uint8_t>(address), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    std::string line = ":";
    for (const std::uint8_t byte : bytes) {
        line += FormatHexByte(byte);
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    // The checksum is the two's complement of the byte sum, so a record's bytes with it add to 0
    // modulo 256; for example, 02+00+00+00+01+02 = 05 gives FB.
    return line + FormatHexByte(static_cast<std::uint8_t>(-sum)) + "\r\n";
}

const std::string kEnd = Record(0x01, 0, {});
// kFirst at 0 fills 0000 to 0003, and kSecond at 4 fills 0004 and 0005, so together they cover the
// image from 0 without a gap.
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
    // A segment record's value is multiplied by 16, so base 0001 puts kFirst at 0010, right after
    // the sixteen AA bytes. Start address records, types 03 and 05, add nothing, and a record
    // without data leaves no gap.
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
        {"blank lines after the end", Record(0, 0, kFirst) + kEnd + "\r\n \r\n", kFirst},
        {"a record without data", Record(0, 0, kFirst) + Record(0, 0x100, {}) + kEnd, kFirst},
    };
    for (const auto& c : cases) {
        const IntelHexResult read = ReadIntelHex(c.text);
        EXPECT_TRUE(read.ok()) << c.what << ": " << (read.ok() ? "" : read.error->reason.text());
        EXPECT_EQ(read.bytes, c.bytes) << c.what;
    }
}

TEST(IntelHexTest, RefusesWithTheLineOfTheRecord)
{
    // For this record the bytes sum to 0x47, so its checksum is B9. Flipping the low bit of the
    // third-last character turns the 9 into 8, giving a wrong but still hexadecimal checksum.
    std::string badChecksum = Record(0, 4, kSecond);
    badChecksum[badChecksum.size() - 3] ^= 1;
    const struct {
        const char* what;
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"bad checksum", Record(0, 0, kFirst) + badChecksum + kEnd, 2, "the checksum must be "},
        {"gap", Record(0, 0, kFirst) + Record(0, 5, kSecond) + kEnd, 2,
         "the data must cover every address from 0000 on; 0004 to 0004 are missing."},
        {"start after 0", Record(0, 0x10, kFirst) + kEnd, 1, "the data must cover every address from 0000 on; 0000 to 000F"},
        {"overlap", Record(0, 0, kFirst) + Record(0, 4, kSecond) + Record(0, 3, kSecond) + kEnd, 3,
         "each address must be given once; the records of lines 1 and 3 both give 0003."},
        {"oversize", Record(0, 0xFFF0, Bytes(16, 0)) + kEnd, 1, "a record's data must lie within the 65,535 bytes"},
        // An address record that moves the data out of any image is blamed on its own line.
        {"linear base past the image", Record(0x04, 0, {0x00, 0x01}) + Record(0, 0, kFirst) + kEnd, 1,
         "an address record must keep the data within the 65,535 bytes of a data image; this one moves them to address 10000."},
        {"segment base past the image", Record(0x02, 0, {0x10, 0x00}) + Record(0, 0, kFirst) + kEnd, 1,
         "an address record must keep the data"},
        {"oversize by segment base", Record(0x02, 0, {0x0F, 0xFF}) + Record(0, 0x10, kFirst) + kEnd, 2,
         "a record's data must lie within the 65,535 bytes"},
        {"no end", Record(0, 0, kFirst) + Record(0, 4, kSecond), 2, "the text must end with an end-of-file record."},
        {"end with data", Record(0, 0, kFirst) + ":0100000100FE\r\n", 2, "an end-of-file record must hold no data."},
        {"records after the end", Record(0, 0, kFirst) + kEnd + Record(0, 4, kSecond), 3,
         "nothing may follow the end-of-file record."},
        {"no colon", Record(0, 0, kFirst) + "0200000001020B\r\n" + kEnd, 2, "a record must start with ':'."},
        {"odd digits", ":0200000001020\r\n" + kEnd, 1, "a record must have an even number of hexadecimal digits."},
        {"not hex", ":02000000010G0B\r\n" + kEnd, 1, "a record may hold only hexadecimal digits after its ':'."},
        {"length", ":0300000001020B\r\n" + kEnd, 1, "the length byte must count the data bytes: it says 3, the record holds 2."},
        {"short", ":0000\r\n" + kEnd, 1, "a record must hold at least its length, address, type and checksum."},
        {"unknown type", Record(0x06, 0, {}) + kEnd, 1, "a record's type must be 00 to 05, not 06."},
        {"address record size", Record(0x04, 0, {0x00}) + kEnd, 1, "an address record must hold two data bytes."},
        {"no records", "\r\n\r\n", 0, "The file holds no Intel HEX records."},
        {"empty", "", 0, "The file holds no Intel HEX records."},
    };
    for (const auto& c : cases) {
        const IntelHexResult read = ReadIntelHex(c.text);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error->line, c.line) << c.what;
        // rfind(reason, 0) is 0 only when the reason starts with the expected text, so a case may
        // give just a prefix.
        EXPECT_EQ(read.error->reason.text().rfind(c.reason, 0), 0U) << c.what << ": " << read.error->reason.text();
        EXPECT_TRUE(read.bytes.empty()) << c.what;
    }
}

// Read in pieces of any size, a CR LF split between two pieces included, the text gives what
// it gives whole; a line longer than any record is refused without reading on.
TEST(IntelHexTest, PiecesReadAsTheWholeText)
{
    const std::string texts[] = {
        Record(0, 0, kFirst) + Record(0, 4, kSecond) + kEnd,
        ":020000000102fb \n\n:00000001ff\n",
        ":020000000102FB\r:00000001FF",
        Record(0, 0, kFirst) + Record(0, 0, kFirst) + kEnd,
        Record(0, 0, kFirst) + "\r\n\r\n" + kEnd + "\r\n" + Record(0, 4, kSecond),
        // Too long, though its first 1,025 characters end in blanks.
        ":" + std::string(1000, 'x') + std::string(30, '\t') + "00\n" + kEnd,
    };
    for (const std::string& text : texts) {
        const IntelHexResult whole = ReadIntelHex(text);
        // Every piece size from 1 to the text's length is tried, so piece boundaries fall between
        // every pair of neighbouring characters, including each CR and its LF.
        for (std::size_t piece = 1; piece <= text.size(); ++piece) {
            MemoryBytes source(text);
            const IntelHexResult pieces = ReadIntelHex(source, piece);
            ASSERT_EQ(pieces.bytes, whole.bytes) << text << " in pieces of " << piece;
            ASSERT_EQ(pieces.ok(), whole.ok()) << text << " in pieces of " << piece;
            if (!whole.ok()) {
                EXPECT_EQ(pieces.error->line, whole.error->line) << text << " in pieces of " << piece;
                EXPECT_EQ(pieces.error->reason.text(), whole.error->reason.text()) << text << " in pieces of " << piece;
            }
        }
    }
    // A first line of a million bytes is refused once it is longer than any record can be.
    const std::string endless = ":" + std::string(1'000'000, '0');
    MemoryBytes source(endless);
    const IntelHexResult read = ReadIntelHex(source, 4096);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error->line, 1);
    EXPECT_EQ(read.error->reason.text(), "a line must be at most 1,024 characters long.");
    // The first line is refused at 1,024 characters, and more than 990,000 of the 1,000,001 bytes
    // remain unread.
    EXPECT_GT(source.unread(), 990'000U);
}

TEST(IntelHexTest, WritesSixteenBytesARecordThenTheEnd)
{
    EXPECT_EQ(WriteIntelHex(Bytes{0x01, 0x02}), ":020000000102FB\r\n:00000001FF\r\n");
    // An empty image is written as the end record alone.
    EXPECT_EQ(WriteIntelHex(Bytes{}), ":00000001FF\r\n");
    // 33 bytes give records at 0000 and 0010 with 16 bytes each, one at 0020 with 1 byte, then the
    // end record. 01+00+20+00+5A = 7B, so the third record's checksum is 85.
    const std::string text = WriteIntelHex(Bytes(33, 0x5A));
    const auto lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0].substr(0, 9), ":10000000");
    EXPECT_EQ(lines[1].substr(0, 9), ":10001000");
    EXPECT_EQ(lines[2], ":010020005A85");
}

TEST(IntelHexTest, RoundTripsEverySizeUpToTheLargestImage)
{
    // The fixed seed 11 gives the same bytes on every run. The sizes fall on both sides of the
    // 16-byte record and include 65535, the largest image.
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
