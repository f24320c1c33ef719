#pragma once

#include <cstdint>
#include <string>

namespace korvel {

// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
[[nodiscard]] int HexDigitValue(char c);

// Two upper-case hexadecimal digits, leading zero included.
[[nodiscard]] std::string FormatHexByte(std::uint8_t value);

}  // namespace korvel
