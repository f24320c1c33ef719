/*
 * Reads and writes command words as tab-separated lines of text. ParseWordText strips a byte order
 * mark, blank edge lines and a header row, then hands each line to ReadWordLine. ReadWordLine
 * fills the ten bytes from groups of hex digits and takes the comment and an optional colour cell.
 * Errors are gathered per line, and any error leaves no entries. FormatWordText and
 * FormatWordTable write the chosen rows; the table reorders the decoded columns so that the hex
 * text and the comment come first.
 */
#include "formats/word_text.h"

#include <algorithm>
#include <optional>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "formats/decode_table.h"
#include "formats/plain_text.h"
#include "program/text_lines.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsBlank); }
bool SeparatesBytes(char c) { return IsBlank(c) || c == '-' || c == ','; }

// The table's header row starts with the name of its first column.
constexpr std::string_view kHeaderStart = "Hex\t";

// The comment cell that starts at pos: up to the next tab.
std::string_view CommentCell(std::string_view line, std::size_t pos)
{
    const std::string_view rest = line.substr(pos);
    return rest.substr(0, rest.find('\t'));
}

// The comment's colour as a cell: empty for a comment without one.
std::string ColourCell(std::string_view commentLine)
{
    if (commentLine.find(kColourMark) == std::string_view::npos) return {};
    return FormatColourText(GetCommentColor(commentLine));
}

// Reads one command line into the entry; why it cannot be read, or nothing.
Phrase ReadWordLine(std::string_view line, ProgramEntry& entry)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    // A group may hold several bytes, so count grows by the group's size rather than by one.
    while (count < kCommandWordSize) {
        while (pos < line.size() && SeparatesBytes(line[pos])) ++pos;
        if (pos == line.size()) {
            return {count == 1 ? "The line holds %1 byte; a command word has 10." : "The line holds %1 bytes; a command word has 10.",
                    {std::to_string(count)}};
        }
        const HexGroup group = ReadHexGroup(line, pos);
        // An unchanged position means no digits were read there: the character is neither a
        // separator nor a hex digit.
        if (group.end == pos) return {"\"%1\" cannot stand between the bytes of a command word.", {std::string(1, line[pos])}};
        if (!group.reason.empty()) return group.reason;
        // For example, 8 bytes read and a group of 3 would make 11, which is rejected before any
        // copy past the word.
        if (count + group.bytes.size() > kCommandWordSize) return {"The line holds more than 10 bytes before its comment."};
        std::copy(group.bytes.begin(), group.bytes.end(), entry.word.begin() + static_cast<std::ptrdiff_t>(count));
        count += group.bytes.size();
        pos = group.end;
    }
    // A comma straight after the tenth byte is taken as a separator, not as part of the comment.
    if (pos < line.size() && line[pos] == ',') ++pos;
    std::string_view comment;
    std::optional<Colour> colour;
    if (pos < line.size()) {
        if (!IsBlank(line[pos])) return {"A tab or a blank must part the tenth byte from the comment."};
        while (pos < line.size() && line[pos] == ' ') ++pos;
        // Blanks are skipped first, then at most one tab, so both "bytes<TAB>comment" and "bytes
        // comment" work.
        if (pos < line.size() && line[pos] == '\t') ++pos;
        comment = CommentCell(line, pos);
        // A last cell after the comment may give its colour; other cells are passed over.
        if (pos + comment.size() < line.size()) colour = ReadColourText(line.substr(line.rfind('\t') + 1));
    }
    const std::string text = CleanCommentText(Utf8ToCp1251(comment));
    // The colour is attached only when a colour cell was read; otherwise the comment keeps no
    // colour.
    entry.comment = FitCommentLine(colour ? MakeCommentLine(text, *colour) : text);
    return {};
}

}  // namespace

WordTextResult ParseWordText(std::string_view text)
{
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitLines(text);
    auto first = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
    // Only the first non-blank line can be the header; a "Hex\t" line anywhere later is read as a
    // command.
    if (first != lines.end() && first->starts_with(kHeaderStart)) ++first;
    // base() points one past the last non-blank line; for all-blank text, first is end() and last
    // is begin(), so the loop does not run.
    const auto last = std::find_if_not(lines.rbegin(), lines.rend(), IsBlankLine).base();

    WordTextResult result;
    for (auto line = first; line < last; ++line) {
        // Line numbers count from the text's start, leading blank lines included, starting at 1.
        const int number = static_cast<int>(line - lines.begin()) + 1;
        if (IsBlankLine(*line)) {
            result.errors.push_back({number, {"An empty line stands between command words."}});
            continue;
        }
        ProgramEntry entry;
        Phrase reason = ReadWordLine(*line, entry);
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
        // Each row must be a valid index into the program; it is not checked here.
        const ProgramEntry& entry = program[static_cast<std::size_t>(row)];
        std::vector<std::string> cells{FormatCommandHex(entry.word), Cp1251ToUtf8(GetCommentText(entry.comment))};
        if (std::string colour = ColourCell(entry.comment); !colour.empty()) cells.push_back(std::move(colour));
        text += TabSeparatedRow(cells) + '\n';
    }
    return text;
}

std::string FormatWordTable(const Microprogram& program, const std::vector<int>& rows)
{
    // The hex text and the comment lead, as in the plain text; the fields follow, then the colour.
    const auto lead = [](std::vector<std::string> cells) {
        // Moves the column at kDecodeHexColumn to the front: with index 2, [a, b, hex, comment]
        // becomes [hex, comment, a, b].
        std::rotate(cells.begin(), cells.begin() + kDecodeHexColumn, cells.end());
        return cells;
    };
    std::vector<std::string> header = lead(DecodeColumnNames());
    header.emplace_back("Colour");
    std::string text = TabSeparatedRow(header) + '\n';
    for (const int row : rows) {
        const ProgramEntry& entry = program[static_cast<std::size_t>(row)];
        std::vector<std::string> cells = lead(DecodeRow(entry, row));
        cells.push_back(ColourCell(entry.comment));
        text += TabSeparatedRow(cells) + '\n';
    }
    return text;
}

}  // namespace korvel
