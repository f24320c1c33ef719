/*
 * Turns a microprogram into source text, one line per entry. JumpTargets first marks every address
 * that some entry names through its constant. WriteProgramSource uses those marks to put labels in
 * front of commands and to indent every command to one shared column. WriteCommand appends the
 * fields that differ from the empty command word, then the bits that no field holds, or "nop" when
 * it wrote nothing. Each line ends with its comment.
 */
#include "formats/source_writer.h"

#include <algorithm>
#include <vector>

#include "formats/source_comment.h"
#include "formats/source_fields.h"
#include "formats/source_syntax.h"

namespace korvel {
namespace {

// The entries that some entry's constant names as its jump target.
std::vector<bool> JumpTargets(const Microprogram& program)
{
    std::vector<bool> targets(program.size(), false);
    for (const ProgramEntry& entry : program) {
        const CommandFields f = DecodeCommand(entry.word);
        // A constant at or past the program's end gets no mark, so it is written as a plain value
        // rather than a label.
        if (JumpsToConstant(f.JumpType) && f.Constant < program.size()) targets[f.Constant] = true;
    }
    return targets;
}

void WriteCommand(std::string& line, const CommandWord& word, std::size_t programSize)
{
    // Decoded once and compared field by field, so that only fields that differ from the empty
    // command word are written.
    static const CommandFields kEmpty = DecodeCommand(kEmptyCommandWord);
    const CommandFields f = DecodeCommand(word);
    const bool labelled = JumpsToConstant(f.JumpType) && f.Constant < programSize;
    const std::size_t start = line.size();
    for (const SourceField& field : SourceFields()) {
        const std::uint8_t value = field.get(f);
        const bool constant = field.column == Column::Constant;
        // A labelled constant is written even when it equals the empty word's constant, since the
        // label must appear on the line.
        if (value == field.get(kEmpty) && !(constant && labelled)) continue;
        line += line.size() == start ? "" : " ";
        line += field.name;
        line += '=';
        line += constant && labelled ? JumpLabel(value) : SourceValueText(field, value);
    }
    const CommandWord dropped = DroppedBits(word);
    std::string unused;
    for (std::size_t byte = 0; byte < word.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            // Each set bit of the dropped mask becomes byte.bit; for example, bit 5 of byte 7
            // gives "7.5".
            if ((dropped[byte] >> bit & 1) == 0) continue;
            unused += unused.empty() ? "" : ",";
            unused += std::to_string(byte) + '.' + std::to_string(bit);
        }
    }
    if (!unused.empty()) line += (line.size() == start ? "" : " ") + std::string(kUnusedName) + '=' + unused;
    if (line.size() == start) line += kEmptyCommandName;
}

}  // namespace

std::string WriteProgramSource(const Microprogram& program)
{
    const std::vector<bool> targets = JumpTargets(program);
    const bool anyLabel = std::find(targets.begin(), targets.end(), true) != targets.end();
    // Commands start in one column after the longest label.
    const std::size_t indent = anyLabel ? JumpLabel(static_cast<int>(program.size()) - 1).size() + 2 : 0;
    std::string text;
    for (std::size_t address = 0; address < program.size(); ++address) {
        std::string line;
        if (targets[address]) line = JumpLabel(static_cast<int>(address)) + ':';
        // Pads a labelled or empty line to the indent; without labels the indent is 0 and the line
        // stays empty.
        line.resize(indent, ' ');
        WriteCommand(line, program[address].word, program.size());
        const std::string comment = WriteSourceComment(program[address].comment.view());
        if (!comment.empty()) line += ' ' + comment;
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace korvel
