/*
 * Reads a program's source text into program entries, together with the labels, equates and
 * presets it defines. Each line is a directive, a label, or a command made of presets and
 * name=value fields with an optional comment. Expressions are parsed into postfix tokens kept in
 * shared vectors and referred to by index. A value whose names are not yet defined leaves its
 * equate or command pending, and finish settles the equates in dependency order before the
 * commands. Included files are read in place under one line count, which read turns back into each
 * file's own lines; any error empties the program.
 */
#include "formats/source_reader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "files/memory_image.h"
#include "files/program_file.h"
#include "formats/source_comment.h"
#include "formats/source_excerpt.h"
#include "formats/source_fields.h"
#include "formats/plain_text.h"
#include "formats/source_syntax.h"
#include "program/comment_line.h"
#include "program/text_lines.h"

namespace korvel {
namespace {

// Used only in the message about a label beyond the constant's range; Constant itself takes 256
// values.
constexpr int kHighestConstant = 255;
// A slot for each field by its column, and slot 0 for the unused bits.
constexpr std::size_t kSlots = 42;
// The slot of "unused=" assignments; it holds no field, so usePreset's copy loop starts at slot 1.
constexpr std::size_t kUnusedSlot = 0;
// One place per bit of the word, for telling where each unused bit was given.
constexpr std::size_t kWordBits = kCommandWordSize * 8;
// The directives, as messages list them.
constexpr std::string_view kDirectiveNames = ".align, .define, .equ, .include, .org and .size";
// Parentheses in an expression nest at most this deep.
constexpr int kMaxParentheses = 64;

// A place in the text, as messages give it; the line is counted over every file read, the
// included ones in their place, until the messages are made (SourceReader::fileLine).
struct Place {
    // Counted over every file read, until read maps it back to a file's own line.
    int line = 0;
    // Counted in characters from 1, not in bytes (see here).
    int column = 0;
};

// What a token of an expression does, in postfix order: a number or a name gives a value, an
// operator takes one or two.
enum class Op : std::uint8_t { Number, Name, Negate, Not, Multiply, Divide, Modulo, Add, Subtract, ShiftLeft, ShiftRight, And, Xor, Or };

// One postfix token: number is used for Op::Number, name for Op::Name, and place tells where an
// error about it lies.
struct Token {
    Op op = Op::Number;
    std::int64_t number = 0;
    // Points into the source, an included file's text or m_names; deques keep their strings in
    // place as they grow, so the view stays valid.
    std::string_view name;
    Place place;
};

// An expression's tokens, in postfix order, and where it starts.
struct Expression {
    // An index into m_tokens. Expressions themselves are referred to as 1 + their index in
    // m_expressions, so that 0 can mean none.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Place place;
};

// The expression a field is given: 1 + its index, 0 for none; and the call of a preset with
// parameters whose arguments give the names of its parameters: 1 + its index, 0 for none, or
// kOwnParameters for the parameters of the preset that these parts are of.
struct FieldExpression {
    // 1 + an index into m_expressions; 0 when the slot's value is a plain number.
    std::uint32_t expression = 0;
    // 1 + an index into m_scopes, kOwnParameters, or 0 when the expression can name no parameter.
    std::uint32_t scope = 0;
};
// Cannot be a real 1-based scope index, because kMaxPresetCalls keeps m_scopes far below it.
constexpr std::uint32_t kOwnParameters = 0xFFFFFFFF;
// Arguments pass through at most this many presets with parameters.
constexpr int kMaxPresetDepth = 16;
// The calls of presets with parameters that a source keeps, each with its arguments, are at most
// this many (a preset that passes its parameters on keeps a copy of each call that it makes, and
// each command that is left for the end keeps its own).
constexpr std::size_t kMaxPresetCalls = std::size_t{1} << 20;

// What the fields of a line or of a preset make of a word: the value of each field given (or the
// expression that gives it), and the unused bits. It is of one size however long the chain of
// presets that made it, so that each preset copies no more than the one before.
struct WordParts {
    // Indexed by slot, which is the field's column value; a slot counts only where given is set.
    std::array<std::uint8_t, kSlots> values{};
    // The slots that a field or a preset set, so that unset fields keep the empty command word's
    // value.
    std::bitset<kSlots> given;
    std::array<FieldExpression, kSlots> expressions{};
    // Bits that are ORed into the encoded word, after checkUnused has confirmed that no field
    // holds them.
    CommandWord unused{};
    std::array<Place, kWordBits> unusedPlaces{};  // where each unused bit was given
};

// A command whose word waits for names that later lines define, or whose line has an error and
// whose names are only marked as used.
struct PendingCommand {
    // The index of the command's entry in m_program.
    std::size_t entry = 0;
    WordParts parts;
    // The line had an error: at the end its expressions are only evaluated to mark the names they
    // use, and its word stays the empty one.
    bool refused = false;
};

// Done: the value is known. Later: a name in it is not yet defined. Failed: its error has been
// told.
enum class Status : std::uint8_t { Done, Later, Failed };
struct Evaluated {
    Status status = Status::Failed;
    std::int64_t value = 0;
    // Lets a Constant that names a label be checked against JumpType, and its range error name the
    // label.
    bool label = false;  // the expression is the name of a label alone
};

// An equate starts as Later. Its value is taken at once where its names are known; otherwise
// settleEquates takes it.
struct Equate {
    std::uint32_t expression = 0;
    Place place;
    Status status = Status::Later;
    // True while the equate is on settleEquates' stack, so that a name leading back to it is found
    // as a cycle.
    bool evaluating = false;
    std::int64_t value = 0;
};

// Its parts hold only what its fields set; usePreset layers them onto a command's parts.
struct Preset {
    WordParts parts;
    std::vector<std::string_view> parameters;
    // Counted over every file, so lineName can say which file an earlier definition is in.
    int line = 0;
    // A view into the defining line, kept for the listing's presets.
    std::string_view text;  // its fields as written
};

// A call of a preset with parameters: its arguments, each an expression of the caller's scope.
// The calls that preset lines make are copied for each command that uses them, with their own
// parameters given, so that a command's every expression has every name it may use.
struct Scope {
    // Points to a value in m_presets; map values stay where they are as the map grows.
    const Preset* preset = nullptr;
    // The call's arguments sit together in m_arguments, in the order of the preset's parameters.
    std::uint32_t firstArgument = 0;
    std::uint32_t arguments = 0;
    Place place;         // the call on the command's line
    // 1 when no argument uses another call's parameters; each pass through another call adds one,
    // and usePreset refuses more than kMaxPresetDepth.
    int depth = 1;       // the calls that its arguments pass through
    // Such a call must be copied for each use of the preset that is being defined, because its
    // arguments' values differ with each use.
    bool own = false;    // an argument names the parameters of the preset being defined
};

struct Argument {
    FieldExpression given;
    // An argument is evaluated once; later names of the same parameter take the stored value.
    Status status = Status::Later;  // its value, once Done
    std::int64_t value = 0;
};

struct Label {
    std::size_t address = 0;
    Place place;
    // Set when any expression evaluates the label's name; finish warns about labels never used.
    bool used = false;
};

// A value as the line gives it: the text without its quotes, and where that text starts.
struct GivenValue {
    // The quotes and the backslashes before escaped bytes are removed.
    std::string text;
    bool quoted = false;
    std::size_t at = 0;
};

// A higher precedence binds tighter.
struct BinaryOperator {
    Op op;
    std::size_t length;
    int precedence;
};

// The binary operator at the start of the text, as C ranks them.
std::optional<BinaryOperator> BinaryOperatorAt(std::string_view text)
{
    // The shifts are checked first, as the only two-character operators; "<" and ">" alone are no
    // operators.
    if (text.starts_with("<<")) return BinaryOperator{Op::ShiftLeft, 2, 4};
    if (text.starts_with(">>")) return BinaryOperator{Op::ShiftRight, 2, 4};
    if (text.empty()) return std::nullopt;
    switch (text.front()) {
    // As in C, "*", "/" and "%" bind tightest, then "+" and "-", the shifts, "&", "^" and "|": "1
    // + 2 << 3" is (1 + 2) << 3, which is 24.
    case '*': return BinaryOperator{Op::Multiply, 1, 6};
    case '/': return BinaryOperator{Op::Divide, 1, 6};
    case '%': return BinaryOperator{Op::Modulo, 1, 6};
    case '+': return BinaryOperator{Op::Add, 1, 5};
    case '-': return BinaryOperator{Op::Subtract, 1, 5};
    case '&': return BinaryOperator{Op::And, 1, 3};
    case '^': return BinaryOperator{Op::Xor, 1, 2};
    case '|': return BinaryOperator{Op::Or, 1, 1};
    default: return std::nullopt;
    }
}

// The operator applied, or why it can not be.
std::optional<std::int64_t> Apply(Op op, std::int64_t a, std::int64_t b, Phrase& why)
{
    // Additions, subtractions and multiplications that overflow, and the one division that
    // overflows, break out of the switch to the common message at its end.
    std::int64_t result = 0;
    switch (op) {
    case Op::Add:
        if (!__builtin_add_overflow(a, b, &result)) return result;
        break;
    case Op::Subtract:
        if (!__builtin_sub_overflow(a, b, &result)) return result;
        break;
    case Op::Multiply:
        if (!__builtin_mul_overflow(a, b, &result)) return result;
        break;
    case Op::Divide:
    case Op::Modulo:
        if (b == 0) {
            why = op == Op::Divide ? Phrase("division by zero") : Phrase("the remainder of a division by zero");
            return std::nullopt;
        }
        // The lowest int64 value divided by -1 has no int64 result.
        if (a == std::numeric_limits<std::int64_t>::min() && b == -1) break;
        return op == Op::Divide ? a / b : a % b;
    case Op::ShiftLeft:
    case Op::ShiftRight:
        // A negative shift count, or one of 64 bits or more, is refused with its own message.
        if (b < 0 || b > 63) {
            why = {"a shift is by 0 to 63 bits, not %1", {std::to_string(b)}};
            return std::nullopt;
        }
        // Since C++20 a right shift of a negative value is arithmetic: -8 >> 1 gives -4.
        if (op == Op::ShiftRight) return a >> b;
        // The left shift is refused when it would lose bits. With b = 62 the bound is 1, so 1 <<
        // 62 is taken and 2 << 62 is refused; the shift itself runs on unsigned bits.
        if (a < (std::numeric_limits<std::int64_t>::min() >> b) || a > (std::numeric_limits<std::int64_t>::max() >> b)) break;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) << b);
    case Op::And: return a & b;
    case Op::Xor: return a ^ b;
    case Op::Or: return a | b;
    default: break;
    }
    why = Phrase("the value does not fit in the 64 bits an expression holds");
    return std::nullopt;
}

