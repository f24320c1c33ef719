#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_source.h"
#include "formats/hex_text.h"

// Intel HEX, the text form of memory contents that programmers and simulators exchange.
namespace korvel {

struct IntelHexResult {
    std::vector<std::uint8_t> bytes;
    // The first record that was refused, with the rule it breaks; line 0 when the text holds
    // no record at all.
    std::optional<TextLineError> error;

    [[nodiscard]] bool ok() const { return !error.has_value(); }
};

// Reads Intel HEX a line at a time, as strictly as the tools that write it: data (00),
// end-of-file (01) and the extended segment (02) and linear (04) address records; the
// start-address records (03, 05) say nothing about the data and are passed over. Every
// checksum is checked. The data must cover addresses 0 up to their end without a gap or an
// overlap, in any order of records, and stay within a data image (kMaxDataImageSize bytes);
// the end-of-file record holds no data and only blank lines follow it. No line is longer
// than kLongestIntelHexLine characters.
inline constexpr std::size_t kLongestIntelHexLine = 1024;
class IntelHexReader {
public:
    IntelHexReader();

    // Reads the next line; false once the text is refused, so that no more need be read.
    bool readLine(std::string_view line);
    // The bytes, or the first rule the text breaks.
    [[nodiscard]] IntelHexResult finish();

private:
    bool refuse(Phrase reason);
    bool readData(std::uint32_t address, std::span<const std::uint8_t> data);
    std::optional<TextLineError> firstGap() const;

    // Made as large as an image at the first data: the line that gave each address, 0 where
    // none has, finds an overlap at once.
    std::vector<std::uint8_t> m_image;
    std::vector<int> m_lineOf;
    std::uint32_t m_end = 0;    // the address after the highest one given
    std::uint32_t m_base = 0;
    int m_line = 0;
    bool m_anyRecord = false;
    bool m_ended = false;
    std::optional<TextLineError> m_error;
};

// Reads the text from the source a line at a time, in pieces of the given size, and no
// further than the first record refused; what it holds beyond the lines is never kept.
inline constexpr std::size_t kIntelHexPiece = std::size_t{1} << 16;
[[nodiscard]] IntelHexResult ReadIntelHex(ByteSource& source, std::size_t piece = kIntelHexPiece);
// The whole text at once.
[[nodiscard]] IntelHexResult ReadIntelHex(std::string_view text);

// Data records of 16 bytes from address 0, then the end-of-file record; lines end with CR LF.
[[nodiscard]] std::string WriteIntelHex(std::span<const std::uint8_t> bytes);

}  // namespace korvel
