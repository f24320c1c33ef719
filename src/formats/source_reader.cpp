#include "formats/source_reader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "files/memory_image.h"
#include "files/program_file.h"
#include "formats/source_comment.h"
#include "formats/source_fields.h"
#include "formats/plain_text.h"
#include "formats/source_syntax.h"
#include "program/comment_line.h"
#include "program/text_lines.h"

namespace korvel {
namespace {

constexpr int kHighestConstant = 255;

// A place in the text: its line and the byte in it.
struct Place {
    int line = 0;
    std::size_t at = 0;
};

// One name=value of a line or of a preset.
struct Assignment {
    const SourceField* field = nullptr;  // none for the unused bits
    std::uint8_t value = 0;
    CommandWord unused{};
    std::string label;  // the constant given as a label
    Place place;        // of the value
};

struct Preset {
    std::vector<Assignment> assignments;
    int line = 0;
};

struct Label {
    std::size_t address = 0;
    Place place;
    bool used = false;
};

struct LabelUse {
    std::size_t entry = 0;
    std::string name;
    Place place;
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
    void readCommand(std::optional<std::pair<std::string, std::size_t>> label);
    bool readAssignments(std::vector<Assignment>& assignments, bool presetFirst);
    // Read: the assignment is added; Refused: its error is told and the line reads on; Lost:
    // the line cannot be read further.
    enum class Outcome : std::uint8_t { Read, Refused, Lost };
    Outcome readAssignment(std::string_view name, std::size_t nameAt, std::vector<Assignment>& assignments);
    std::optional<std::string> readValue();
    bool readUnused(std::string_view value, Assignment& assignment);
    bool checkUnused(const CommandFields& fields, const std::vector<Assignment>& assignments);
    void finish();

    void skipBlanks();
    [[nodiscard]] bool atEnd() const { return m_pos >= m_line.size(); }
    [[nodiscard]] bool atLineEnd() const { return atEnd() || m_line[m_pos] == '#'; }
    std::string_view readName();
    [[nodiscard]] Place here(std::size_t at) const { return {m_lineNumber, at}; }
    bool error(std::size_t at, Phrase text) { return report(here(at), std::move(text), false); }
    bool report(Place place, Phrase text, bool warning);

    std::string_view m_text;
    std::vector<std::string_view> m_lines;
    std::string_view m_line;
    std::size_t m_pos = 0;
    int m_lineNumber = 0;

