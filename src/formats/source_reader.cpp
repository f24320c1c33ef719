#include "formats/source_reader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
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

constexpr int kHighestConstant = 255;
// A slot for each field by its column, and slot 0 for the unused bits.
constexpr std::size_t kSlots = 42;
constexpr std::size_t kUnusedSlot = 0;
constexpr std::size_t kWordBits = kCommandWordSize * 8;

// A place in the text, as messages give it.
struct Place {
    int line = 0;
    int column = 0;
};

// What the fields of a line or of a preset make of a word: the value of each field given, the
// unused bits, and the constant given as a label. It is of one size however long the chain of
// presets that made it, so that each preset copies no more than the one before.
struct WordParts {
    std::array<std::uint8_t, kSlots> values{};
    std::bitset<kSlots> given;
    CommandWord unused{};
    std::array<Place, kWordBits> unusedPlaces{};  // where each unused bit was given
    std::string_view label;                      // none for a number
    Place labelPlace;
};

struct Preset {
    WordParts parts;
    int line = 0;
};

struct Label {
    std::size_t address = 0;
    Place place;
    bool used = false;
};

struct LabelUse {
    std::size_t entry = 0;
    std::string_view name;
    Place place;
    std::uint8_t jumpType = 0;
    // A line with another error names the label, but its word says nothing more.
    bool lineRefused = false;
};

// A value as the line gives it: the text without its quotes, and where that text starts.
struct GivenValue {
    std::string text;
    bool quoted = false;
    std::size_t at = 0;
};

class SourceReader {
public:
    explicit SourceReader(std::string_view text) : m_text(text) {}
    SourceReadResult read();

private:
    void readLine(std::string_view line);
    void readDirective();
    void readDefine();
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

    void skipBlanks();
    [[nodiscard]] bool atEnd() const { return m_pos >= m_line.size(); }
    [[nodiscard]] bool atLineEnd() const { return atEnd() || m_line[m_pos] == '#'; }
    std::string_view readName();
    // The place of the byte at of this line.
    Place here(std::size_t at);
    bool error(std::size_t at, Phrase text) { return report(here(at), std::move(text), false); }
    bool report(Place place, Phrase text, bool warning);
    std::string_view keep(std::string text);

    std::string_view m_text;
    std::string_view m_line;
    std::size_t m_pos = 0;
    int m_lineNumber = 0;
    // The last byte of the line whose column was counted, so that many places on one long
    // line count it once.
    std::size_t m_countedAt = 0;
    int m_countedColumn = 1;

    std::vector<SourceMessage> m_messages;
    std::size_t m_errors = 0;
    std::optional<SourceMessage> m_stopped;  // "too many errors", told last

    Microprogram m_program;
    std::deque<std::string> m_names;  // label names given in quotes, where views can point
    std::map<std::string_view, Label, std::less<>> m_labels;
    std::vector<std::pair<std::string_view, Place>> m_pendingLabels;
    std::vector<LabelUse> m_labelUses;
    std::map<std::string_view, Preset, std::less<>> m_presets;
    std::optional<std::pair<std::size_t, Place>> m_size;
    bool m_toldTooMany = false;
};

bool SourceReader::report(Place place, Phrase text, bool warning)
{
    if (m_stopped) return false;
    if (!warning && m_errors++ == kMaxSourceErrors) {
        m_stopped = SourceMessage{place.line, place.column, false, {"too many errors, stopping"}};
        return false;
    }
    m_messages.push_back({place.line, place.column, warning, std::move(text)});
    return false;
}

Place SourceReader::here(std::size_t at)
{
    at = std::min(at, m_line.size());
    if (at < m_countedAt) {
        m_countedAt = 0;
        m_countedColumn = 1;
    }
    for (; m_countedAt < at; ++m_countedAt) {
        if ((static_cast<unsigned char>(m_line[m_countedAt]) & 0xC0) != 0x80) ++m_countedColumn;
    }
    return {m_lineNumber, m_countedColumn};
}

std::string_view SourceReader::keep(std::string text)
{
    return m_names.emplace_back(std::move(text));
}

