/*
 * Converts between Intel HEX text and a data image. Reading decodes each line into record bytes
 * and checks the length and checksum. It then collects the data records with their absolute
 * addresses, and after the last line sorts them and joins them into one image starting at 0.
 * Writing lays the image out as 16-byte data records with 16-bit addresses, followed by the
 * end-of-file record.
 */
#include "document/intel_hex.h"

#include <algorithm>

#include "document/data_image.h"
#include "document/text_lines.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

enum RecordType : std::uint8_t {
    kData = 0x00,
    kEndOfFile = 0x01,
    kExtendedSegmentAddress = 0x02,
    kStartSegmentAddress = 0x03,
    kExtendedLinearAddress = 0x04,
    kStartLinearAddress = 0x05,
};

constexpr std::size_t kBytesPerRecord = 16;
constexpr std::size_t kRecordOverhead = 5;  // length, address (2), type, checksum

struct DataRecord {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes;
    // The text line the record came from, used in error messages.
    int line = 0;
};

// Four hex digits of the low 16 bits, high byte first: 0x1A2B gives "1A2B".
std::string Hex4(std::uint32_t value)
{
    return FormatHexByte(static_cast<std::uint8_t>(value >> 8)) + FormatHexByte(static_cast<std::uint8_t>(value));
}

// The bytes of a record line after its colon; why they cannot be read, or nothing.
std::string RecordBytes(std::string_view line, std::vector<std::uint8_t>& bytes)
{
    // The caller passes only non-empty lines, so front() always has a character.
    if (line.front() != ':') return "A record starts with \":\".";
    const std::string_view digits = line.substr(1);
    if (digits.size() % 2 != 0) return "The record has an odd number of digits.";
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigitValue(digits[i]);
        const int low = HexDigitValue(digits[i + 1]);
        if (high < 0 || low < 0) return "The record holds a character that is not a hexadecimal digit.";
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    if (bytes.size() < kRecordOverhead) return "The record is too short.";
    // The length byte counts data bytes only, so a record whose length byte is 03 must decode to 8
    // bytes.
    if (bytes.size() != bytes[0] + kRecordOverhead) {
        return "The record's length byte says " + std::to_string(bytes[0]) + " data bytes, but it holds " +
               std::to_string(bytes.size() - kRecordOverhead) + ".";
    }
    // The checksum byte makes all record bytes sum to 0 modulo 256. The needed value is the stored
    // byte minus the sum: a sum of 0x05 with checksum 0x10 needs 0x0B.
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes) sum += byte;
    if ((sum & 0xFF) != 0) {
        const auto expected = static_cast<std::uint8_t>(bytes.back() - sum);
        return "Bad checksum " + FormatHexByte(bytes.back()) + "; the record needs " + FormatHexByte(expected) + ".";
    }
    return {};
}

// The records laid side by side from address 0; the first gap or overlap, if any.
std::optional<TextLineError> JoinRecords(std::vector<DataRecord>& records, std::vector<std::uint8_t>& image)
{
    // A stable sort keeps records with equal addresses in line order, so the overlap message can
    // name both lines.
    std::stable_sort(records.begin(), records.end(),
                     [](const DataRecord& a, const DataRecord& b) { return a.address < b.address; });
    std::uint32_t end = 0;
    int endLine = 0;
    for (const DataRecord& record : records) {
        // For example, if one record ends at 0x0010 and the next starts at 0x0020, the message
        // names the gap 0010 to 001F.
        if (record.address > end) {
            return TextLineError{record.line, "The data skip the addresses " + Hex4(end) + " to " + Hex4(record.address - 1) +
                                                  "; a data image has no gaps."};
        }
        // Any record starting before the previous end is refused, even one that overlaps only
        // partly; the later of the two lines is the one blamed.
        if (record.address < end) {
            return TextLineError{std::max(record.line, endLine),
                                 "The records of lines " + std::to_string(std::min(record.line, endLine)) + " and " +
                                     std::to_string(std::max(record.line, endLine)) + " both give address " +
                                     Hex4(record.address) + "."};
        }
        image.insert(image.end(), record.bytes.begin(), record.bytes.end());
        end = record.address + static_cast<std::uint32_t>(record.bytes.size());
        endLine = record.line;
    }
    return std::nullopt;
}

}  // namespace