// One reader per text; read is called once, as it moves the program and the messages out.
class SourceReader {
public:
    // load is null when the text is read without a file name, and then .include is refused.
    SourceReader(std::string_view text, std::string_view fileName, const SourceLoader* load)
        : m_text(text), m_fileName(fileName), m_load(load)
    {
    }
    SourceReadResult read();

private:
    // The lines of the source or of an included file.
    void readText(std::string_view text, int instance);
    void readLine(std::string_view line);
    void readInclude(std::size_t start);
    // A line as messages name it: its number, with its file where that is not the one read now.
    Phrase lineName(int line) const;
    // The file and line of a line of the text read, counted over every file.
    [[nodiscard]] std::pair<int, int> fileLine(int line) const;
    [[nodiscard]] SourcePlace sourcePlace(Place place) const;
    void readDirective();
    void readDefine();
    void readEquate();
    // .org and .align: the commands up to an address.
    void readAddress(std::size_t start, bool align);
    void readSize(std::size_t start);
    void readCommand(std::optional<std::pair<std::string_view, std::size_t>> label);
    void readComment(ProgramEntry& entry);
    bool readAssignments(WordParts& parts);
    // Read: the field is set; Refused: its error is told and the line reads on; Lost: the line
    // cannot be read further.
    enum class Outcome : std::uint8_t { Read, Refused, Lost };
    Outcome readAssignment(std::string_view name, std::size_t nameAt, WordParts& parts, std::bitset<kSlots>& own);
    std::optional<GivenValue> readValue();
    bool readUnused(const GivenValue& value, WordParts& parts);
    bool checkUnused(const CommandFields& fields, const WordParts& parts);
    void finish();

    // Expressions: read from the line's bytes from to end, their tokens kept in m_tokens.
    std::optional<std::uint32_t> readExpression(std::size_t from, std::size_t end);
    bool readBinary(int lowest, int depth);
    bool readOperand(int depth);
    void skipExpressionBlanks();
    // The value of an expression. Before the end of the source a name not yet defined leaves it
    // for later; at the end (final) it is an error. Quiet tells no error but unknown names.
    Evaluated evaluate(FieldExpression given, bool final, bool quiet, const SourceField* bareField);
    Evaluated evaluateName(const Token& token, std::uint32_t scope, bool final, bool quiet, const SourceField* bareField);
    // A preset's fields taken into the parts, the preset called with the arguments that start at
    // the current place (after its name); false after an error.
    bool usePreset(const Preset& preset, std::string_view name, std::size_t nameAt, WordParts& parts);
    std::uint32_t rebind(std::uint32_t scope, std::uint32_t call, std::vector<std::pair<std::uint32_t, std::uint32_t>>& copied);
    Evaluated evaluateField(const SourceField& field, FieldExpression given, bool final, bool quiet);
    void settleEquates();
    // Gives the command its word; Later while a name in it is not yet known.
    Status settleCommand(PendingCommand& command, bool final);
    void skipBlanks();
    [[nodiscard]] bool atEnd() const { return m_pos >= m_line.size(); }
    [[nodiscard]] bool atLineEnd() const { return atEnd() || m_line[m_pos] == '#'; }
    std::string_view readName();
    // The place of the byte at of this line.
    Place here(std::size_t at);
    // Always false, so callers can end with return error(...).
    bool error(std::size_t at, Phrase text) { return report(here(at), std::move(text), false); }
    // Records the message; it returns false in every case.
    bool report(Place place, Phrase text, bool warning);
    // Gives a string a lasting place and returns a view of it.
    std::string_view keep(std::string text);

    std::string_view m_text;
    std::string m_fileName;
    // Maps an include's path to its text.
    const SourceLoader* m_load = nullptr;
    // Each reading of a file: the source itself first, then each file as it is included.
    struct Instance {
        // Normalised and relative to the including file's directory; for the source itself, the
        // name it was given.
        std::string path;
        // -1 for the source itself.
        int parent = -1;
        Place includedAt;  // the .include line in the parent
    };
    // Index 0 is the source itself; each include adds one entry, even when the same file is
    // included again.
    std::vector<Instance> m_instances;
    // Where the lines of each instance start in the count of lines over every file.
    struct Segment {
        // The instance's lines run from this global line to the next segment.
        int firstLine = 0;  // counted over every file
        int instance = 0;
        int fileLine = 0;  // the same line in its file
    };
    // Appended as lines are read, so sorted by firstLine; fileLine searches them.
    std::vector<Segment> m_segments;
    // Kept in a deque so that views into earlier texts stay valid as more are added.
    std::deque<std::string> m_texts;  // the included files' texts, which names point into
    int m_instance = 0;
    int m_fileLineNumber = 0;
    // The source and all included texts together, kept within kMaxSourceFileSize.
    std::size_t m_totalSize = 0;
    // The line being read, with its trailing blanks removed.
    std::string_view m_line;
    std::size_t m_pos = 0;
    // Goes on rising across included files; this is what Place.line holds.
    int m_lineNumber = 0;  // counted over every file read, the included ones at their place
    // The last byte of the line whose column was counted, so that many places on one long
    // line count it once.
    std::size_t m_countedAt = 0;
    // The column of byte m_countedAt.
    int m_countedColumn = 1;

    std::vector<SourceMessage> m_messages;
    // Counts errors only; warnings never count towards kMaxSourceErrors.
    std::size_t m_errors = 0;
    std::optional<SourceMessage> m_stopped;  // "too many errors", told last

    Microprogram m_program;
    // A deque, because views into its strings must stay valid as more are kept.
    std::deque<std::string> m_names;  // label names given in quotes, where views can point
    // Keys are views into line texts or m_names, which outlive the map.
    std::map<std::string_view, Label, std::less<>> m_labels;
    // Labels on lines of their own or before .org, waiting for the next command to give them its
    // address.
    std::vector<std::pair<std::string_view, Place>> m_pendingLabels;
    std::map<std::string_view, Preset, std::less<>> m_presets;
    std::map<std::string_view, Equate, std::less<>> m_equates;
    // Definition order, so that settleEquates reports cycles and errors in a fixed order.
    std::vector<std::string_view> m_equateOrder;
    std::vector<Token> m_tokens;
    std::vector<Expression> m_expressions;
    // Shared by nested evaluations: an argument evaluated in the middle of an expression works
    // above the caller's values and leaves the stack as it found it.
    std::vector<std::int64_t> m_stack;                         // an expression's values, evaluated
    // Unary operators read before an operand; readOperand appends them as tokens after the
    // operand.
    std::vector<std::pair<Op, Place>> m_prefixes;              // an operand's unary operators, read
    std::size_t m_expressionEnd = 0;                           // where the expression read ends
    std::vector<PendingCommand> m_pendingCommands;
    // The line that made each entry; for an entry that .org or .align fills in, that line
    // negated.
    std::vector<int> m_entryLines;
    // Views into the lines, for the listing; empty for entries filled in by .org or .align.
    std::vector<std::string_view> m_entryTexts;
    std::vector<Scope> m_scopes;
    std::vector<Argument> m_arguments;
    // The preset whose line is read, while it has parameters.
    const std::vector<std::string_view>* m_parameters = nullptr;
    // The count that .size gave and where it was given; applied in finish.
    std::optional<std::pair<std::size_t, Place>> m_size;
    // So that a full program is told once, not once for each later command.
    bool m_toldTooMany = false;
};

// Once reading has stopped, nothing more is recorded.
bool SourceReader::report(Place place, Phrase text, bool warning)
{
    if (m_stopped) return false;
    // When kMaxSourceErrors errors have been told, the next error becomes the "too many errors"
    // message, which read appends after sorting; warnings never reach this count.
    if (!warning && m_errors++ == kMaxSourceErrors) {
        m_stopped = SourceMessage{place.line, place.column, false, {"too many errors, stopping"}, {}, {}};
        return false;
    }
    m_messages.push_back({place.line, place.column, warning, std::move(text), {}, {}});
    return false;
}

// The column is counted on from the last byte counted, and only when asked for an earlier byte
// does it restart at column 1. Only bytes that are not UTF-8 continuation bytes (10xxxxxx) count,
// so "é", two bytes, takes one column.
Place SourceReader::here(std::size_t at)
{
    at = std::min(at, m_line.size());
    if (at < m_countedAt) {
        m_countedAt = 0;
        m_countedColumn = 1;
    }
    for (; m_countedAt < at; ++m_countedAt) {
        // The start of a character: an ASCII byte or a UTF-8 lead byte.
        if ((static_cast<unsigned char>(m_line[m_countedAt]) & 0xC0) != 0x80) ++m_countedColumn;
    }
    return {m_lineNumber, m_countedColumn};
}

// The deque keeps the string in place, so the returned view stays valid until the reader goes.
std::string_view SourceReader::keep(std::string text)
{
    return m_names.emplace_back(std::move(text));
}

void SourceReader::skipBlanks()
{
    while (!atEnd() && IsBlank(m_line[m_pos])) ++m_pos;
}

// Empty, and the position unmoved, when the byte here cannot start a name.
std::string_view SourceReader::readName()
{
    const std::size_t start = m_pos;
    if (!atEnd() && IsNameStart(m_line[m_pos])) {
        while (!atEnd() && IsNameCharacter(m_line[m_pos])) ++m_pos;
    }
    return m_line.substr(start, m_pos - start);
}