void SourceReader::skipBlanks()
{
    while (!atEnd() && IsBlank(m_line[m_pos])) ++m_pos;
}

std::string_view SourceReader::readName()
{
    const std::size_t start = m_pos;
    if (!atEnd() && IsNameStart(m_line[m_pos])) {
        while (!atEnd() && IsNameCharacter(m_line[m_pos])) ++m_pos;
    }
    return m_line.substr(start, m_pos - start);
}

SourceReadResult SourceReader::read()
{
    std::string_view text = m_text;
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    ForEachLine(text, [this](std::string_view line) {
        ++m_lineNumber;
        readLine(line);
        return !m_stopped;
    });
    if (!m_stopped) finish();
    std::stable_sort(m_messages.begin(), m_messages.end(), [](const SourceMessage& a, const SourceMessage& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    if (m_stopped) m_messages.push_back(std::move(*m_stopped));
    SourceReadResult result{std::move(m_program), std::move(m_messages)};
    if (!result.ok()) result.program.clear();
    return result;
}

void SourceReader::readLine(std::string_view line)
{
    // Blanks at the end of a line are nobody's; a comment that ends in one writes it as \x20.
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    m_line = line;
    m_pos = 0;
    m_countedAt = 0;
    m_countedColumn = 1;
    skipBlanks();
    if (atLineEnd()) return;
    if (m_line[m_pos] == '.') return readDirective();

    std::optional<std::pair<std::string_view, std::size_t>> label;
    const std::size_t start = m_pos;
    const std::string_view name = readName();
    if (!name.empty() && !atEnd() && m_line[m_pos] == ':') {
        label.emplace(name, start);
        ++m_pos;
        skipBlanks();
        if (atLineEnd()) {
            m_pendingLabels.emplace_back(name, here(start));
            return;
        }
    } else {
        m_pos = start;
    }
    readCommand(label);
}

void SourceReader::readDirective()
{
    const std::size_t start = m_pos++;
    const std::string_view name = readName();
    if (SameAsciiName(name, "define")) return readDefine();
    if (SameAsciiName(name, "size")) return readSize(start);
    const std::string_view given = m_line.substr(start, m_pos - start + (name.empty() ? 1 : 0));
    error(start, {"unknown directive \"%1\": the directives are .define and .size", {SourceExcerpt(given)}});
}

void SourceReader::readDefine()
{
    skipBlanks();
    const std::size_t nameAt = m_pos;
    const std::string_view name = readName();
    if (name.empty() || (!atEnd() && !IsBlank(m_line[m_pos]))) {
        error(nameAt, {".define needs a name for the preset: a letter or \"_\", then letters, digits or \"_\""});
        return;
    }
    if (FindSourceField(name) != nullptr || SameAsciiName(name, kEmptyCommandName) || SameAsciiName(name, kUnusedName)) {
        error(nameAt, {"\"%1\" names a field or a keyword and can not name a preset", {SourceExcerpt(name)}});
        return;
    }
    if (const auto earlier = m_presets.find(name); earlier != m_presets.end()) {
        error(nameAt, {"the preset \"%1\" is defined twice; first on line %2", {SourceExcerpt(name), std::to_string(earlier->second.line)}});
        return;
    }
    Preset preset;
    preset.line = m_lineNumber;
    if (!readAssignments(preset.parts)) return;
    if (!atLineEnd()) {
        error(m_pos, {"a preset holds no comment"});
        return;
    }
    m_presets.emplace(name, std::move(preset));
}

void SourceReader::readSize(std::size_t start)
{
    skipBlanks();
    const std::size_t numberAt = m_pos;
    std::size_t size = 0;
    bool digits = false;
    while (!atEnd() && m_line[m_pos] >= '0' && m_line[m_pos] <= '9' && size <= kMaxProgramFileCommands) {
        size = size * 10 + static_cast<std::size_t>(m_line[m_pos++] - '0');
        digits = true;
    }
    skipBlanks();
    if (!digits || size > kMaxProgramFileCommands || !atLineEnd()) {
        error(numberAt, {".size needs a number of commands from 0 to %1", {std::to_string(kMaxProgramFileCommands)}});
        return;
    }
    if (m_size) {
        error(start, {".size is given twice; first on line %1", {std::to_string(m_size->second.line)}});
        return;
    }
    m_size.emplace(size, here(start));
}

void SourceReader::readCommand(std::optional<std::pair<std::string_view, std::size_t>> label)
{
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
        const auto [existing, added] = m_labels.try_emplace(name, Label{address, place, false});
        if (!added) {
            report(place, {"the label \"%1\" is defined twice; first on line %2", {SourceExcerpt(name), std::to_string(existing->second.place.line)}},
                   false);
        }
    }
    m_pendingLabels.clear();
    ProgramEntry& entry = m_program.emplace_back(SharedString(), kEmptyCommandWord);

    if (m_line[m_pos] == ';') {
        error(m_pos, {"a comment needs a command before it: write %1 for the empty command word", {SourceExcerpt(kEmptyCommandName)}});
        return;
    }
    WordParts parts;
    const std::size_t errorsBefore = m_errors;
    const bool read = readAssignments(parts);
    if (read && !atEnd() && m_line[m_pos] == ';') readComment(entry);

    CommandFields fields = DecodeCommand(kEmptyCommandWord);
    for (const SourceField& field : SourceFields()) {
        const auto slot = static_cast<std::size_t>(field.column);
        if (parts.given[slot]) field.set(fields, parts.values[slot]);
    }
    if (!parts.label.empty()) {
        m_labelUses.push_back({address, parts.label, parts.labelPlace, fields.JumpType, m_errors != errorsBefore});
    }
    if (m_errors != errorsBefore || !checkUnused(fields, parts)) return;
    entry.word = EncodeCommand(fields);
    for (std::size_t i = 0; i < parts.unused.size(); ++i) entry.word[i] = static_cast<std::uint8_t>(entry.word[i] | parts.unused[i]);
}

void SourceReader::readComment(ProgramEntry& entry)
{
    const std::size_t start = m_pos + 1;
    const std::size_t errorsLeft = kMaxSourceErrors + 1 - std::min(m_errors, kMaxSourceErrors);
    SourceCommentRead comment = ReadSourceComment(m_line.substr(start), errorsLeft);
    for (SourceCommentError& refused : comment.errors) error(start + refused.at, std::move(refused.text));
    if (!comment.errors.empty()) return;
    if (comment.cut) {
        report(here(start),
               {"the comment is longer than the %1 bytes a comment line holds, a colour's %2 included: its text is cut to %3 bytes",
                {std::to_string(kMaxCommentLineLength), std::to_string(kColourPartLength), std::to_string(GetCommentText(comment.line).size())}},
               true);
    }
    entry.comment = SharedString(comment.line);
}

bool SourceReader::readAssignments(WordParts& parts)
{
    std::bitset<kSlots> own;
    bool first = true;
    bool refused = false;
    for (;;) {
        if (m_stopped) return false;
        skipBlanks();
        if (atLineEnd() || m_line[m_pos] == ';') return !refused;
        const std::size_t nameAt = m_pos;
        const std::string_view name = readName();
        if (name.empty()) {
            const std::size_t end = std::min(m_line.find_first_of(" \t", m_pos), m_line.size());
            return error(nameAt, {"expected a field name, found \"%1\"", {SourceExcerpt(m_line.substr(nameAt, std::max(end, nameAt + 1) - nameAt))}});
        }
        if (!atEnd() && m_line[m_pos] == '=') {
            ++m_pos;
            const Outcome outcome = readAssignment(name, nameAt, parts, own);
            if (outcome == Outcome::Lost) return false;
            refused |= outcome == Outcome::Refused;
        } else if (!atEnd() && m_line[m_pos] == ':') {
            // The rest of the line still counts, so that its jumps use their labels.
            error(nameAt, {"a command has one label; write \"%1:\" on a line of its own", {SourceExcerpt(name)}});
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
                continue;
            }
            const WordParts& given = preset->second.parts;
            for (std::size_t slot = 1; slot < kSlots; ++slot) {
                if (given.given[slot]) parts.values[slot] = given.values[slot];
            }
            parts.given |= given.given;
            for (std::size_t bit = 0; bit < kWordBits; ++bit) {
                if ((given.unused[bit / 8] >> (bit % 8) & 1) != 0) parts.unusedPlaces[bit] = given.unusedPlaces[bit];
            }
            for (std::size_t i = 0; i < parts.unused.size(); ++i) parts.unused[i] = static_cast<std::uint8_t>(parts.unused[i] | given.unused[i]);
            if (given.given[static_cast<std::size_t>(Column::Constant)]) {
                parts.label = given.label;
                parts.labelPlace = given.labelPlace;
            }
            continue;
        } else {
            return error(nameAt, {"expected name=value, found \"%1\"; presets or %2 come first", {SourceExcerpt(name), SourceExcerpt(kEmptyCommandName)}});
        }
        first = false;
    }
}

