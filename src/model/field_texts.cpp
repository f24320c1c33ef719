/*
 * Turns field values into the display strings the headers declare: enum values by a switch,
 * numbers by the hexadecimal helpers or two-digit decimal formatting.
 */
#include "model/field_texts.h"

#include <cstdio>

#include "model/hex_digits.h"

namespace korvel::texts {

std::string_view YesNoText(bool value) { return kYesNo[value ? 1 : 0]; }

std::string_view TriggerStateText(TriggerState state)
{
    switch (state) {
    case TriggerState::Unchecked: return "Unchecked";
    case TriggerState::Checked: return "Checked";
    case TriggerState::Grayed: break;
    }
    // Grayed and any value outside the enum end here, so every path returns a text.
    return "Grayed";
}

std::string_view DirectionText(bool counterUp) { return counterUp ? "Inc" : "Dec"; }

std::string_view CounterModeText(CounterMode mode)
{
    switch (mode) {
    case CounterMode::Decrement: return "DEC";
    case CounterMode::Increment: return "INC";
    case CounterMode::Hold: return "Хранение";
    case CounterMode::Load: return "Запись";
    case CounterMode::NoMode: break;
    }
    return {};
}

std::string RegisterNumberText(std::uint8_t address, bool initCond) { return ConstantHexText(RegisterNumber(address, initCond)); }

std::string ConstantHexText(std::uint8_t value) { return FormatHexByte(value) + 'h'; }

std::string ConstantDecimalText(std::uint8_t value)
{
    char buffer[8];
    // Precision 2 pads to at least two digits: 7 gives "07" and 200 gives "200", and eight bytes
    // hold the longest result.
    std::snprintf(buffer, sizeof buffer, "%.2d", static_cast<int>(value));
    return buffer;
}

}  // namespace korvel::texts
