#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/hex_text.h"

// Intel HEX, the text form of memory contents that programmers and simulators exchange.
namespace korvel {

struct IntelHexResult {
    std::vector<std::uint8_t> bytes;
    std::optional<TextLineError> error;  // the first record that was refused

    [[nodiscard]] bool ok() const { return !error.has_value(); }
};

// Reads data (00), end-of-file (01) and the extended segment (02) and linear (04) address
// records; the start-address records (03, 05) say nothing about the data and are passed over.
// Every checksum is checked. The data must cover addresses 0 up to their end without a gap or
// an overlap, in any order of records, and stay within a data image (kMaxDataImageSize bytes).
[[nodiscard]] IntelHexResult ReadIntelHex(std::string_view text);

// Data records of 16 bytes from address 0, then the end-of-file record; lines end with CR LF.
[[nodiscard]] std::string WriteIntelHex(std::span<const std::uint8_t> bytes);

}  // namespace korvel