    std::vector<SourceMessage> m_messages;
    Microprogram m_program;
    std::map<std::string, Label, std::less<>> m_labels;
    std::vector<std::pair<std::string, Place>> m_pendingLabels;
    std::vector<LabelUse> m_labelUses;
    std::map<std::string, Preset, std::less<>> m_presets;
    std::optional<std::pair<std::size_t, Place>> m_size;
    bool m_toldTooMany = false;
};

int ColumnOf(std::string_view line, std::size_t at)
{
    const std::string_view before = line.substr(0, std::min(at, line.size()));
    const auto continuation = std::count_if(before.begin(), before.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    return static_cast<int>(before.size() - static_cast<std::size_t>(continuation)) + 1;
}

std::string Plain(std::string_view text) { return std::string(text); }

bool SourceReader::report(Place place, Phrase text, bool warning)
{
    const auto index = static_cast<std::size_t>(place.line - 1);
    const std::string_view line = place.line >= 1 && index < m_lines.size() ? m_lines[index] : std::string_view();
    m_messages.push_back({place.line, ColumnOf(line, place.at), warning, std::move(text)});
    return false;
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
    m_lines = SplitLines(text);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lineNumber = static_cast<int>(i) + 1;
        readLine(m_lines[i]);
    }
    finish();
    std::stable_sort(m_messages.begin(), m_messages.end(), [](const SourceMessage& a, const SourceMessage& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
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
    skipBlanks();
    if (atLineEnd()) return;
    if (m_line[m_pos] == '.') return readDirective();

    std::optional<std::pair<std::string, std::size_t>> label;
    const std::size_t start = m_pos;
    const std::string_view name = readName();
    if (!name.empty() && !atEnd() && m_line[m_pos] == ':') {
        label.emplace(Plain(name), start);
        ++m_pos;
        skipBlanks();
        if (atLineEnd()) {
            m_pendingLabels.emplace_back(Plain(name), here(start));
            return;
        }
    } else {
        m_pos = start;
    }
    readCommand(std::move(label));
}

void SourceReader::readDirective()
{
    const std::size_t start = m_pos++;
    const std::string_view name = readName();
    if (SameAsciiName(name, "define")) return readDefine();
    if (SameAsciiName(name, "size")) return readSize(start);
    const std::string_view given = m_line.substr(start, m_pos - start + (name.empty() ? 1 : 0));
    error(start, {"unknown directive \"%1\": the directives are .define and .size", {Plain(given)}});
}

void SourceReader::readDefine()
{
    skipBlanks();
    const std::size_t nameAt = m_pos;
    const std::string name(readName());
    if (name.empty() || (!atEnd() && !IsBlank(m_line[m_pos]))) {
        error(nameAt, {".define needs a name for the preset: a letter or \"_\", then letters, digits or \"_\""});
        return;
    }
    if (FindSourceField(name) != nullptr || SameAsciiName(name, kEmptyCommandName) || SameAsciiName(name, kUnusedName)) {
        error(nameAt, {"\"%1\" names a field or a keyword and can not name a preset", {name}});
        return;
    }
    if (const auto earlier = m_presets.find(name); earlier != m_presets.end()) {
        error(nameAt, {"the preset \"%1\" is defined twice; first on line %2", {name, std::to_string(earlier->second.line)}});
        return;
    }
    Preset preset;
    preset.line = m_lineNumber;
    if (!readAssignments(preset.assignments, true)) return;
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

void SourceReader::readCommand(std::optional<std::pair<std::string, std::size_t>> label)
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
    for (auto& [name, place] : m_pendingLabels) {
        const auto [existing, added] = m_labels.try_emplace(name, Label{address, place, false});
        if (!added) {
            report(place, {"the label \"%1\" is defined twice; first on line %2", {name, std::to_string(existing->second.place.line)}},
                   false);
        }
    }
    m_pendingLabels.clear();
    ProgramEntry& entry = m_program.emplace_back(SharedString(), kEmptyCommandWord);

    if (m_line[m_pos] == ';') {
        error(m_pos, {"a comment needs a command before it: write %1 for the empty command word", {Plain(kEmptyCommandName)}});
        return;
    }
    std::vector<Assignment> assignments;
    if (!readAssignments(assignments, true)) return;
    if (!atEnd() && m_line[m_pos] == ';') {
        const SourceCommentRead comment = ReadSourceComment(m_line.substr(m_pos + 1));
        if (!comment.error.empty()) {
            error(m_pos + 1 + comment.at, comment.error);
            return;
        }
        if (comment.cut) {
            report(here(m_pos + 1),
                   {"the comment is longer than the %1 bytes a comment line holds, a colour's %2 included: its text is cut to %3 bytes",
                    {std::to_string(kMaxCommentLineLength), std::to_string(kColourPartLength), std::to_string(GetCommentText(comment.line).size())}},
                   true);
        }
        entry.comment = SharedString(comment.line);
    }

    CommandFields fields = DecodeCommand(kEmptyCommandWord);
    const Assignment* constantLabel = nullptr;
    CommandWord unused{};
    for (const Assignment& assignment : assignments) {
        if (assignment.field == nullptr) {
            for (std::size_t i = 0; i < unused.size(); ++i) unused[i] = static_cast<std::uint8_t>(unused[i] | assignment.unused[i]);
            continue;
        }
        assignment.field->set(fields, assignment.value);
        if (assignment.field->column == Column::Constant) constantLabel = assignment.label.empty() ? nullptr : &assignment;
    }
    if (!checkUnused(fields, assignments)) return;
    if (constantLabel != nullptr) {
        if (!JumpsToConstant(fields.JumpType)) {
            report(constantLabel->place, {"Constant names the label \"%1\", but JumpType %2 takes no address from the constant",
                                          {constantLabel->label, std::to_string(fields.JumpType)}},
                   false);
            return;
        }
        m_labelUses.push_back({address, constantLabel->label, constantLabel->place});
    }
    entry.word = EncodeCommand(fields);
    for (std::size_t i = 0; i < unused.size(); ++i) entry.word[i] = static_cast<std::uint8_t>(entry.word[i] | unused[i]);
}

bool SourceReader::readAssignments(std::vector<Assignment>& assignments, bool presetFirst)
{
    std::size_t ownStart = assignments.size();
    bool first = presetFirst;
    bool refused = false;
    for (;;) {
        skipBlanks();
        if (atLineEnd() || m_line[m_pos] == ';') return !refused;
        const std::size_t nameAt = m_pos;
        const std::string_view name = readName();
        if (name.empty()) {
            const std::size_t end = std::min(m_line.find_first_of(" \t", m_pos), m_line.size());
            return error(nameAt, {"expected a field name, found \"%1\"", {Plain(m_line.substr(nameAt, std::max(end, nameAt + 1) - nameAt))}});
        }
        if (!atEnd() && m_line[m_pos] == '=') {
            ++m_pos;
            const Outcome outcome = readAssignment(name, nameAt, assignments);
            if (outcome == Outcome::Lost) return false;
            refused |= outcome == Outcome::Refused;
            // A field given twice on one line is a slip; a preset's fields may be given again.
            if (outcome == Outcome::Read) {
                const Assignment& added = assignments.back();
                const auto own = assignments.begin() + static_cast<std::ptrdiff_t>(ownStart);
                if (std::any_of(own, assignments.end() - 1, [&added](const Assignment& a) { return a.field == added.field; })) {
                    error(nameAt, {"%1 is given twice", {Plain(name)}});
                    refused = true;
                }
            }
        } else if (FindSourceField(name) != nullptr || SameAsciiName(name, kUnusedName)) {
            return error(nameAt, {"the field %1 needs \"=\" and a value", {Plain(name)}});
        } else if (first && SameAsciiName(name, kEmptyCommandName)) {
            // The empty command word is where every command starts.
        } else if (first) {
            const auto preset = m_presets.find(name);
            if (preset == m_presets.end()) return error(nameAt, {"unknown preset \"%1\"", {Plain(name)}});
            assignments.insert(assignments.end(), preset->second.assignments.begin(), preset->second.assignments.end());
            ownStart = assignments.size();
            continue;
        } else {
            return error(nameAt, {"expected name=value, found \"%1\"; presets or %2 come first", {Plain(name), Plain(kEmptyCommandName)}});
        }
        first = false;
    }
}

SourceReader::Outcome SourceReader::readAssignment(std::string_view name, std::size_t nameAt, std::vector<Assignment>& assignments)
{
    const std::size_t valueAt = m_pos;
    const std::optional<std::string> value = readValue();
    if (!value) return Outcome::Lost;
    Assignment assignment;
    assignment.place = here(valueAt);
    if (SameAsciiName(name, kUnusedName)) {
        if (!readUnused(*value, assignment)) return Outcome::Refused;
        assignments.push_back(std::move(assignment));
        return Outcome::Read;
    }
    assignment.field = FindSourceField(name);
    if (assignment.field == nullptr) {
        error(nameAt, {"unknown field \"%1\"", {Plain(name)}});
        return Outcome::Refused;
    }
    if (const auto read = ReadSourceValue(*assignment.field, *value)) {
        assignment.value = *read;
    } else if (assignment.field->column == Column::Constant && !value->empty() && IsNameStart(value->front()) &&
               std::all_of(value->begin(), value->end(), IsNameCharacter)) {
        assignment.label = *value;
    } else {
        const std::string highest = std::to_string(assignment.field->valueCount - 1);
        error(valueAt, {assignment.field->column == Column::Constant ? "\"%1\" is no value of %2: give 0 to %3 or a label"
                                                                     : "\"%1\" is no value of %2: give one of its texts, an alias or 0 to %3",
                        {*value, std::string(assignment.field->name), highest}});
        return Outcome::Refused;
    }
    assignments.push_back(std::move(assignment));
    return Outcome::Read;
}

std::optional<std::string> SourceReader::readValue()
{
    const std::size_t start = m_pos;
    std::string value;
    if (!atEnd() && m_line[m_pos] == '"') {
        for (++m_pos; !atEnd() && m_line[m_pos] != '"'; ++m_pos) {
            if (m_line[m_pos] == '\\' && m_pos + 1 < m_line.size()) ++m_pos;
            value += m_line[m_pos];
        }
        if (atEnd()) {
            error(start, {"the quoted value has no closing quote"});
            return std::nullopt;
        }
        ++m_pos;
    } else {
        while (!atEnd() && !IsBlank(m_line[m_pos]) && m_line[m_pos] != ';') value += m_line[m_pos++];
        if (value.empty()) {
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
bool SourceReader::readUnused(std::string_view value, Assignment& assignment)
{
    std::size_t at = 0;
    while (at <= value.size()) {
        const std::size_t end = std::min(value.find(',', at), value.size());
        const std::string_view bit = value.substr(at, end - at);
        const bool good = bit.size() == 3 && bit[0] >= '0' && bit[0] <= '9' && bit[1] == '.' && bit[2] >= '0' && bit[2] <= '7';
        if (!good) return error(assignment.place.at + at, {"\"%1\" is no bit of the word: give byte.bit, such as 6.7", {Plain(bit)}});
        const auto byte = static_cast<std::size_t>(bit[0] - '0');
        assignment.unused[byte] = static_cast<std::uint8_t>(assignment.unused[byte] | 1U << (bit[2] - '0'));
        at = end + 1;
    }
    return true;
}

// Only bits that no field holds may be given as unused: bits that a decode and encode of the
// command with the bit set drop.
bool SourceReader::checkUnused(const CommandFields& fields, const std::vector<Assignment>& assignments)
{
    const CommandWord held = EncodeCommand(fields);
    for (const Assignment& assignment : assignments) {
        if (assignment.field != nullptr) continue;
        for (std::size_t byte = 0; byte < held.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                const auto mask = static_cast<std::uint8_t>(1U << bit);
                if ((assignment.unused[byte] & mask) == 0) continue;
                CommandWord word = held;
                word[byte] = static_cast<std::uint8_t>(word[byte] | mask);
                if ((DroppedBits(word)[byte] & mask) == 0) {
                    return report(assignment.place, {"bit %1.%2 belongs to a field of this command; set the field instead",
                                                     {std::to_string(byte), std::to_string(bit)}},
                                  false);
                }
            }
        }
    }
    return true;
}

void SourceReader::finish()
{
    for (const auto& [name, place] : m_pendingLabels) report(place, {"the label \"%1\" labels no command", {name}}, false);
    for (const LabelUse& use : m_labelUses) {
        const auto label = m_labels.find(use.name);
        if (label == m_labels.end()) {
            report(use.place, {"unknown label \"%1\"", {use.name}}, false);
        } else if (label->second.address > static_cast<std::size_t>(kHighestConstant)) {
            report(use.place, {"the label \"%1\" is at address %2, beyond the %3 a constant holds",
                               {use.name, std::to_string(label->second.address), std::to_string(kHighestConstant)}},
                   false);
        } else {
            label->second.used = true;
            SetConstant(m_program[use.entry].word, static_cast<std::uint8_t>(label->second.address));
        }
    }
    for (const auto& [name, label] : m_labels) {
        if (!label.used) report(label.place, {"the label \"%1\" is never used", {name}}, true);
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