SourceReader::Outcome SourceReader::readAssignment(std::string_view name, std::size_t nameAt, WordParts& parts, std::bitset<kSlots>& own)
{
    const std::size_t valueAt = m_pos;
    const std::optional<GivenValue> value = readValue();
    if (!value) return Outcome::Lost;
    const SourceField* field = SameAsciiName(name, kUnusedName) ? nullptr : FindSourceField(name);
    if (field == nullptr && !SameAsciiName(name, kUnusedName)) {
        error(nameAt, {"unknown field \"%1\"", {SourceExcerpt(name)}});
        return Outcome::Refused;
    }
    // A field given twice on one line is a slip; a preset's fields may be given again.
    const std::size_t slot = field == nullptr ? kUnusedSlot : static_cast<std::size_t>(field->column);
    if (own[slot]) {
        error(nameAt, {"%1 is given twice", {SourceExcerpt(name)}});
        return Outcome::Refused;
    }
    own.set(slot);
    if (field == nullptr) return readUnused(*value, parts) ? Outcome::Read : Outcome::Refused;

    if (const auto read = ReadSourceValue(*field, value->text, value->quoted)) {
        parts.values[slot] = *read;
        if (field->column == Column::Constant) parts.label = {};
    } else if (field->column == Column::Constant && !value->text.empty() && IsNameStart(value->text.front()) &&
               std::all_of(value->text.begin(), value->text.end(), IsNameCharacter)) {
        parts.values[slot] = 0;
        parts.label = value->quoted ? keep(value->text) : m_line.substr(value->at, value->text.size());
        parts.labelPlace = here(valueAt);
    } else {
        const std::string highest = std::to_string(field->valueCount - 1);
        error(valueAt, {field->column == Column::Constant ? "\"%1\" is no value of %2: give 0 to %3 or a label"
                                                         : "\"%1\" is no value of %2: give one of its texts, an alias or 0 to %3",
                        {SourceExcerpt(value->text), std::string(field->name), highest}});
        return Outcome::Refused;
    }
    parts.given.set(slot);
    return Outcome::Read;
}

