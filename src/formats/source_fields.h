#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/command_word.h"
#include "model/full_view_columns.h"

// The fields of a command word as the source text names them.
namespace korvel {

// A short ASCII name for a value whose text is long or not ASCII ("call" for "Безусл. к
// подпрограмме по адресу из РгМК").
struct SourceAlias {
    std::string_view name;
    std::uint8_t value;
};

struct SourceField {
    std::string_view name;            // the full view's column name
    Column column = Column::Address;  // the full view's column
    int valueCount = 0;               // the values are 0 to valueCount - 1
    std::uint8_t (*get)(const CommandFields&) = nullptr;
    void (*set)(CommandFields&, std::uint8_t) = nullptr;
    std::span<const SourceAlias> aliases;
    // The full view's text of each value.
    std::vector<std::string> texts;
};

// Every field, in the full view's column order.
[[nodiscard]] std::span<const SourceField> SourceFields();
// The field of that name, whatever its letters' case; nothing for another name.
[[nodiscard]] const SourceField* FindSourceField(std::string_view name);

// The value as the source writes it: its alias, else its text where that reads back as this
// value and is not its number (in quotes where it needs them), else its number.
[[nodiscard]] std::string SourceValueText(const SourceField& field, std::uint8_t value);
// Whether the token is a number: decimal digits, "0x" and hexadecimal digits, or "0b" and binary
// digits.
[[nodiscard]] bool IsSourceNumber(std::string_view token);
// A value given as an alias (whatever the case), as one of the field's texts (the first value
// with that text), or as a number (decimal, hexadecimal after "0x", binary after "0b"). A number without quotes
// is always the value's number, whatever text another value has; a quoted token is never a
// number, so a text that reads as one is given in quotes.
[[nodiscard]] std::optional<std::uint8_t> ReadSourceValue(const SourceField& field, std::string_view token, bool quoted);

// Letters compared whatever their case (ASCII only).
[[nodiscard]] bool SameAsciiName(std::string_view a, std::string_view b);

}  // namespace korvel
