/*
 * Reads and writes Intel HEX text that holds one data image. IntelHexReader takes the text line by
 * line through readLine, which checks each record's digits, length and checksum, keeps the base
 * set by address records, and hands data records to readData. readData places the bytes in a
 * buffer as big as the largest image and records which line gave each byte. The first refusal is
 * kept, and every later readLine returns false at once. finish must come last: it checks that
 * there was a record, an end-of-file record and no gap from address 0, then returns the bytes up
 * to the highest one given. ReadIntelHex feeds the reader from a ByteSource in pieces, and
 * WriteIntelHex writes records of 16 bytes followed by an end-of-file record.
 */
#include "formats/intel_hex.h"

#include <algorithm>
#include <climits>

#include "program/data_image.h"
#include "program/text_lines.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

// Only types 00 to 05 are known; readLine refuses any other.
enum RecordType : std::uint8_t {
    kData = 0x00,
    kEndOfFile = 0x01,
    kExtendedSegmentAddress = 0x02,
    kStartSegmentAddress = 0x03,
    kExtendedLinearAddress = 0x04,
    kStartLinearAddress = 0x05,
};

// Each written record holds 16 data bytes; the last one holds fewer when the image does not fill
// it.
constexpr std::size_t kBytesPerRecord = 16;
// A record of n data bytes therefore has n + 5 bytes, or 2n + 10 digits after its colon.
constexpr std::size_t kRecordOverhead = 5;  // length, address (2), type, checksum
constexpr auto kImageEnd = static_cast<std::uint32_t>(kMaxDataImageSize);

std::string Hex4(std::uint32_t value)
{
    // Four digits, high byte first; bits above 16 are dropped, so it suits addresses below
    // 0x10000.
    return FormatHexByte(static_cast<std::uint8_t>(value >> 8)) + FormatHexByte(static_cast<std::uint8_t>(value));
}

std::string Hex(std::uint32_t value)
{
    // Leading zeros are dropped, but at least four digits stay. For 0x10000 the text is
    // "00010000": the first non-zero digit is at 3 and size − 4 is 4, so 3 zeros go and "10000" is
    // left. 0x1234 stays "1234".
    std::string digits = value > 0xFFFF ? Hex4(value >> 16) + Hex4(value) : Hex4(value);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 4));
    return digits;
}

// The bytes of a record line after its colon; the rule the line breaks, or nothing.
Phrase RecordBytes(std::string_view line, std::vector<std::uint8_t>& bytes)
{
    // The caller has already checked the colon, and substr(1) skips it.
    const std::string_view digits = line.substr(1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (HexDigitValue(digits[i]) < 0) return {"a record may hold only hexadecimal digits after its ':'."};
    }
    if (digits.size() % 2 != 0) return {"a record must have an even number of hexadecimal digits."};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(HexDigitValue(digits[i]) * 16 + HexDigitValue(digits[i + 1])));
    }
    if (bytes.size() < kRecordOverhead) return {"a record must hold at least its length, address, type and checksum."};
    // bytes[0] is the data length; for example ":0100000041BE" has 6 bytes and a length of 1, and
    // 1 + 5 = 6.
    if (bytes.size() != bytes[0] + kRecordOverhead) {
        return {"the length byte must count the data bytes: it says %1, the record holds %2.",
                {std::to_string(bytes[0]), std::to_string(bytes.size() - kRecordOverhead)}};
    }
    // The checksum byte is chosen so that all the bytes of the record, itself included, add up to
    // a multiple of 256.
    unsigned sum = 0;
    for (const std::uint8_t byte : bytes) sum += byte;
    if ((sum & 0xFF) != 0) {
        // Replacing the given checksum c by c − sum makes the total zero modulo 256, which is the
        // value the message asks for.
        const auto expected = static_cast<std::uint8_t>(bytes.back() - sum);
        return {"the checksum must be %1, not %2.", {FormatHexByte(expected), FormatHexByte(bytes.back())}};
    }
    return {};
}

}  // namespace

IntelHexReader::IntelHexReader() = default;

// Keeps the current line number with the reason; because readLine returns at once once m_error is
// set, this first refusal is the one reported.
bool IntelHexReader::refuse(Phrase reason)
{
    m_error = TextLineError{m_line, std::move(reason)};
    return false;
}