std::optional<GivenValue> SourceReader::readValue()
{
    const std::size_t start = m_pos;
    GivenValue value;
    if (!atEnd() && m_line[m_pos] == '"') {
        value.quoted = true;
        value.at = start + 1;
        for (++m_pos; !atEnd() && m_line[m_pos] != '"'; ++m_pos) {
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
        while (!atEnd() && !IsBlank(m_line[m_pos]) && m_line[m_pos] != ';') ++m_pos;
        value.text = m_line.substr(start, m_pos - start);
        if (value.text.empty()) {
            error(start, {"the value is missing after \"=\""});
            return std::nullopt;
        }
    }
    if (!atEnd() && !IsBlank(m_line[m_pos]) && m_line[m_pos] != ';') {
        error(m_pos, {"a blank must follow a value"});
        return std::nullopt;
    }
    return value;
}

// "6.7,2.3": bytes 0 to 9, bits 0 to 7.
bool SourceReader::readUnused(const GivenValue& value, WordParts& parts)
{
    const std::string_view list = value.text;
    std::size_t at = 0;
    while (at <= list.size()) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string_view bit = list.substr(at, end - at);
        const bool good = bit.size() == 3 && bit[0] >= '0' && bit[0] <= '9' && bit[1] == '.' && bit[2] >= '0' && bit[2] <= '7';
        if (!good) return error(value.at + at, {"\"%1\" is no bit of the word: give byte.bit, such as 6.7", {SourceExcerpt(bit)}});
        const auto byte = static_cast<std::size_t>(bit[0] - '0');
        const auto number = static_cast<std::size_t>(bit[2] - '0');
        parts.unused[byte] = static_cast<std::uint8_t>(parts.unused[byte] | 1U << number);
        parts.unusedPlaces[byte * 8 + number] = here(value.at + at);
        at = end + 1;
    }
    return true;
}

