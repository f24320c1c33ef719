/*
 * Converts single hexadecimal digits to values and bytes to two upper-case digits.
 */
#include "model/hex_digits.h"

namespace korvel {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string FormatHexByte(std::uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // High nibble first: A7h gives "A7" and 5 gives "05".
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

}  // namespace korvel
