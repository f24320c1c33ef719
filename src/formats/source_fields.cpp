/*
 * Builds the table of a command word's fields that the source text reads and writes, and converts
 * between a field's value and its text. Each FieldRule row reaches its CommandFields member
 * through a getter and a setter made from a pointer to member, so every field reads and writes as
 * one byte. MakeFields turns the rows, once, into SourceField entries that also hold each value's
 * full-view text. SourceFields keeps those entries, and FindSourceField searches them by name.
 * SourceValueText and ReadSourceValue use the same aliases and texts in opposite directions, and
 * the writer picks a text only after checking that the reader maps it back to the same value.
 */
#include "formats/source_fields.h"

#include <algorithm>
#include <array>
#include <utility>

#include "formats/source_syntax.h"
#include "model/full_view_columns.h"

namespace korvel {
namespace {

// Reads a bool field as 0 or 1, so that flags share the byte-valued getter type of every other
// field.
template <bool CommandFields::*member>
std::uint8_t GetFlag(const CommandFields& f)
{
    return f.*member ? 1 : 0;
}
template <bool CommandFields::*member>
void SetFlag(CommandFields& f, std::uint8_t value)
{
    // Any nonzero value sets the flag.
    f.*member = value != 0;
}
template <std::uint8_t CommandFields::*member>
std::uint8_t GetNumber(const CommandFields& f)
{
    return f.*member;
}
template <std::uint8_t CommandFields::*member>
void SetNumber(CommandFields& f, std::uint8_t value)
{
    f.*member = value;
}
template <TriggerState CommandFields::*member>
std::uint8_t GetTrigger(const CommandFields& f)
{
    return static_cast<std::uint8_t>(f.*member);
}
template <TriggerState CommandFields::*member>
void SetTrigger(CommandFields& f, std::uint8_t value)
{
    // The value is cast as given. The values it receives stay below the rule's count of 3: they
    // come from MakeFields' loop, from ReadSourceValue, or from the source reader's range check.
    f.*member = static_cast<TriggerState>(value);
}
// The full view shows whether the counter counts: the hold bit the other way round.
std::uint8_t GetCounterCounts(const CommandFields& f) { return f.CounterHold ? 0 : 1; }
// CounterCounts 1 stores CounterHold as false and 0 stores it as true, so GetCounterCounts gives
// back the value that was set.
void SetCounterCounts(CommandFields& f, std::uint8_t value) { f.CounterHold = value == 0; }

// Each alias names one of its field's numbers. Values with no alias, such as 0, 1 and 4 of
// ShiftIn, are written by their text or their number instead.
constexpr SourceAlias kRSourceAliases[]{{"zero", 0}, {"regs", 1}, {"ram", 2}, {"word", 3}};
constexpr SourceAlias kAluFuncAliases[]{{"zero", 0}, {"subr", 1}, {"subs", 2}, {"add", 3},
                                        {"xor", 4},  {"or", 5},   {"and", 6},  {"one", 7}};
constexpr SourceAlias kShifterAliases[]{{"none", 0}, {"left", 1}, {"right", 2}, {"swap", 3}};
constexpr SourceAlias kCarryInAliases[]{{"zero", 0}, {"one", 1}, {"carry", 2}, {"notcarry", 3}};
constexpr SourceAlias kShiftInAliases[]{{"q0", 2}, {"carry", 3}, {"sign", 5}, {"cn", 6}, {"nxorv", 7}};
constexpr SourceAlias kCarryFlagAliases[]{{"c8", 0}, {"c16", 1}, {"outright", 2}, {"outleft", 3}};
constexpr SourceAlias kNvzAliases[]{{"low", 0}, {"high", 1}};
constexpr SourceAlias kTriggerAliases[]{{"clear", 0}, {"keep", 1}, {"set", 2}};
constexpr SourceAlias kJumpTypeAliases[]{
    {"next", 0},   {"jump", 1},    {"jumpop", 2},     {"call", 3},  {"ret", 4},     {"push", 5},
    {"loadcnt", 6}, {"pop", 7},    {"jumpif", 8},     {"callif", 9}, {"retif", 10}, {"stackif", 11},
    {"loop", 12},  {"repeat", 13}, {"branch", 14},    {"callbranch", 15},
};
constexpr SourceAlias kRamOpAliases[]{{"read", 0}, {"hold", 1}, {"write", 2}, {"writebyte", 3}};
// JumpCond has no alias for 4; SourceValueText writes that value by its text or its number.
constexpr SourceAlias kJumpCondAliases[]{{"c", 0}, {"v", 1}, {"z", 2}, {"n", 3}, {"t2", 5}, {"t3", 6}, {"t4", 7}};

// One row of the table. The function pointers and the span keep it a literal type, so the whole
// table is a constexpr array that is checked at compile time.
struct FieldRule {
    Column column;
    // The field takes 0 to valueCount - 1: 2 values for a flag, 3 for a trigger, 256 for Constant.
    int valueCount;
    std::uint8_t (*get)(const CommandFields&);
    void (*set)(CommandFields&, std::uint8_t);
    std::span<const SourceAlias> aliases;
};

// A flag has two values, 0 and 1, and no aliases.
template <bool CommandFields::*member>
constexpr FieldRule Flag(Column column)
{
    return {column, 2, GetFlag<member>, SetFlag<member>, {}};
}
template <std::uint8_t CommandFields::*member>
constexpr FieldRule Number(Column column, int valueCount, std::span<const SourceAlias> aliases = {})
{
    return {column, valueCount, GetNumber<member>, SetNumber<member>, aliases};
}
// A trigger has three states, named by kTriggerAliases.
template <TriggerState CommandFields::*member>
constexpr FieldRule Trigger(Column column)
{
    return {column, 3, GetTrigger<member>, SetTrigger<member>, kTriggerAliases};
}

// Every field's column of the full view, in order.
constexpr std::array<FieldRule, kFieldColumns.size()> kRules{{
    Number<&CommandFields::RegAddrB>(Column::RegAddrB, 16),
    Number<&CommandFields::RegAddrA>(Column::RegAddrA, 16),
    Flag<&CommandFields::AddrAFromWord>(Column::AddrAFromWord),
    Flag<&CommandFields::AddrBFromWord>(Column::AddrBFromWord),
    Flag<&CommandFields::RegWriteLow>(Column::RegWriteLow),
    Flag<&CommandFields::RegWriteHigh>(Column::RegWriteHigh),
    Flag<&CommandFields::SEnable>(Column::SEnable),
    Number<&CommandFields::RSource>(Column::RSource, 4, kRSourceAliases),
    Flag<&CommandFields::SignExtend>(Column::SignExtend),
    Number<&CommandFields::AluFunc>(Column::AluFunc, 8, kAluFuncAliases),
    Number<&CommandFields::Shifter>(Column::Shifter, 4, kShifterAliases),
    Number<&CommandFields::CarryInSel>(Column::CarryInSel, 4, kCarryInAliases),
    Number<&CommandFields::ShiftIn>(Column::ShiftIn, 8, kShiftInAliases),
    Flag<&CommandFields::InitCond>(Column::InitCond),
    Number<&CommandFields::CarryFlagSel>(Column::CarryFlagSel, 8, kCarryFlagAliases),
    Number<&CommandFields::NvzSource>(Column::NvzSource, 2, kNvzAliases),
    Trigger<&CommandFields::Trig4>(Column::Trig4),
    Trigger<&CommandFields::Trig3>(Column::Trig3),
    Trigger<&CommandFields::Trig2>(Column::Trig2),
    Trigger<&CommandFields::Trig1>(Column::Trig1),
    Number<&CommandFields::Constant>(Column::Constant, 256),
    Number<&CommandFields::JumpType>(Column::JumpType, 16, kJumpTypeAliases),
    Flag<&CommandFields::ModOpcode>(Column::ModOpcode),
    Flag<&CommandFields::ModCounter>(Column::ModCounter),
    Flag<&CommandFields::ModPrefix>(Column::ModPrefix),
    Number<&CommandFields::RamOp>(Column::RamOp, 4, kRamOpAliases),
    Flag<&CommandFields::RamStart>(Column::RamStart),
    Flag<&CommandFields::RamEnd>(Column::RamEnd),
    Flag<&CommandFields::Trig2FromAddr>(Column::Trig2FromAddr),
    {Column::CounterCounts, 2, GetCounterCounts, SetCounterCounts, {}},
    Flag<&CommandFields::CounterUp>(Column::CounterUp),
    Flag<&CommandFields::OpcodeWrite>(Column::OpcodeWrite),
    Flag<&CommandFields::CounterLoad>(Column::CounterLoad),
    Flag<&CommandFields::RamDataWrite>(Column::RamDataWrite),
    Flag<&CommandFields::RamAddrWrite>(Column::RamAddrWrite),
    Flag<&CommandFields::FlagN>(Column::FlagN),
    Flag<&CommandFields::FlagZ>(Column::FlagZ),
    Flag<&CommandFields::FlagV>(Column::FlagV),
    Flag<&CommandFields::FlagC>(Column::FlagC),
    Flag<&CommandFields::CondInvert>(Column::CondInvert),
    Number<&CommandFields::JumpCond>(Column::JumpCond, 8, kJumpCondAliases),
}};
// The rules and kFieldColumns are compared column by column. A rule that is added, dropped or put
// out of order fails the build instead of shifting every later field's slot.
static_assert(std::ranges::equal(kRules, kFieldColumns, {}, &FieldRule::column), "a rule for each field, in column order");

// Builds one SourceField per rule, in the table's order; SourceFields keeps the result for the
// rest of the program's run.
std::vector<SourceField> MakeFields()
{
    std::vector<SourceField> fields;
    for (const FieldRule& rule : kRules) {
        SourceField field;
        field.column = rule.column;
        field.name = FullViewColumnName(rule.column);
        field.valueCount = rule.valueCount;
        field.get = rule.get;
        field.set = rule.set;
        field.aliases = rule.aliases;
        // The texts are the full view's, of a command that holds each value.
        for (int value = 0; value < rule.valueCount; ++value) {
            // Each value is set on a fresh decode of the empty command word, so the cell text
            // shows this field alone, with every other field as in the empty command.
            CommandFields f = DecodeCommand(kEmptyCommandWord);
            rule.set(f, static_cast<std::uint8_t>(value));
            field.texts.push_back(FullViewCellText(f, 0, rule.column));
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

// The digit's value in the base, with hexadecimal letters in either case, or -1. For example, "2"
// in base 2 gives 2, which is not below 2, so the result is -1.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Decimal digits, "0x" and hexadecimal digits, or "0b" and binary digits: the digits, and their
// base; else nothing.
std::optional<std::pair<std::string_view, int>> NumberDigits(std::string_view token)
{
    int base = 10;
    // A prefix counts only when at least one character follows it: "0x" alone stays decimal and
    // then fails on its "x".
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        base = 16;
        token.remove_prefix(2);
    } else if (token.size() > 2 && token[0] == '0' && (token[1] == 'b' || token[1] == 'B')) {
        base = 2;
        token.remove_prefix(2);
    }
    // Every remaining character must be a digit of the base, and an empty token is no number.
    if (token.empty() || !std::all_of(token.begin(), token.end(), [base](char c) { return DigitValue(c, base) >= 0; })) {
        return std::nullopt;
    }
    return std::pair{token, base};
}

// The value is checked after each digit, so even a long string stops before int can overflow. For
// a Constant (256 values), "300" gives 3, then 30, then 300 and is refused. Leading zeros, as in
// "007", are accepted.
std::optional<std::uint8_t> NumberValue(std::string_view digits, int base, int valueCount)
{
    int value = 0;
    for (const char c : digits) {
        value = value * base + DigitValue(c, base);
        if (value >= valueCount) return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

// A text needs quotes where it holds more than plain characters, or where it would read as a
// number without them.
std::string QuotedWhereNeeded(const std::string& text)
{
    // The empty text is not plain, so it is written as "".
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsPlainValueCharacter(c); });
    // A plain text that would read as a number, such as "10", gets quotes, because ReadSourceValue
    // reads an unquoted number as the value's own number.
    if (plain && !NumberDigits(text)) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote or a backslash gets a backslash before it, because the source reader takes the
        // byte after a backslash as it stands.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Only A to Z are folded. Other bytes, including those of UTF-8 texts, must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsSourceNumber(std::string_view token)
{
    return NumberDigits(token).has_value();
}

// Names of different lengths never match.
bool SameAsciiName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::span<const SourceField> SourceFields()
{
    // Built on the first call; the language makes this initialisation happen once.
    static const std::vector<SourceField> fields = MakeFields();
    return fields;
}

const SourceField* FindSourceField(std::string_view name)
{
    for (const SourceField& field : SourceFields()) {
        // Field names are compared whatever their case, and the first match is returned.
        if (SameAsciiName(field.name, name)) return &field;
    }
    return nullptr;
}

std::string SourceValueText(const SourceField& field, std::uint8_t value)
{
    for (const SourceAlias& alias : field.aliases) {
        if (alias.value == value) return std::string(alias.name);
    }
    const std::string& text = field.texts[value];
    const std::string number = std::to_string(value);
    // The text is used only when it differs from the number and ReadSourceValue, reading it as
    // quoted, gives this value back. A text that an earlier value also has, or that matches an
    // alias or an earlier text in another case, reads as that earlier value, so this value falls
    // back to its number.
    if (text != number && ReadSourceValue(field, text, true) == value) return QuotedWhereNeeded(text);
    return number;
}

std::optional<std::uint8_t> ReadSourceValue(const SourceField& field, std::string_view token, bool quoted)
{
    if (!quoted) {
        // An unquoted number decides alone: a number out of range gives nothing, and aliases and
        // texts are not tried.
        if (const auto number = NumberDigits(token)) return NumberValue(number->first, number->second, field.valueCount);
    }
    for (const SourceAlias& alias : field.aliases) {
        if (SameAsciiName(alias.name, token)) return alias.value;
    }
    // An exact text is tried before one that differs only in case, so two texts that differ only
    // in case each read as their own value when written exactly.
    const auto exact = std::find(field.texts.begin(), field.texts.end(), token);
    if (exact != field.texts.end()) return static_cast<std::uint8_t>(exact - field.texts.begin());
    const auto similar = std::find_if(field.texts.begin(), field.texts.end(),
                                      [token](const std::string& text) { return SameAsciiName(text, token); });
    if (similar != field.texts.end()) return static_cast<std::uint8_t>(similar - field.texts.begin());
    return std::nullopt;
}

}  // namespace korvel