bool IntelHexReader::readLine(std::string_view line)
{
    // After a refusal, later lines are turned away without being counted, so the error keeps its
    // line number.
    if (m_error) return false;
    // Counted no further than an int holds: a text of more lines is refused long before.
    if (m_line < INT_MAX) ++m_line;
    // Before the trailing blanks go: a reader that holds only the start of a long line must
    // come to the same verdict as one that holds all of it.
    if (line.size() > kLongestIntelHexLine) return refuse({"a line must be at most 1,024 characters long."});
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // Blank lines are allowed anywhere, even after the end-of-file record, and they still count
    // toward line numbers.
    if (line.empty()) return true;
    if (m_ended) return refuse({"nothing may follow the end-of-file record."});
    m_anyRecord = true;
    if (line.front() != ':') return refuse({"a record must start with ':'."});
    std::vector<std::uint8_t> bytes;
    if (Phrase reason = RecordBytes(line, bytes); !reason.empty()) return refuse(std::move(reason));
    // The data lie between the type byte at index 3 and the trailing checksum; RecordBytes has
    // already made sure there are at least five bytes, so the span is never reversed.
    const std::span<const std::uint8_t> data(bytes.begin() + 4, bytes.end() - 1);
    switch (bytes[3]) {
    // The record's 16-bit offset is added to the base of the last address record, which is 0 until
    // one is seen.
    case kData: return readData(m_base + static_cast<std::uint32_t>(bytes[1] << 8 | bytes[2]), data);
    case kEndOfFile:
        if (!data.empty()) return refuse({"an end-of-file record must hold no data."});
        m_ended = true;
        return true;
    case kExtendedSegmentAddress:
    case kExtendedLinearAddress: {
        if (data.size() != 2) return refuse({"an address record must hold two data bytes."});
        const auto word = static_cast<std::uint32_t>(data[0] << 8 | data[1]);
        // A segment record's word counts in 16-byte units and a linear record's word in
        // 65,536-byte units: word 0x0100 gives base 0x1000 as a segment and 0x1000000 as linear.
        m_base = bytes[3] == kExtendedSegmentAddress ? word << 4 : word << 16;
        if (m_base >= kImageEnd) {
            return refuse({"an address record must keep the data within the 65,535 bytes of a data image; this one moves "
                           "them to address %1.",
                           {Hex(m_base)}});
        }
        return true;
    }
    case kStartSegmentAddress:
    // Start-address records are accepted and ignored; they do not change where data go.
    case kStartLinearAddress: return true;
    default: return refuse({"a record's type must be 00 to 05, not %1.", {FormatHexByte(bytes[3])}});
    }
}

bool IntelHexReader::readData(std::uint32_t address, std::span<const std::uint8_t> data)
{
    // m_base stays below kImageEnd and the offset is at most 0xFFFF, so this sum cannot wrap; an
    // empty record exactly at the end passes.
    if (address + data.size() > kImageEnd) return refuse({"a record's data must lie within the 65,535 bytes of a data image."});
    // A record without data gives no address.
    if (data.empty()) return true;
    // The buffers are sized to the whole image only when the first data byte arrives, so a text
    // with no data allocates nothing.
    if (m_image.empty()) {
        m_image.resize(kImageEnd);
        m_lineOf.resize(kImageEnd, 0);
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        // All the bytes are checked before any is written, so a refused record leaves the image
        // unchanged. A zero in m_lineOf means the byte has not been given yet, which works because
        // lines are counted from 1.
        if (const int earlier = m_lineOf[address + i]; earlier != 0) {
            return refuse({"each address must be given once; the records of lines %1 and %2 both give %3.",
                           {std::to_string(earlier), std::to_string(m_line), Hex4(address + static_cast<std::uint32_t>(i))}});
        }
    }
    std::copy(data.begin(), data.end(), m_image.begin() + address);
    std::fill_n(m_lineOf.begin() + address, data.size(), m_line);
    // m_end is the end of the highest data given so far, not of the last record, because records
    // may come in any order.
    m_end = std::max(m_end, address + static_cast<std::uint32_t>(data.size()));
    return true;
}

std::optional<TextLineError> IntelHexReader::firstGap() const
{
    const auto end = m_lineOf.begin() + m_end;
    // A gap is looked for only below m_end; addresses after the last given byte are simply not
    // part of the image.
    const auto gap = std::find(m_lineOf.begin(), end, 0);
    if (gap == end) return std::nullopt;
    // The byte at m_end − 1 was given, so after always lands on a given byte before end, and the
    // error is placed on the line of that byte's record. For example, if records cover 0000–000F
    // and 0020–002F, "0010 to 001F are missing" is reported on the line that gave 0020.
    const auto after = std::find_if(gap, end, [](int line) { return line != 0; });
    const auto first = static_cast<std::uint32_t>(gap - m_lineOf.begin());
    const auto last = static_cast<std::uint32_t>(after - m_lineOf.begin()) - 1;
    return TextLineError{*after, {"the data must cover every address from 0000 on; %1 to %2 are missing.", {Hex4(first), Hex4(last)}}};
}