IntelHexResult ReadIntelHex(std::string_view text)
{
    IntelHexResult result;
    std::vector<DataRecord> records;
    // Set by the last extended address record and added to each data record's 16-bit address.
    std::uint32_t base = 0;
    bool ended = false;
    int lineNumber = 0;
    const auto refuse = [&](std::string reason) {
        result.error = TextLineError{lineNumber, std::move(reason)};
        return false;
    };
    ForEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        if (line.empty()) return true;
        std::vector<std::uint8_t> bytes;
        if (std::string reason = RecordBytes(line, bytes); !reason.empty()) return refuse(std::move(reason));
        // The data field sits between the length, address and type bytes in front and the checksum
        // at the end. RecordBytes has already ensured at least five bytes.
        const std::span<const std::uint8_t> data(bytes.begin() + 4, bytes.end() - 1);
        const auto word = [&data] { return static_cast<std::uint32_t>(data[0] << 8 | data[1]); };
        switch (bytes[3]) {
        case kData: {
            const std::uint32_t address = base + static_cast<std::uint32_t>(bytes[1] << 8 | bytes[2]);
            if (address + data.size() > static_cast<std::uint32_t>(kMaxDataImageSize)) {
                return refuse("The record's data lie past the 65,535 bytes that a data image holds.");
            }
            records.push_back({address, {data.begin(), data.end()}, lineNumber});
            return true;
        }
        // Returns false, as a refusal does, but sets no error.
        case kEndOfFile: ended = true; return false;
        case kExtendedSegmentAddress:
        case kExtendedLinearAddress:
            if (data.size() != 2) return refuse("An address record holds two data bytes.");
            // A segment address shifts the word left by 4, a linear one by 16: word 0x1000 gives
            // base 0x10000 or 0x10000000.
            base = bytes[3] == kExtendedSegmentAddress ? word() << 4 : word() << 16;
            return true;
        case kStartSegmentAddress:
        case kStartLinearAddress: return true;
        default: return refuse("Records of type " + FormatHexByte(bytes[3]) + " are not read.");
        }
    });
    // A text with no end-of-file record is blamed on the last line counted.
    if (result.ok() && !ended) result.error = TextLineError{lineNumber, "The text ends without an end-of-file record."};
    if (result.ok()) result.error = JoinRecords(records, result.bytes);
    // Bytes are returned only when the whole text was read and joined.
    if (!result.ok()) result.bytes.clear();
    return result;
}

std::string WriteIntelHex(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Each record takes 11 fixed characters (colon, length, address, type and checksum digits), 2
    // per data byte and 2 for CR LF. The two extra records cover a partial last record and the
    // end-of-file record.
    text.reserve((bytes.size() / kBytesPerRecord + 2) * (11 + 2 * kBytesPerRecord + 2));
    for (std::size_t address = 0; address < bytes.size(); address += kBytesPerRecord) {
        const std::span<const std::uint8_t> data = bytes.subspan(address, std::min(kBytesPerRecord, bytes.size() - address));
        // The sum starts with the length and both address bytes, kept to 8 bits. For example,
        // bytes 01 02 03 at address 0 sum to 9, and the line is written as ":03000000010203F7".
        auto sum = static_cast<std::uint8_t>(data.size() + (address >> 8) + address);
        text += ':' + FormatHexByte(static_cast<std::uint8_t>(data.size())) + Hex4(static_cast<std::uint32_t>(address)) + "00";
        for (const std::uint8_t byte : data) {
            text += FormatHexByte(byte);
            sum = static_cast<std::uint8_t>(sum + byte);
        }
        text += FormatHexByte(static_cast<std::uint8_t>(-sum)) + "\r\n";
    }
    // An empty image gives only the end-of-file record.
    return text + ":00000001FF\r\n";
}

}  // namespace korvel
