#include "formats/word_text.h"

#include <algorithm>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "formats/decode_table.h"
#include "program/text_lines.h"

namespace korvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsBlank); }
bool SeparatesBytes(char c) { return IsBlank(c) || c == '-' || c == ','; }

// The comment cell that starts at pos: up to the next tab.
std::string_view CommentCell(std::string_view line, std::size_t pos)
{
    const std::string_view rest = line.substr(pos);
    return rest.substr(0, rest.find('\t'));
}

// Reads one command line into the entry; why it cannot be read, or nothing.
std::string ReadWordLine(std::string_view line, ProgramEntry& entry)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (count < kCommandWordSize) {
        while (pos < line.size() && SeparatesBytes(line[pos])) ++pos;
        if (pos == line.size()) {
            return "The line holds " + std::to_string(count) + (count == 1 ? " byte" : " bytes") +
                   "; a command word has 10.";
        }
        const HexGroup group = ReadHexGroup(line, pos);
        if (group.end == pos) return "\"" + std::string(1, line[pos]) + "\" cannot stand between the bytes of a command word.";
        if (!group.reason.empty()) return group.reason;
        if (count + group.bytes.size() > kCommandWordSize) return "The line holds more than 10 bytes before its comment.";
        std::copy(group.bytes.begin(), group.bytes.end(), entry.word.begin() + static_cast<std::ptrdiff_t>(count));
        count += group.bytes.size();
        pos = group.end;
    }
    if (pos < line.size() && line[pos] == ',') ++pos;
    std::string_view comment;
    if (pos < line.size()) {
        if (!IsBlank(line[pos])) return "A tab or a blank must part the tenth byte from the comment.";
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos < line.size() && line[pos] == '\t') ++pos;
        comment = CommentCell(line, pos);
    }
    entry.comment = CleanCommentText(Utf8ToCp1251(comment));
    return {};
}

}  // namespace

WordTextResult ParseWordText(std::string_view text)
{
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitLines(text);
    const auto first = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
    const auto last = std::find_if_not(lines.rbegin(), lines.rend(), IsBlankLine).base();

    WordTextResult result;
    for (auto line = first; line < last; ++line) {
        const int number = static_cast<int>(line - lines.begin()) + 1;
        if (IsBlankLine(*line)) {
            result.errors.push_back({number, "An empty line stands between command words."});
            continue;
        }
        ProgramEntry entry;
        std::string reason = ReadWordLine(*line, entry);
        if (!reason.empty()) {
            result.errors.push_back({number, std::move(reason)});
        } else if (result.ok()) {
            result.entries.push_back(std::move(entry));
        }
    }
    if (!result.ok()) result.entries.clear();
    return result;
}

std::string FormatWordText(const Microprogram& program, const std::vector<int>& rows)
{
    std::string text;
    for (const int row : rows) {
        const ProgramEntry& entry = program[static_cast<std::size_t>(row)];
        text += TabSeparatedRow({FormatCommandHex(entry.word), Cp1251ToUtf8(GetCommentText(entry.comment))}) + '\n';
    }
    return text;
}

std::string FormatWordTable(const Microprogram& program, const std::vector<int>& rows)
{
    std::string text;
    for (const int row : rows) {
        std::vector<std::string> cells = DecodeRow(program[static_cast<std::size_t>(row)], row);
        // The hex text and the comment lead, as in the plain text; the fields follow.
        std::rotate(cells.begin(), cells.begin() + kDecodeHexColumn, cells.end());
        text += TabSeparatedRow(cells) + '\n';
    }
    return text;
}

}  // namespace korvel