// Only bits that no field holds may be given as unused: bits that a decode and encode of the
// command with the bit set drop.
bool SourceReader::checkUnused(const CommandFields& fields, const WordParts& parts)
{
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

void SourceReader::finish()
{
    for (const auto& [name, place] : m_pendingLabels) report(place, {"the label \"%1\" labels no command", {SourceExcerpt(name)}}, false);
    for (const LabelUse& use : m_labelUses) {
        const auto label = m_labels.find(use.name);
        if (label == m_labels.end()) {
            report(use.place, {"unknown label \"%1\"", {SourceExcerpt(use.name)}}, false);
            continue;
        }
        if (use.lineRefused) {
            label->second.used = true;
        } else if (!JumpsToConstant(use.jumpType)) {
            report(use.place, {"Constant names the label \"%1\", but JumpType %2 takes no address from the constant",
                               {SourceExcerpt(use.name), std::to_string(use.jumpType)}},
                   false);
        } else if (label->second.address > static_cast<std::size_t>(kHighestConstant)) {
            report(use.place, {"the label \"%1\" is at address %2, beyond the %3 a constant holds",
                               {SourceExcerpt(use.name), std::to_string(label->second.address), std::to_string(kHighestConstant)}},
                   false);
        } else {
            label->second.used = true;
            SetConstant(m_program[use.entry].word, static_cast<std::uint8_t>(label->second.address));
        }
    }
    for (const auto& [name, label] : m_labels) {
        if (!label.used) report(label.place, {"the label \"%1\" is never used", {SourceExcerpt(name)}}, true);
    }
    if (m_size) {
        if (m_program.size() > m_size->first) {
            report(m_size->second,
                   {".size %1 is less than the %2 commands of the source", {std::to_string(m_size->first), std::to_string(m_program.size())}},
                   false);
        } else {
            m_program.resize(m_size->first, MakeEmptyEntry());
        }
    }
}

}  // namespace

bool SourceReadResult::ok() const
{
    return std::none_of(messages.begin(), messages.end(), [](const SourceMessage& m) { return !m.warning; });
}

bool SourceReadResult::hasWarnings() const
{
    return std::any_of(messages.begin(), messages.end(), [](const SourceMessage& m) { return m.warning; });
}

SourceReadResult ReadProgramSource(std::string_view text)
{
    return SourceReader(text).read();
}

SourceFileText ReadSourceFile(const std::filesystem::path& path)
{
    InputFile file(path);
    SourceFileText read;
    if (file.ok() && file.size() > kMaxSourceFileSize) {
        read.error = {"The file is larger than the %1 MiB a source may hold.", {std::to_string(kMaxSourceFileSize >> 20)}};
        return read;
    }
    if (file.ok()) file.readInto(read.text, static_cast<std::size_t>(file.size()));
    if (!file.ok()) {
        read.text.clear();
        read.error = DescribeLoadError(file.error(), MemFileKind::Program, file.systemError());
    }
    return read;
}

Phrase DescribeSourceMessage(std::string_view file, const SourceMessage& message)
{
    return {message.warning ? "%1:%2:%3: warning: %4" : "%1:%2:%3: error: %4",
            {std::string(file), std::to_string(message.line), std::to_string(message.column), message.text}};
}

}  // namespace korvel