// Reads every line, includes in place, then settles what waited and maps messages and origins back
// to their files.
SourceReadResult SourceReader::read()
{
    m_instances.push_back({m_fileName, -1, {}});
    m_totalSize = m_text.size();
    readText(m_text, 0);
    // After "too many errors", no pending value is settled, so no message follows the stop.
    if (!m_stopped) finish();
    // The sort is by global line, so messages follow the text as read, with included files at
    // their place. It is stable, so messages at one place keep the order they were told.
    std::stable_sort(m_messages.begin(), m_messages.end(), [](const SourceMessage& a, const SourceMessage& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    // Added after the sort, so "too many errors" comes last whatever its place.
    if (m_stopped) m_messages.push_back(std::move(*m_stopped));
    // The lines counted over every file become lines of their own files.
    for (SourceMessage& message : m_messages) {
        const auto [instance, line] = fileLine(message.line);
        message.line = line;
        // Messages in the source itself name no file; DescribeSourceMessage uses the source's name
        // for them.
        if (instance == 0) continue;
        message.file = m_instances[static_cast<std::size_t>(instance)].path;
        // The include chain, innermost first: each step gives the .include line in its parent.
        for (int at = instance; at != 0; at = m_instances[static_cast<std::size_t>(at)].parent) {
            message.includedFrom.push_back(sourcePlace(m_instances[static_cast<std::size_t>(at)].includedAt));
        }
    }
    SourceReadResult result{std::move(m_program), std::move(m_messages), {}, {}};
    // An error message drops the whole program, leaving no origins or symbols either; warnings
    // alone keep it.
    if (!result.ok()) {
        result.program.clear();
        return result;
    }
    result.origins.resize(result.program.size());
    for (std::size_t entry = 0; entry < m_entryLines.size() && entry < result.origins.size(); ++entry) {
        if (m_entryLines[entry] <= 0) continue;
        const auto [instance, line] = fileLine(m_entryLines[entry]);
        result.origins[entry] = {instance == 0 ? std::string() : m_instances[static_cast<std::size_t>(instance)].path, line, std::string(m_entryTexts[entry])};
    }
    for (const auto& [name, label] : m_labels) result.symbols.labels.emplace_back(name, label.address);
    // The labels come from the map in name order; a stable sort by address keeps names in order
    // among labels at one address.
    std::stable_sort(result.symbols.labels.begin(), result.symbols.labels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [name, equate] : m_equates) result.symbols.equates.emplace_back(name, equate.value);
    // A preset with parameters is listed as NAME(a, b).
    for (const auto& [name, preset] : m_presets) {
        std::string called(name);
        for (std::size_t i = 0; i < preset.parameters.size(); ++i) {
            called += (i == 0 ? "(" : ", ") + std::string(preset.parameters[i]);
        }
        if (!preset.parameters.empty()) called += ')';
        result.symbols.presets.emplace_back(std::move(called), std::string(preset.text));
    }
    return result;
}

void SourceReader::readText(std::string_view text, int instance)
{
    // Every file may start with a UTF-8 byte-order mark, which is not part of its first line.
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    m_instance = instance;
    m_fileLineNumber = 0;
    m_segments.push_back({m_lineNumber + 1, instance, 1});
    ForEachLine(text, [this](std::string_view line) {
        ++m_lineNumber;
        ++m_fileLineNumber;
        readLine(line);
        // The callback returns false once too many errors have stopped reading.
        return !m_stopped;
    });
}

std::pair<int, int> SourceReader::fileLine(int line) const
{
    const auto after = std::upper_bound(m_segments.begin(), m_segments.end(), line, [](int l, const Segment& s) { return l < s.firstLine; });
    // A line before every segment, such as 0, is taken as the source's own.
    if (after == m_segments.begin()) return {0, line};
    const Segment& segment = *(after - 1);
    return {segment.instance, segment.fileLine + line - segment.firstLine};
}

SourcePlace SourceReader::sourcePlace(Place place) const
{
    const auto [instance, line] = fileLine(place.line);
    return {instance == 0 ? std::string() : m_instances[static_cast<std::size_t>(instance)].path, line, place.column};
}

// A line in the file being read is named by its number alone, and a line in another file by its
// number and that file.
Phrase SourceReader::lineName(int line) const
{
    const auto [instance, fileLineNumber] = fileLine(line);
    if (instance == m_instance) return std::to_string(fileLineNumber);
    const std::string& path = m_instances[static_cast<std::size_t>(instance)].path;
    if (path.empty()) return {"%1 of the source", {std::to_string(fileLineNumber)}};
    return {"%1 of %2", {std::to_string(fileLineNumber), path}};
}

// The file name is in quotes, and a backslash takes the next byte as it stands.
void SourceReader::readInclude(std::size_t start)
{
    skipBlanks();
    const std::size_t nameAt = m_pos;
    std::string name;
    bool closed = false;
    if (!atEnd() && m_line[m_pos] == '"') {
        for (++m_pos; !atEnd() && m_line[m_pos] != '"'; ++m_pos) {
            if (m_line[m_pos] == '\\' && m_pos + 1 < m_line.size()) ++m_pos;
            name += m_line[m_pos];
        }
        closed = !atEnd();
        if (closed) ++m_pos;
    }
    skipBlanks();
    if (!closed || name.empty() || !atLineEnd()) {
        error(nameAt, {".include needs a file name in quotes: .include \"FILE\""});
        return;
    }
    const Instance& including = m_instances[static_cast<std::size_t>(m_instance)];
    // The path is relative to the including file's directory and normalised lexically, so that
    // "a/../b.src" and "b.src" compare as the same file in the cycle check.
    const std::string path = (std::filesystem::path(including.path).parent_path() / name).lexically_normal().generic_string();
    // Also refused when the loader holds no function.
    if (m_load == nullptr || !*m_load) {
        error(start, {"this source can not include files: it is not read from a file"});
        return;
    }
    // The chain of includes that leads here, the outermost first.
    std::vector<int> chain;
    // Walks the parents up to the source (parent -1), putting each in front.
    for (int at = m_instance; at >= 0; at = m_instances[static_cast<std::size_t>(at)].parent) chain.insert(chain.begin(), at);
    // A file that is already in the chain would include itself forever. The message lists the
    // chain, such as "a -> b -> a".
    for (const int at : chain) {
        if (m_instances[static_cast<std::size_t>(at)].path != path) continue;
        std::string names;
        for (const int each : chain) names += m_instances[static_cast<std::size_t>(each)].path + " -> ";
        error(nameAt, {"\"%1\" includes itself: %2", {SourceExcerpt(name), names + path}});
        return;
    }
    // A chain longer than kMaxIncludeDepth would nest the recursive readText calls deeper than the
    // limit allows.
    if (static_cast<int>(chain.size()) > kMaxIncludeDepth) {
        error(start, {"includes nest more than %1 deep", {std::to_string(kMaxIncludeDepth)}});
        return;
    }
    SourceFileText loaded = (*m_load)(path);
    if (!loaded.ok()) {
        error(nameAt, {"can not include \"%1\": %2", {SourceExcerpt(path), std::move(loaded.error)}});
        return;
    }
    // The space left within the limit; min keeps the subtraction from wrapping when the total
    // already reaches it.
    if (loaded.text.size() > kMaxSourceFileSize - std::min(m_totalSize, kMaxSourceFileSize)) {
        error(nameAt, {"the source and the files it includes hold more than the %1 MiB a source may hold", {std::to_string(kMaxSourceFileSize >> 20)}});
        return;
    }
    m_totalSize += loaded.text.size();
    // The text is kept in the deque so that names and labels can point into it.
    const std::string_view text = m_texts.emplace_back(std::move(loaded.text));
    // includedAt is the place of the .include directive itself.
    m_instances.push_back({path, m_instance, here(start)});
    // The include's line is read: what follows is the included file's, then the rest of this one.
    const int instance = m_instance;
    const int fileLineNumber = m_fileLineNumber;
    readText(text, static_cast<int>(m_instances.size()) - 1);
    m_instance = instance;
    m_fileLineNumber = fileLineNumber;
    // The parent resumes at the line after the .include.
    m_segments.push_back({m_lineNumber + 1, instance, fileLineNumber + 1});
}

// Reads one line: blank and "#" lines are passed over, a "." starts a directive, "NAME:" gives a
// label, and what remains is a command.
void SourceReader::readLine(std::string_view line)
{
    // Blanks at the end of a line are nobody's; a comment that ends in one writes it as \x20.
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    m_line = line;
    m_pos = 0;
    m_countedAt = 0;
    m_countedColumn = 1;
    skipBlanks();
    // The line is blank or holds only a "#" comment.
    if (atLineEnd()) return;
    if (m_line[m_pos] == '.') return readDirective();

    std::optional<std::pair<std::string_view, std::size_t>> label;
    const std::size_t start = m_pos;
    const std::string_view name = readName();
    // A label needs its ":" right after the name, with no blank between.
    if (!name.empty() && !atEnd() && m_line[m_pos] == ':') {
        label.emplace(name, start);
        ++m_pos;
        skipBlanks();
        // A label alone on its line waits for the next command.
        if (atLineEnd()) {
            m_pendingLabels.emplace_back(name, here(start));
            return;
        }
    } else {
        // No label: the command is read from the line's first word.
        m_pos = start;
    }
    readCommand(label);
}

// Directive names are matched whatever their case.
void SourceReader::readDirective()
{
    const std::size_t start = m_pos++;
    const std::string_view name = readName();
    if (SameAsciiName(name, "define")) return readDefine();
    if (SameAsciiName(name, "equ")) return readEquate();
    if (SameAsciiName(name, "include")) return readInclude(start);
    if (SameAsciiName(name, "org")) return readAddress(start, false);
    if (SameAsciiName(name, "align")) return readAddress(start, true);
    if (SameAsciiName(name, "size")) return readSize(start);
    // When no name follows the ".", the next byte is shown too, so ".?" is reported as ".?".
    const std::string_view given = m_line.substr(start, m_pos - start + (name.empty() ? 1 : 0));
    error(start, {"unknown directive \"%1\": the directives are %2", {SourceExcerpt(given), std::string(kDirectiveNames)}});
}

// Reads ".equ NAME expression". The value is kept as an expression, evaluated now where its names
// are known and otherwise left for settleEquates.
void SourceReader::readEquate()
{
    skipBlanks();
    const std::size_t nameAt = m_pos;
    const std::string_view name = readName();
    // The name must end at a blank or at the end of the line.
    if (name.empty() || (!atEnd() && !IsBlank(m_line[m_pos]))) {
        error(nameAt, {".equ needs a name for the equate: a letter or \"_\", then letters, digits or \"_\""});
        return;
    }
    // Field names and the keywords can not name an equate, since a field's value would read them
    // the other way.
    if (FindSourceField(name) != nullptr || SameAsciiName(name, kEmptyCommandName) || SameAsciiName(name, kUnusedName)) {
        error(nameAt, {"\"%1\" names a field or a keyword and can not name an equate", {SourceExcerpt(name)}});
        return;
    }
    if (const auto earlier = m_equates.find(name); earlier != m_equates.end()) {
        error(nameAt, {"the equate \"%1\" is defined twice; first on line %2", {SourceExcerpt(name), lineName(earlier->second.place.line)}});
        return;
    }
    if (const auto label = m_labels.find(name); label != m_labels.end()) {
        error(nameAt, {"\"%1\" names both a label and an equate; the label is on line %2", {SourceExcerpt(name), lineName(label->second.place.line)}});
        return;
    }
    const Place place = here(nameAt);
    skipBlanks();
    // The value runs up to a "#" comment or the end of the line, without trailing blanks.
    std::size_t end = std::min(m_line.find('#', m_pos), m_line.size());
    while (end > m_pos && IsBlank(m_line[end - 1])) --end;
    if (end == m_pos) {
        error(m_pos, {".equ needs a value after the name: a number or an expression"});
        return;
    }
    const std::optional<std::uint32_t> expression = readExpression(m_pos, end);
    if (!expression) return;
    // Entered before it is evaluated, so an equate that names itself finds itself as Later, and
    // settleEquates reports the cycle.
    Equate& equate = m_equates.emplace(name, Equate{*expression, place}).first->second;
    m_equateOrder.push_back(name);
    // Not final, so a name not yet defined leaves it Later and no error is told yet.
    const Evaluated value = evaluate({*expression, 0}, false, false, nullptr);
    equate.status = value.status;
    equate.value = value.value;
}

// Reads ".define NAME fields" or ".define NAME(a, b) fields". The parts are read as a command's
// would be, with expressions that name the parameters left to each use.
void SourceReader::readDefine()
{
    skipBlanks();
    const std::size_t nameAt = m_pos;
    const std::string_view name = readName();
    // The name must end at a blank, at "(" or at the end of the line.
    if (name.empty() || (!atEnd() && !IsBlank(m_line[m_pos]) && m_line[m_pos] != '(')) {
        error(nameAt, {".define needs a name for the preset: a letter or \"_\", then letters, digits or \"_\""});
        return;
    }
    if (FindSourceField(name) != nullptr || SameAsciiName(name, kEmptyCommandName) || SameAsciiName(name, kUnusedName)) {
        error(nameAt, {"\"%1\" names a field or a keyword and can not name a preset", {SourceExcerpt(name)}});
        return;
    }
    if (const auto earlier = m_presets.find(name); earlier != m_presets.end()) {
        error(nameAt, {"the preset \"%1\" is defined twice; first on line %2", {SourceExcerpt(name), lineName(earlier->second.line)}});
        return;
    }
    Preset preset;
    // The line as counted over every file, so that a message about a second definition can name
    // this one.
    preset.line = m_lineNumber;
    if (!atEnd() && m_line[m_pos] == '(') {
        // The parameters: names in parentheses, parted by commas.
        const std::size_t open = m_pos++;
        for (;;) {
            skipBlanks();
            const std::size_t parameterAt = m_pos;
            const std::string_view parameter = readName();
            skipBlanks();
            // "()" with nothing inside is an empty list.
            if (parameter.empty() && preset.parameters.empty() && !atEnd() && m_line[m_pos] == ')') break;
            if (parameter.empty()) {
                error(parameterAt, {"a preset's parameters are names in parentheses, parted by commas: .define NAME(a, b)"});
                return;
            }
            if (std::find(preset.parameters.begin(), preset.parameters.end(), parameter) != preset.parameters.end()) {
                error(parameterAt, {"the parameter \"%1\" is given twice", {SourceExcerpt(parameter)}});
                return;
            }
            preset.parameters.push_back(parameter);
            if (!atEnd() && m_line[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (atEnd() || m_line[m_pos] != ')') {
                error(atEnd() ? open : m_pos, {"a preset's parameters are names in parentheses, parted by commas: .define NAME(a, b)"});
                return;
            }
            break;
        }
        // Passes the ")".
        ++m_pos;
        if (!atEnd() && !IsBlank(m_line[m_pos])) {
            error(m_pos, {"a blank must follow a preset's parameters"});
            return;
        }
    }
    // While the fields are read, an expression takes the scope kOwnParameters, so its names can be
    // the parameters. m_parameters points into the local preset and is cleared before the preset
    // is moved into the map.
    m_parameters = preset.parameters.empty() ? nullptr : &preset.parameters;
    skipBlanks();
    const std::size_t fieldsAt = m_pos;
    const bool read = readAssignments(preset.parts);
    // The fields' text as written, kept for the listing.
    preset.text = m_line.substr(fieldsAt, m_pos - fieldsAt);
    while (!preset.text.empty() && IsBlank(preset.text.back())) preset.text.remove_suffix(1);
    m_parameters = nullptr;
    if (!read) return;
    // Unlike a command, a preset line can not end with a ";" comment.
    if (!atLineEnd()) {
        error(m_pos, {"a preset holds no comment"});
        return;
    }
    // Only a preset read without error is kept; a later use of its name is then an unknown preset.
    m_presets.emplace(name, std::move(preset));
}

// Layers the preset's given slots, expressions and unused bits onto the parts. Where it takes
// arguments, a new scope records the call, and the preset's expressions are rebound to that scope.
bool SourceReader::usePreset(const Preset& preset, std::string_view name, std::size_t nameAt, WordParts& parts)
{
    std::uint32_t call = 0;
    std::size_t given = 0;
    const std::uint32_t firstArgument = static_cast<std::uint32_t>(m_arguments.size());
    const Place place = here(nameAt);
    if (!atEnd() && m_line[m_pos] == '(') {
        // The arguments: expressions parted by commas outside parentheses.
        const std::size_t open = m_pos++;
        int depth = 0;
        std::size_t start = m_pos;
        // depth counts the parentheses opened inside the arguments; only a "," or ")" at depth 0
        // ends an argument, so "p((a, b), c)" has two arguments.
        for (;; ++m_pos) {
            if (atEnd()) return error(open, {"the \"(\" has no closing \")\""});
            const char c = m_line[m_pos];
            depth += c == '(' ? 1 : 0;
            if (depth > 0) {
                depth -= c == ')' ? 1 : 0;
                continue;
            }
            if (c != ',' && c != ')') continue;
            // "p()" with only blanks inside gives no argument.
            const bool none = c == ')' && given == 0 && m_line.substr(start, m_pos - start).find_first_not_of(" \t") == std::string_view::npos;
            if (!none) {
                const std::size_t end = m_pos;
                const std::optional<std::uint32_t> expression = readExpression(start, end);
                if (!expression) return false;
                // In a preset's definition, an argument can name that preset's parameters. On a
                // command line, it can name none.
                m_arguments.push_back({{*expression, m_parameters != nullptr ? kOwnParameters : 0}});
                ++given;
            }
            start = m_pos + 1;
            if (c == ')') break;
        }
        ++m_pos;
        // A ";" comment may follow the ")" at once.
        if (!atEnd() && !IsBlank(m_line[m_pos]) && m_line[m_pos] != ';') return error(m_pos, {"a blank must follow a preset's arguments"});
    }
    // The arguments read for a call with the wrong count are dropped again.
    if (given != preset.parameters.size()) {
        m_arguments.resize(firstArgument);
        return error(nameAt, {"the preset \"%1\" takes %2 arguments, not %3",
                              {SourceExcerpt(name), std::to_string(preset.parameters.size()), std::to_string(given)}});
    }
    // Limits the memory that chains of presets can make the reader keep.
    if (m_scopes.size() + m_arguments.size() > kMaxPresetCalls) {
        return error(nameAt, {"the presets with parameters make more than %1 calls in all", {std::to_string(kMaxPresetCalls)}});
    }
    // A preset without parameters makes no scope: call stays 0, and its expressions keep the
    // scopes they had.
    if (given != 0) {
        Scope scope{&preset, firstArgument, static_cast<std::uint32_t>(given), place, 1, false};
        for (std::size_t i = firstArgument; i < m_arguments.size(); ++i) {
            const std::uint32_t from = m_arguments[i].given.scope;
            // The call is own when an argument names the defining preset's parameters, directly or
            // through another own call.
            scope.own |= from == kOwnParameters || (from != 0 && m_scopes[from - 1].own);
            // One more than the deepest call whose parameters an argument uses.
            if (from != 0 && from != kOwnParameters) scope.depth = std::max(scope.depth, m_scopes[from - 1].depth + 1);
        }
        m_scopes.push_back(scope);
        call = static_cast<std::uint32_t>(m_scopes.size());
    }
    // Only slots the preset gave are copied, over any value already in the parts. Fields written
    // after the preset on the line can still override them, since own tracks only the line's
    // fields.
    const WordParts& from = preset.parts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> copied;
    for (std::size_t slot = 1; slot < kSlots; ++slot) {
        if (!from.given[slot]) continue;
        parts.values[slot] = from.values[slot];
        parts.expressions[slot] = from.expressions[slot];
        // A preset expression that names parameters must name those of this call.
        if (call != 0 && from.expressions[slot].expression != 0) {
            parts.expressions[slot].scope = rebind(from.expressions[slot].scope, call, copied);
            const std::uint32_t scope = parts.expressions[slot].scope;
            // A call that passes the parameters of the preset being defined passes them once more.
            if (scope != 0 && scope != kOwnParameters && m_scopes[scope - 1].depth + (m_scopes[scope - 1].own ? 1 : 0) > kMaxPresetDepth) {
                return error(nameAt, {"arguments pass through more than %1 presets with parameters", {std::to_string(kMaxPresetDepth)}});
            }
        }
    }
    parts.given |= from.given;
    // The places of the bits the preset marks as unused come along, so checkUnused can report
    // them.
    for (std::size_t bit = 0; bit < kWordBits; ++bit) {
        if ((from.unused[bit / 8] >> (bit % 8) & 1) != 0) parts.unusedPlaces[bit] = from.unusedPlaces[bit];
    }
    // Presets only add unused bits; none clears a bit.
    for (std::size_t i = 0; i < parts.unused.size(); ++i) parts.unused[i] = static_cast<std::uint8_t>(parts.unused[i] | from.unused[i]);
    return true;
}

// The scope of a preset's expression as the preset is called: its own parameters become the
// call's, and the calls that pass them on are copied to pass the call's (each once).
std::uint32_t SourceReader::rebind(std::uint32_t scope, std::uint32_t call, std::vector<std::pair<std::uint32_t, std::uint32_t>>& copied)
{
    // The preset's own parameters become this call's.
    if (scope == kOwnParameters) return call;
    // Scopes that do not depend on the preset's parameters are shared unchanged.
    if (scope == 0 || !m_scopes[scope - 1].own) return scope;
    // Within one use of the preset, each scope is copied once, so two fields that share a call
    // share its copy.
    for (const auto& [old, copy] : copied) {
        if (old == scope) return copy;
    }
    // The copy is told at the command's call, and it is own only when that call is.
    Scope copy = m_scopes[scope - 1];
    copy.place = m_scopes[call - 1].place;
    copy.own = m_scopes[call - 1].own;
    // The arguments' own scopes are copied first, so that the copy's arguments stay together.
    std::vector<Argument> arguments(m_arguments.begin() + copy.firstArgument, m_arguments.begin() + copy.firstArgument + copy.arguments);
    for (Argument& argument : arguments) {
        argument.given.scope = rebind(argument.given.scope, call, copied);
        const std::uint32_t from = argument.given.scope;
        if (from != 0 && from != kOwnParameters) copy.depth = std::max(copy.depth, m_scopes[from - 1].depth + 1);
    }
    copy.firstArgument = static_cast<std::uint32_t>(m_arguments.size());
    m_arguments.insert(m_arguments.end(), arguments.begin(), arguments.end());
    m_scopes.push_back(copy);
    copied.emplace_back(scope, static_cast<std::uint32_t>(m_scopes.size()));
    return copied.back().second;
}

// Reads ".org ADDRESS" or ".align N". Both fill the program with empty entries up to the address,
// and both need a value known from the lines above.
void SourceReader::readAddress(std::size_t start, bool align)
{
    const std::string_view directive = align ? ".align" : ".org";
    skipBlanks();
    const std::size_t valueAt = m_pos;
    std::size_t end = std::min(m_line.find('#', m_pos), m_line.size());
    while (end > m_pos && IsBlank(m_line[end - 1])) --end;
    // The address may equal the limit: the program is then full, and no command can follow.
    const std::size_t highest = kMaxProgramFileCommands;
    if (end == m_pos) {
        error(valueAt, {align ? ".align needs a number of commands from 1 to %1" : ".org needs an address from 0 to %1", {std::to_string(highest)}});
        return;
    }
    const std::optional<std::uint32_t> expression = readExpression(m_pos, end);
    if (!expression) return;
    // Not final: a name defined later gives Later, which is refused just below.
    const Evaluated value = evaluate({*expression, 0}, false, false, nullptr);
    if (value.status == Status::Later) {
        error(valueAt, {"%1 needs a value that the lines before it give: a name in it is defined later or not at all", {std::string(directive)}});
        return;
    }
    // Failed: its error has been told already.
    if (value.status != Status::Done) return;
    if (value.value < (align ? 1 : 0) || value.value > static_cast<std::int64_t>(highest)) {
        error(valueAt, {align ? ".align needs a number of commands from 1 to %1, not %2" : ".org needs an address from 0 to %1, not %2",
                        {std::to_string(highest), std::to_string(value.value)}});
        return;
    }
    auto address = static_cast<std::size_t>(value.value);
    // Rounds the program's size up to a multiple of N: with 10 entries, ".align 8" gives (10 + 7)
    // / 8 * 8 = 16; with 16 it stays 16; with 0 it stays 0.
    if (align) address = (m_program.size() + address - 1) / address * address;
    if (address > highest) {
        error(start, {"a program file holds at most %1 commands", {std::to_string(highest)}});
        return;
    }
    // The entry's line may be negated when an earlier .org filled it in, hence abs.
    if (address < m_program.size()) {
        error(start, {".org %1 goes back: line %2 already holds address %1", {std::to_string(address), lineName(std::abs(m_entryLines[address]))}});
        return;
    }
    // The labels before it name the address after it: they wait for the next command.
    m_program.resize(address, MakeEmptyEntry());
    // The negated line marks a filled-in entry, and read gives it no origin.
    m_entryLines.resize(address, -m_lineNumber);
    m_entryTexts.resize(address);
}

// Reads ".size COUNT", a decimal count and no expression; finish pads the program to it.
void SourceReader::readSize(std::size_t start)
{
    skipBlanks();
    const std::size_t numberAt = m_pos;
    std::size_t size = 0;
    bool digits = false;
    // Stops once the count passes the limit, so a long run of digits can not overflow; the check
    // below then refuses it.
    while (!atEnd() && m_line[m_pos] >= '0' && m_line[m_pos] <= '9' && size <= kMaxProgramFileCommands) {
        size = size * 10 + static_cast<std::size_t>(m_line[m_pos++] - '0');
        digits = true;
    }
    skipBlanks();
    if (!digits || size > kMaxProgramFileCommands || !atLineEnd()) {
        error(numberAt, {".size needs a number of commands from 0 to %1", {std::to_string(kMaxProgramFileCommands)}});
        return;
    }
    // Only one .size is allowed in a source.
    if (m_size) {
        error(start, {".size is given twice; first on line %1", {lineName(m_size->second.line)}});
        return;
    }
    m_size.emplace(size, here(start));
}

// Adds the line's entry and reads its word. A word that waits for names defined later is kept in
// m_pendingCommands, to be settled at the end.
void SourceReader::readCommand(std::optional<std::pair<std::string_view, std::size_t>> label)
{
    // A label on this line joins any labels from the lines above it.
    if (label) m_pendingLabels.emplace_back(label->first, here(label->second));
    if (m_program.size() == kMaxProgramFileCommands) {
        if (!std::exchange(m_toldTooMany, true)) {
            error(m_pos, {"a program file holds at most %1 commands", {std::to_string(kMaxProgramFileCommands)}});
        }
        return;
    }
    // A line with an error still takes its address, so that the labels after it stay where
    // they are and no error follows from another.
    const std::size_t address = m_program.size();
    for (const auto& [name, place] : m_pendingLabels) {
        // Every pending label names this address. A name defined twice keeps its first address.
        const auto [existing, added] = m_labels.try_emplace(name, Label{address, place, false});
        if (!added) {
            report(place, {"the label \"%1\" is defined twice; first on line %2", {SourceExcerpt(name), lineName(existing->second.place.line)}},
                   false);
        } else if (const auto equate = m_equates.find(name); equate != m_equates.end()) {
            report(place, {"\"%1\" names both a label and an equate; the equate is on line %2", {SourceExcerpt(name), lineName(equate->second.place.line)}},
                   false);
        }
    }
    m_pendingLabels.clear();
    // The entry is added before its fields are read, so that a line with an error still takes its
    // address.
    ProgramEntry& entry = m_program.emplace_back(SharedString(), kEmptyCommandWord);
    m_entryLines.push_back(m_lineNumber);
    // The line holds a non-blank byte here, so the search finds one.
    m_entryTexts.push_back(m_line.substr(m_line.find_first_not_of(" \t")));

    // A ";" in place of the first field means that a comment has no command before it.
    if (m_line[m_pos] == ';') {
        error(m_pos, {"a comment needs a command before it: write %1 for the empty command word", {SourceExcerpt(kEmptyCommandName)}});
        return;
    }
    PendingCommand command;
    command.entry = address;
    const std::size_t errorsBefore = m_errors;
    const std::size_t scopesBefore = m_scopes.size();
    const std::size_t argumentsBefore = m_arguments.size();
    const bool read = readAssignments(command.parts);
    // The comment is read only when the fields read without error, and only where a ";" ends them.
    if (read && !atEnd() && m_line[m_pos] == ';') readComment(entry);
    // A line with another error names its labels, but its word says nothing more.
    command.refused = m_errors != errorsBefore;
    // Not final: a name defined later leaves the command Later.
    if (settleCommand(command, false) == Status::Later) {
        m_pendingCommands.push_back(std::move(command));
    } else {
        // The calls of this line's presets serve no other line.
        m_scopes.resize(scopesBefore);
        m_arguments.resize(argumentsBefore);
    }
}

// Evaluates each expression-given field, checks the result and writes the word. A command kept as
// refused is only evaluated quietly at the end, so that the labels it names count as used.
Status SourceReader::settleCommand(PendingCommand& command, bool final)
{
    WordParts& parts = command.parts;
    if (command.refused) {
        // Kept until the end, when every label is defined.
        if (!final) return Status::Later;
        for (const SourceField& field : SourceFields()) {
            const FieldExpression given = parts.expressions[static_cast<std::size_t>(field.column)];
            // The result is ignored; the evaluation only marks labels as used and tells unknown
            // names.
            if (given.expression != 0) static_cast<void>(evaluateField(field, given, true, true));
        }
        return Status::Done;
    }
    bool later = false;
    bool failed = false;
    bool labelled = false;
    for (const SourceField& field : SourceFields()) {
        const auto slot = static_cast<std::size_t>(field.column);
        const FieldExpression given = parts.expressions[slot];
        if (given.expression == 0) continue;
        const Evaluated value = evaluateField(field, given, final, false);
        later |= value.status == Status::Later;
        failed |= value.status == Status::Failed;
        if (value.status != Status::Done) continue;
        parts.values[slot] = static_cast<std::uint8_t>(value.value);
        // Records whether the Constant is a label alone, for the JumpType check below.
        if (field.column == Column::Constant) labelled = value.label;
    }
    if (later || failed) {
        // What is left is read at the end, only for the names it uses.
        command.refused = failed;
        return later ? Status::Later : Status::Failed;
    }
    // Fields that were not given keep the empty command word's values.
    CommandFields fields = DecodeCommand(kEmptyCommandWord);
    for (const SourceField& field : SourceFields()) {
        const auto slot = static_cast<std::size_t>(field.column);
        if (parts.given[slot]) field.set(fields, parts.values[slot]);
    }
    // The report yields false, so the command is Failed and its word stays empty.
    if (labelled && !JumpsToConstant(fields.JumpType)) {
        const Expression& expression = m_expressions[parts.expressions[static_cast<std::size_t>(Column::Constant)].expression - 1];
        return report(expression.place,
                      {"Constant names the label \"%1\", but JumpType %2 takes no address from the constant",
                       {SourceExcerpt(m_tokens[expression.first].name), std::to_string(fields.JumpType)}},
                      false)
                   ? Status::Done
                   : Status::Failed;
    }
    if (!checkUnused(fields, parts)) return Status::Failed;
    CommandWord& word = m_program[command.entry].word;
    word = EncodeCommand(fields);
    // The unused bits go onto the encoded word, after checkUnused has confirmed that no field of
    // the command holds them.
    for (std::size_t i = 0; i < parts.unused.size(); ++i) word[i] = static_cast<std::uint8_t>(word[i] | parts.unused[i]);
    return Status::Done;
}

// Reads the text after ";" as a comment line. Its errors are told at their places in the line, and
// a comment that is too long is cut with a warning.
void SourceReader::readComment(ProgramEntry& entry)
{
    const std::size_t start = m_pos + 1;
    // Allows one error more than the limit leaves, so the last one turns into "too many errors".
    // With m_errors at kMaxSourceErrors - 2, three are allowed: two are told and the third stops
    // the reading.
    const std::size_t errorsLeft = kMaxSourceErrors + 1 - std::min(m_errors, kMaxSourceErrors);
    SourceCommentRead comment = ReadSourceComment(m_line.substr(start), errorsLeft);
    // The comment's offsets count from the byte after ";".
    for (SourceCommentError& refused : comment.errors) error(start + refused.at, std::move(refused.text));
    if (!comment.errors.empty()) return;
    // Cutting is a warning: the program is still read.
    if (comment.cut) {
        report(here(start),
               {"the comment is longer than the %1 bytes a comment line holds, a colour's %2 included: its text is cut to %3 bytes",
                {std::to_string(kMaxCommentLineLength), std::to_string(kColourPartLength), std::to_string(GetCommentText(comment.line).size())}},
               true);
    }
    entry.comment = SharedString(comment.line);
}

// Reads a command's or a preset's fields. Presets and the empty command name may come first; once
// the empty name or a name=value has been read, a further bare name is an error. A field's error
// lets the rest be read (false is still returned), but an unreadable value, a bad preset use or an
// unknown bare name ends the line.
bool SourceReader::readAssignments(WordParts& parts)
{
    std::bitset<kSlots> own;
    bool first = true;
    bool refused = false;
    for (;;) {
        if (m_stopped) return false;
        skipBlanks();
        // The end of the fields: the line's end, "#" or a ";" comment.
        if (atLineEnd() || m_line[m_pos] == ';') return !refused;
        const std::size_t nameAt = m_pos;
        const std::string_view name = readName();
        if (name.empty()) {
            // The bad text is shown up to the next blank, and always with at least one byte.
            const std::size_t end = std::min(m_line.find_first_of(" \t", m_pos), m_line.size());
            return error(nameAt, {"expected a field name, found \"%1\"", {SourceExcerpt(m_line.substr(nameAt, std::max(end, nameAt + 1) - nameAt))}});
        }
        if (!atEnd() && m_line[m_pos] == '=') {
            ++m_pos;
            const Outcome outcome = readAssignment(name, nameAt, parts, own);
            // The value could not be split from the line, so nothing after it can be found.
            if (outcome == Outcome::Lost) return false;
            refused |= outcome == Outcome::Refused;
        } else if (!atEnd() && m_line[m_pos] == ':') {
            // The rest of the line still counts, so that its jumps use their labels.
            error(nameAt, {"a command has one label; write \"%1:\" on a line of its own", {SourceExcerpt(name)}});
            // The label's name is passed over and the line reads on, so that its other fields are
            // still checked.
            ++m_pos;
            refused = true;
            continue;
        } else if (FindSourceField(name) != nullptr || SameAsciiName(name, kUnusedName)) {
            return error(nameAt, {"the field %1 needs \"=\" and a value", {SourceExcerpt(name)}});
        } else if (first && SameAsciiName(name, kEmptyCommandName)) {
            // The empty command word is where every command starts.
        } else if (first) {
            const auto preset = m_presets.find(name);
            if (preset == m_presets.end()) {
                error(nameAt, {"unknown preset \"%1\"", {SourceExcerpt(name)}});
                refused = true;
                // Its arguments are passed over.
                for (int depth = 0; !atEnd() && (depth > 0 || m_line[m_pos] == '('); ++m_pos) {
                    depth += m_line[m_pos] == '(' ? 1 : m_line[m_pos] == ')' ? -1 : 0;
                }
                continue;
            }
            // A bad call has told its error, and the line stops here.
            if (!usePreset(preset->second, name, nameAt, parts)) return false;
            continue;
        } else {
            return error(nameAt, {"expected name=value, found \"%1\"; presets or %2 come first", {SourceExcerpt(name), SourceExcerpt(kEmptyCommandName)}});
        }
        first = false;
    }
}

// Reads "=value" for a field or for the unused bits. A value may be a number, an alias or text of
// the field, a quoted label name for Constant, or an expression left to settleCommand.
SourceReader::Outcome SourceReader::readAssignment(std::string_view name, std::size_t nameAt, WordParts& parts, std::bitset<kSlots>& own)
{
    const std::size_t valueAt = m_pos;
    const std::optional<GivenValue> value = readValue();
    if (!value) return Outcome::Lost;
    // The unused bits have no field; they take slot 0.
    const SourceField* field = SameAsciiName(name, kUnusedName) ? nullptr : FindSourceField(name);
    if (field == nullptr && !SameAsciiName(name, kUnusedName)) {
        error(nameAt, {"unknown field \"%1\"", {SourceExcerpt(name)}});
        return Outcome::Refused;
    }
    // A field given twice on one line is a slip; a preset's fields may be given again.
    const std::size_t slot = field == nullptr ? kUnusedSlot : static_cast<std::size_t>(field->column);
    // own tracks only this line's fields, so a field may override one that a preset gave.
    if (own[slot]) {
        error(nameAt, {"%1 is given twice", {SourceExcerpt(name)}});
        return Outcome::Refused;
    }
    own.set(slot);
    if (field == nullptr) return readUnused(*value, parts) ? Outcome::Read : Outcome::Refused;

    // A direct value drops any expression that a preset gave for the slot.
    if (const auto read = ReadSourceValue(*field, value->text, value->quoted)) {
        parts.values[slot] = *read;
        parts.expressions[slot] = {};
    } else if (value->quoted && field->column == Column::Constant && !value->text.empty() && IsNameStart(value->text.front()) &&
               std::all_of(value->text.begin(), value->text.end(), IsNameCharacter)) {
        // A label's name in quotes.
        const Place place = here(valueAt);
        parts.values[slot] = 0;
        parts.expressions[slot] = {static_cast<std::uint32_t>(m_expressions.size() + 1)};
        m_expressions.push_back({static_cast<std::uint32_t>(m_tokens.size()), 1, place});
        // The text is a temporary with its escapes removed, so the name is kept in m_names.
        m_tokens.push_back({Op::Name, 0, keep(value->text), place});
    } else if (!value->quoted && !IsSourceNumber(value->text) &&
               std::all_of(value->text.begin(), value->text.end(), [](char c) {
                   return IsNameCharacter(c) || IsBlank(c) || std::string_view("+-*/%&|^~<>()").find(c) != std::string_view::npos;
               })) {
        const std::optional<std::uint32_t> expression = readExpression(value->at, value->at + value->text.size());
        if (!expression) return Outcome::Refused;
        parts.values[slot] = 0;
        // Inside a preset's definition, the expression can name that preset's parameters.
        parts.expressions[slot] = {*expression, m_parameters != nullptr ? kOwnParameters : 0};
    } else {
        const std::string highest = std::to_string(field->valueCount - 1);
        error(valueAt, {field->column == Column::Constant ? "\"%1\" is no value of %2: give 0 to %3 or a label"
                                                         : "\"%1\" is no value of %2: give one of its texts, an alias or 0 to %3",
                        {SourceExcerpt(value->text), std::string(field->name), highest}});
        return Outcome::Refused;
    }
    // given is set only for values that were read, so a refused field keeps the empty word's
    // value.
    parts.given.set(slot);
    return Outcome::Read;
}

// Splits a value off the line without interpreting it. A quoted value ends at the closing quote,
// and an unquoted one at a blank or ";" outside parentheses; either must be followed by a blank,
// ";" or the line's end.
std::optional<GivenValue> SourceReader::readValue()
{
    const std::size_t start = m_pos;
    GivenValue value;
    if (!atEnd() && m_line[m_pos] == '"') {
        value.quoted = true;
        value.at = start + 1;
        for (++m_pos; !atEnd() && m_line[m_pos] != '"'; ++m_pos) {
            // The byte after a backslash is taken as it stands; a backslash that is the line's
            // last byte is kept.
            if (m_line[m_pos] == '\\' && m_pos + 1 < m_line.size()) ++m_pos;
            value.text += m_line[m_pos];
        }
        if (atEnd()) {
            error(start, {"the quoted value has no closing quote"});
            return std::nullopt;
        }
        ++m_pos;
    } else {
        value.at = start;
        // Blanks inside parentheses belong to the expression.
        int depth = 0;
        // Blanks inside parentheses stay in the value: "Constant=(a + b)" is one value.
        for (; !atEnd() && (depth > 0 || (!IsBlank(m_line[m_pos]) && m_line[m_pos] != ';')); ++m_pos) {
            if (m_line[m_pos] == '(') ++depth;
            // A ")" with no "(" before it does not push the depth below zero.
            if (m_line[m_pos] == ')' && depth > 0) --depth;
        }
        value.text = m_line.substr(start, m_pos - start);
        if (value.text.empty()) {
            error(start, {"the value is missing after \"=\""});
            return std::nullopt;
        }
    }
    // "\"x\"y" is refused: the value must end at a blank, ";" or the end of the line.
    if (!atEnd() && !IsBlank(m_line[m_pos]) && m_line[m_pos] != ';') {
        error(m_pos, {"a blank must follow a value"});
        return std::nullopt;
    }
    return value;
}

// "6.7,2.3": bytes 0 to 9, bits 0 to 7.
bool SourceReader::readUnused(const GivenValue& value, WordParts& parts)
{
    // Each item must be exactly byte.bit, so an empty list, or a trailing comma as in "6.7,",
    // gives an empty item that is refused. The loop ends when at passes the list's end.
    const std::string_view list = value.text;
    std::size_t at = 0;
    while (at <= list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string_view bit = list.substr(at, end - at);
        // The byte digit allows 0 to 9, the ten bytes of a word, and the bit 0 to 7.
        const bool good = bit.size() == 3 && bit[0] >= '0' && bit[0] <= '9' && bit[1] == '.' && bit[2] >= '0' && bit[2] <= '7';
        if (!good) return error(value.at + at, {"\"%1\" is no bit of the word: give byte.bit, such as 6.7", {SourceExcerpt(bit)}});
        const auto byte = static_cast<std::size_t>(bit[0] - '0');
        const auto number = static_cast<std::size_t>(bit[2] - '0');
        parts.unused[byte] = static_cast<std::uint8_t>(parts.unused[byte] | 1U << number);
        // Each bit's place is kept so that checkUnused can point at it.
        parts.unusedPlaces[byte * 8 + number] = here(value.at + at);
        at = end + 1;
    }
    return true;
}

// Only bits that no field holds may be given as unused: bits that a decode and encode of the
// command with the bit set drop.
bool SourceReader::checkUnused(const CommandFields& fields, const WordParts& parts)
{
    // The first marked bit that survives a decode and encode belongs to a field, and is reported.
    const CommandWord held = EncodeCommand(fields);
    for (std::size_t byte = 0; byte < held.size(); ++byte) {
        for (std::size_t bit = 0; bit < 8; ++bit) {
            const auto mask = static_cast<std::uint8_t>(1U << bit);
            if ((parts.unused[byte] & mask) == 0) continue;
            CommandWord word = held;
            word[byte] = static_cast<std::uint8_t>(word[byte] | mask);
            if ((DroppedBits(word)[byte] & mask) == 0) {
                return report(parts.unusedPlaces[byte * 8 + bit],
                              {"bit %1.%2 belongs to a field of this command; set the field instead", {std::to_string(byte), std::to_string(bit)}},
                              false);
            }
        }
    }
    return true;
}

// Settles what waited for later lines: the equates first, since commands may use them, then the
// pending commands, with undefined names now errors. Unused labels are checked once every
// expression has been evaluated, and .size is applied last, when the program's size is final.
void SourceReader::finish()
{
    // Labels after the last command.
    for (const auto& [name, place] : m_pendingLabels) report(place, {"the label \"%1\" labels no command", {SourceExcerpt(name)}}, false);
    settleEquates();
    for (PendingCommand& command : m_pendingCommands) {
        if (m_stopped) return;
        static_cast<void>(settleCommand(command, true));
    }
    for (const auto& [name, label] : m_labels) {
        // An unused label is a warning, not an error.
        if (!label.used) report(label.place, {"the label \"%1\" is never used", {SourceExcerpt(name)}}, true);
    }
    if (m_size) {
        // .size may only add empty entries; it never cuts commands.
        if (m_program.size() > m_size->first) {
            report(m_size->second,
                   {".size %1 is less than the %2 commands of the source", {std::to_string(m_size->first), std::to_string(m_program.size())}},
                   false);
        } else {
            m_program.resize(m_size->first, MakeEmptyEntry());
        }
    }
}

// The equates whose names were not all known where they were defined, each after the ones it
// names; with a stack of its own, so that a long chain of equates needs no deep calls.
void SourceReader::settleEquates()
{
    // One equate being settled, and how far the scan of its tokens has got.
    struct Step {
        Equate* equate;
        std::uint32_t next;  // the next token to look at
    };
    std::vector<Step> stack;
    // The equates are taken in the order they were defined.
    for (const std::string_view name : m_equateOrder) {
        Equate& start = m_equates.find(name)->second;
        // Done or Failed: the equate was settled when it was defined, or as a dependency of an
        // earlier one.
        if (start.status != Status::Later) continue;
        start.evaluating = true;
        stack.push_back({&start, 0});
        while (!stack.empty()) {
            Step& step = stack.back();
            const Expression& expression = m_expressions[step.equate->expression - 1];
            Equate* waiting = nullptr;
            // Looks for the first name of an unsettled equate. step.next is kept, so when that
            // equate is done, the scan resumes after its token.
            for (; step.next < expression.count && waiting == nullptr; ++step.next) {
                const Token& token = m_tokens[expression.first + step.next];
                if (token.op != Op::Name) continue;
                const auto named = m_equates.find(token.name);
                if (named == m_equates.end() || named->second.status != Status::Later) continue;
                // A name whose equate is on the stack closes a cycle. For ".equ a b" and ".equ b
                // a", a is on the stack when b names it, so a is reported and marked Failed; b
                // then fails through a without a second message.
                if (named->second.evaluating) {
                    report(named->second.place, {"the equate \"%1\" is defined through itself", {SourceExcerpt(named->first)}}, false);
                    named->second.status = Status::Failed;
                } else {
                    waiting = &named->second;
                }
            }
            if (waiting != nullptr) {
                waiting->evaluating = true;
                stack.push_back({waiting, 0});
                continue;
            }
            Equate& done = *step.equate;
            stack.pop_back();
            done.evaluating = false;
            if (done.status != Status::Later) continue;
            // Final: every name the equate needs is settled, so an undefined name is an error now.
            const Evaluated value = evaluate({done.expression, 0}, true, false, nullptr);
            // Nothing stays Later after a final evaluation.
            done.status = value.status == Status::Done ? Status::Done : Status::Failed;
            done.value = value.value;
        }
    }
}

void SourceReader::skipExpressionBlanks()
{
    while (m_pos < m_expressionEnd && IsBlank(m_line[m_pos])) ++m_pos;
}

// Parses the line's bytes from to end into postfix tokens and returns the expression as 1 + its
// index. m_pos is put back afterwards, and on failure the tokens read are dropped.
std::optional<std::uint32_t> SourceReader::readExpression(std::size_t from, std::size_t end)
{
    const Place place = here(from);
    const std::size_t first = m_tokens.size();
    const std::size_t pos = m_pos;
    m_pos = from;
    m_expressionEnd = end;
    bool read = readBinary(0, 0);
    skipExpressionBlanks();
    // Bytes left over after a whole expression, such as the ")" of "1)".
    if (read && m_pos < end) {
        read = error(m_pos, {"unexpected \"%1\" in the expression: an operator or its end comes here", {SourceExcerpt(m_line.substr(m_pos, end - m_pos))}});
    }
    m_pos = pos;
    // An error inside an operand can leave unary operators recorded; they are discarded here.
    m_prefixes.clear();
    if (!read) {
        m_tokens.resize(first);
        return std::nullopt;
    }
    m_expressions.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(m_tokens.size() - first), place});
    return static_cast<std::uint32_t>(m_expressions.size());
}

// Operands joined by operators of at least the lowest precedence; each operator's right operand
// is read with the operators that bind tighter, so the calls nest no deeper than the ranks.
bool SourceReader::readBinary(int lowest, int depth)
{
    // Left operands join leftwards. In "1 - 2 - 3", the right side of the first "-" is read at
    // precedence 6, so it stops at the second "-", giving the tokens 1 2 - 3 -, which evaluate to
    // -4.
    if (!readOperand(depth)) return false;
    for (;;) {
        skipExpressionBlanks();
        const std::optional<BinaryOperator> op = BinaryOperatorAt(m_line.substr(m_pos, m_expressionEnd - m_pos));
        if (!op || op->precedence < lowest) return true;
        const Place place = here(m_pos);
        m_pos += op->length;
        // Only tighter operators join the right operand, so operators of one rank associate to the
        // left.
        if (!readBinary(op->precedence + 1, depth)) return false;
        m_tokens.push_back({op->op, 0, {}, place});
    }
}

bool SourceReader::readOperand(int depth)
{
    const std::size_t prefixesBefore = m_prefixes.size();
    for (;;) {
        skipExpressionBlanks();
        if (m_pos >= m_expressionEnd) break;
        const char c = m_line[m_pos];
        // A "+" prefix does nothing and is only passed over.
        if (c == '-') m_prefixes.emplace_back(Op::Negate, here(m_pos));
        if (c == '~') m_prefixes.emplace_back(Op::Not, here(m_pos));
        if (c != '-' && c != '~' && c != '+') break;
        ++m_pos;
    }
    if (m_pos >= m_expressionEnd) return error(m_pos, {"the expression ends where a number, a name or \"(\" is missing"});
    const std::size_t start = m_pos;
    const char c = m_line[m_pos];
    if (c == '(') {
        // depth counts the parentheses that are open around this operand; the limit bounds the
        // recursion.
        if (depth == kMaxParentheses) return error(start, {"the expression nests parentheses more than %1 deep", {std::to_string(kMaxParentheses)}});
        ++m_pos;
        if (!readBinary(0, depth + 1)) return false;
        skipExpressionBlanks();
        if (m_pos >= m_expressionEnd || m_line[m_pos] != ')') return error(start, {"the \"(\" has no closing \")\""});
        ++m_pos;
    } else if (c >= '0' && c <= '9') {
        const Place place = here(start);
        while (m_pos < m_expressionEnd && IsNameCharacter(m_line[m_pos])) ++m_pos;
        const std::string_view word = m_line.substr(start, m_pos - start);
        if (!IsSourceNumber(word)) return error(start, {"\"%1\" is no number: give decimal digits, 0x and hexadecimal digits or 0b and binary digits", {SourceExcerpt(word)}});
        std::string_view digits = word;
        std::int64_t base = 10;
        // IsSourceNumber has already confirmed that a letter in the second place comes after a 0.
        if (word.size() > 2 && (word[1] == 'x' || word[1] == 'X')) base = 16;
        if (word.size() > 2 && (word[1] == 'b' || word[1] == 'B')) base = 2;
        if (base != 10) digits.remove_prefix(2);
        std::int64_t value = 0;
        for (const char d : digits) {
            // "| 0x20" turns A to F into a to f.
            const std::int64_t digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
            // value * base + digit fits only while value is at most (max - digit) / base. Thus
            // 9223372036854775807 is read, 9223372036854775808 is refused, and so is
            // "-9223372036854775808", since its digits are read before the minus applies.
            if (value > (std::numeric_limits<std::int64_t>::max() - digit) / base) {
                return error(start, {"the number %1 does not fit in the 64 bits an expression holds", {SourceExcerpt(word)}});
            }
            value = value * base + digit;
        }
        m_tokens.push_back({Op::Number, value, {}, place});
    } else if (IsNameStart(c)) {
        const Place place = here(start);
        while (m_pos < m_expressionEnd && IsNameCharacter(m_line[m_pos])) ++m_pos;
        // The name is a view into the line, which outlives the tokens.
        m_tokens.push_back({Op::Name, 0, m_line.substr(start, m_pos - start), place});
    } else {
        return error(start, {"expected a number, a name or \"(\" in the expression, found \"%1\"", {SourceExcerpt(m_line.substr(start, 1))}});
    }
    // Prefixes are applied from the innermost outwards: "-~1" gives the tokens 1 ~ -, so -(~1),
    // which is 2.
    for (std::size_t i = m_prefixes.size(); i > prefixesBefore; --i) m_tokens.push_back({m_prefixes[i - 1].first, 0, {}, m_prefixes[i - 1].second});
    m_prefixes.resize(prefixesBefore);
    return true;
}

// Runs the postfix tokens on m_stack above the values already there, and stops at the first token
// that is not Done. A name may evaluate an argument recursively on the same stack.
Evaluated SourceReader::evaluate(FieldExpression given, bool final, bool quiet, const SourceField* bareField)
{
    const Expression expression = m_expressions[given.expression - 1];
    const std::size_t base = m_stack.size();
    Evaluated result{Status::Done, 0, false};
    for (std::uint32_t i = 0; i < expression.count && result.status == Status::Done; ++i) {
        const Token& token = m_tokens[expression.first + i];
        switch (token.op) {
        case Op::Number: m_stack.push_back(token.number); break;
        case Op::Name: {
            // The field is passed only for a name alone, so that the message can list the field's
            // values.
            const Evaluated named = evaluateName(token, given.scope, final, quiet, expression.count == 1 ? bareField : nullptr);
            result.status = named.status;
            // The result counts as a label only when the label's name is the whole expression.
            result.label = named.label && expression.count == 1;
            m_stack.push_back(named.value);
            break;
        }
        case Op::Negate:
            if (m_stack.back() == std::numeric_limits<std::int64_t>::min()) {
                result.status = Status::Failed;
                if (!quiet) report(token.place, {"the value does not fit in the 64 bits an expression holds"}, false);
            } else {
                m_stack.back() = -m_stack.back();
            }
            break;
        // Not always fits, so it needs no check.
        case Op::Not: m_stack.back() = ~m_stack.back(); break;
        default: {
            const std::int64_t b = m_stack.back();
            m_stack.pop_back();
            Phrase why;
            // The right operand is on top: "7 - 2" pops 2 and applies Subtract to 7 and 2.
            if (const auto value = Apply(token.op, m_stack.back(), b, why)) {
                m_stack.back() = *value;
            } else {
                result.status = Status::Failed;
                if (!quiet) report(token.place, std::move(why), false);
            }
        }
        }
    }
    if (result.status == Status::Done) result.value = m_stack.back();
    m_stack.resize(base);
    return result;
}

// A name is looked up as a parameter of the call's preset, then as an equate, then as a label. A
// parameter therefore hides an equate or label of the same name.
Evaluated SourceReader::evaluateName(const Token& token, std::uint32_t scope, bool final, bool quiet, const SourceField* bareField)
{
    if (scope != 0 && scope != kOwnParameters) {
        const Scope& call = m_scopes[scope - 1];
        const auto& parameters = call.preset->parameters;
        if (const auto named = std::find(parameters.begin(), parameters.end(), token.name); named != parameters.end()) {
            const std::size_t index = call.firstArgument + static_cast<std::size_t>(named - parameters.begin());
            // An argument is evaluated only once; its value is kept.
            if (m_arguments[index].status == Status::Done) return {Status::Done, m_arguments[index].value, false};
            // The argument is evaluated in the caller's scope, which may itself be another call.
            const Evaluated value = evaluate(m_arguments[index].given, final, quiet, nullptr);
            if (value.status == Status::Done) {
                m_arguments[index].status = Status::Done;
                m_arguments[index].value = value.value;
            }
            return {value.status, value.value, false};
        }
    }
    // An equate not yet settled gives Later; a failed one gives Failed without a second message.
    if (const auto equate = m_equates.find(token.name); equate != m_equates.end()) {
        return {equate->second.status, equate->second.value, false};
    }
    if (const auto label = m_labels.find(token.name); label != m_labels.end()) {
        label->second.used = true;
        // Labels give their address; the label flag lets callers check the JumpType and the range.
        return {Status::Done, static_cast<std::int64_t>(label->second.address), true};
    }
    // Before the end, an unknown name may still be defined by a later line.
    if (!final) return {Status::Later, 0, false};
    // The message fits the place: an unknown label for Constant, a missing value for another
    // field, a plain unknown name elsewhere.
    if (bareField != nullptr && bareField->column == Column::Constant) {
        report(token.place, {"unknown label \"%1\"", {SourceExcerpt(token.name)}}, false);
    } else if (bareField != nullptr) {
        report(token.place, {"\"%1\" is no value of %2: give one of its texts, an alias, 0 to %3 or an equate",
                             {SourceExcerpt(token.name), std::string(bareField->name), std::to_string(bareField->valueCount - 1)}},
               false);
    } else {
        report(token.place, {"unknown name \"%1\": no parameter, label or equate has it", {SourceExcerpt(token.name)}}, false);
    }
    return {Status::Failed, 0, false};
}

// Evaluates a field's expression and checks the result against 0 to valueCount - 1: a Constant
// that names a label at address 300 is told to lie beyond 255.
Evaluated SourceReader::evaluateField(const SourceField& field, FieldExpression given, bool final, bool quiet)
{
    Evaluated value = evaluate(given, final, quiet, &field);
    if (value.status != Status::Done || (value.value >= 0 && value.value < field.valueCount)) return value;
    value.status = Status::Failed;
    if (quiet) return value;
    Expression expression = m_expressions[given.expression - 1];
    // A value that a preset's parameter makes is told where the command calls the preset.
    if (given.scope != 0 && given.scope != kOwnParameters) expression.place = m_scopes[given.scope - 1].place;
    if (value.label && field.column == Column::Constant) {
        report(expression.place, {"the label \"%1\" is at address %2, beyond the %3 a constant holds",
                                  {SourceExcerpt(m_tokens[expression.first].name), std::to_string(value.value), std::to_string(kHighestConstant)}},
               false);
    } else {
        report(expression.place, {"%1 takes 0 to %2; the expression gives %3",
                                  {std::string(field.name), std::to_string(field.valueCount - 1), std::to_string(value.value)}},
               false);
    }
    return value;
}

}  // namespace

// Warnings alone leave the read ok.
bool SourceReadResult::ok() const
{
    return std::none_of(messages.begin(), messages.end(), [](const SourceMessage& m) { return !m.warning; });
}

bool SourceReadResult::hasWarnings() const
{
    return std::any_of(messages.begin(), messages.end(), [](const SourceMessage& m) { return m.warning; });
}

// No loader is given, so a .include line is an error.
SourceReadResult ReadProgramSource(std::string_view text)
{
    return SourceReader(text, {}, nullptr).read();
}

// Included paths are resolved from fileName's directory and read through load.
SourceReadResult ReadProgramSource(std::string_view text, std::string_view fileName, const SourceLoader& load)
{
    return SourceReader(text, fileName, &load).read();
}

SourceLoader SourceFileLoader()
{
    // A loader that reads each included file from disk.
    return [](const std::string& path) { return ReadSourceFile(path); };
}

SourceFileText ReadSourceFile(const std::filesystem::path& path)
{
    InputFile file(path);
    SourceFileText read;
    // A file over the limit is refused before any of it is read.
    if (file.ok() && file.size() > kMaxSourceFileSize) {
        read.error = {"The file is larger than the %1 MiB a source may hold.", {std::to_string(kMaxSourceFileSize >> 20)}};
        return read;
    }
    if (file.ok()) file.readInto(read.text, static_cast<std::size_t>(file.size()));
    if (!file.ok()) {
        // A failed read leaves no partial text.
        read.text.clear();
        read.error = DescribeLoadError(file.error(), MemFileKind::Program, file.systemError());
    }
    return read;
}

// Formats "FILE:LINE:COLUMN: error: TEXT", then one note for each include step, innermost first.
// For a message in b, which a includes and the source includes in turn, the notes say that "b" is
// included at a's line, then that "a" is included at the source's line. A message with no file
// takes the given name.
Phrase DescribeSourceMessage(std::string_view file, const SourceMessage& message)
{
    Phrase described{message.warning ? "%1:%2:%3: warning: %4" : "%1:%2:%3: error: %4",
                     {message.file.empty() ? std::string(file) : message.file, std::to_string(message.line), std::to_string(message.column), message.text}};
    std::string_view included = message.file;
    for (const SourcePlace& place : message.includedFrom) {
        described = described.then("\n", {"%1:%2:%3: note: \"%4\" is included here",
                                          {place.file.empty() ? std::string(file) : place.file, std::to_string(place.line),
                                           std::to_string(place.column), std::string(included)}});
        included = place.file.empty() ? file : std::string_view(place.file);
    }
    return described;
}

}  // namespace korvel