IntelHexResult IntelHexReader::finish()
{
    IntelHexResult result;
    // These checks run in order, each only when no earlier one failed, so a refused line is
    // reported ahead of a missing end-of-file record or a gap.
    if (!m_error && !m_anyRecord) m_error = TextLineError{0, {"The file holds no Intel HEX records."}};
    if (!m_error && !m_ended) m_error = TextLineError{m_line, {"the text must end with an end-of-file record."}};
    if (!m_error) m_error = firstGap();
    result.error = m_error;
    // Only the bytes up to the highest given one are kept; with no data records the result is
    // empty.
    if (result.ok()) result.bytes.assign(m_image.begin(), m_image.begin() + m_end);
    return result;
}

IntelHexResult ReadIntelHex(ByteSource& source, std::size_t piece)
{
    IntelHexReader reader;
    const auto readLines = [&reader](std::string_view text) {
        bool going = true;
        // Each callback stores readLine's answer, so the first refusal stops both this piece's
        // lines and the outer loop.
        ForEachLine(text, [&](std::string_view line) { return going = reader.readLine(line); });
        return going;
    };
    // The lines read so far end at the last line end; a CR at the very end waits for the LF
    // that may follow it in the next piece. A line longer than any record is not waited for.
    std::string text;
    bool going = true;
    // Reading piece by piece means memory holds at most one piece plus the unfinished line carried
    // over.
    while (going && source.unread() > 0) {
        const std::size_t size = text.size();
        text.resize(size + piece);
        text.resize(size + source.read(text.data() + size, piece));
        // The caller tells a failed read by the source.
        if (!source.ok()) return {{}, TextLineError{0, {"The text could not be read."}}};
        // A read that returns nothing also ends the loop, even when unread still reports bytes, so
        // the loop cannot spin.
        const bool atEnd = source.unread() == 0 || text.size() == size;
        std::size_t end = text.find_last_of("\r\n");
        if (end != std::string::npos && !atEnd && end + 1 == text.size() && text[end] == '\r') {
            end = end == 0 ? std::string::npos : text.find_last_of("\r\n", end - 1);
        }
        // Only whole lines are handed over; the bytes after the last kept line end stay in text
        // for the next piece.
        const std::size_t kept = end == std::string::npos ? 0 : end + 1;
        going = readLines(std::string_view(text).substr(0, kept));
        text.erase(0, kept);
        // Passing one character more than the limit makes readLine refuse the line at once, so a
        // line with no end is never collected without bound.
        if (text.size() > kLongestIntelHexLine) going = readLines(std::string_view(text).substr(0, kLongestIntelHexLine + 1));
        if (atEnd) break;
    }
    // Whatever is left after the last piece is the final line, which may have no line end.
    if (going) readLines(text);
    return reader.finish();
}

IntelHexResult ReadIntelHex(std::string_view text)
{
    MemoryBytes source(text);
    return ReadIntelHex(source);
}

std::string WriteIntelHex(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Each record takes 11 characters for its colon, length, address, type and checksum, plus two
    // per data byte and two for the CRLF. The two extra records cover a short last record and the
    // end-of-file record.
    text.reserve((bytes.size() / kBytesPerRecord + 2) * (11 + 2 * kBytesPerRecord + 2));
    for (std::size_t address = 0; address < bytes.size(); address += kBytesPerRecord) {
        const std::span<const std::uint8_t> data = bytes.subspan(address, std::min(kBytesPerRecord, bytes.size() - address));
        // The cast keeps only the low byte of the sum of the length and the address's two bytes;
        // the data bytes are added next.
        auto sum = static_cast<std::uint8_t>(data.size() + (address >> 8) + address);
        text += ':' + FormatHexByte(static_cast<std::uint8_t>(data.size())) + Hex4(static_cast<std::uint32_t>(address)) + "00";
        for (const std::uint8_t byte : data) {
            text += FormatHexByte(byte);
            sum = static_cast<std::uint8_t>(sum + byte);
        }
        // The checksum is the two's complement of the sum: one byte 3F at 0000 sums to 01 + 3F =
        // 40, which gives C0, so the line is ":010000003FC0".
        text += FormatHexByte(static_cast<std::uint8_t>(-sum)) + "\r\n";
    }
    // The end-of-file record is always written, so empty input gives only ":00000001FF".
    return text + ":00000001FF\r\n";
}

}  // namespace korvel
