/*
 * Builds a program's decode table. The header holds the column names, and each entry gives one row
 * of cells. Both use the full view's columns followed by Hex and Comment, so they line up.
 * DecodeTableText joins the rows as tab-separated lines, and the CSV export uses the same rows.
 */
#include "formats/decode_table.h"

#include <algorithm>

#include "program/code_page.h"
#include "program/comment_line.h"

namespace korvel {

std::vector<std::string> DecodeColumnNames()
{
    std::vector<std::string> names;
    names.reserve(kDecodeColumnCount);
    for (const Column column : kFullViewColumns) names.emplace_back(FullViewColumnName(column));
    names.emplace_back("Hex");
    names.emplace_back("Comment");
    return names;
}

std::vector<std::string> DecodeRow(const ProgramEntry& entry, int address)
{
    std::vector<std::string> cells;
    cells.reserve(kDecodeColumnCount);
    const CommandFields fields = DecodeCommand(entry.word);
    for (const Column column : kFullViewColumns) cells.push_back(FullViewCellText(fields, address, column));
    cells.push_back(FormatCommandHex(entry.word));
    // Comment text is converted from code page 1251 to UTF-8. Its tabs become spaces for every
    // user of the row.
    std::string comment = Cp1251ToUtf8(GetCommentText(entry.comment));
    std::replace(comment.begin(), comment.end(), '\t', ' ');
    cells.push_back(std::move(comment));
    return cells;
}

std::string TabSeparatedRow(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += '\t';
        // Tabs and line ends inside a cell become spaces. This keeps each row on one line with
        // exactly one tab between cells.
        for (const char c : cells[i]) row += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return row;
}

std::string DecodeTableText(const Microprogram& program)
{
    std::string text = TabSeparatedRow(DecodeColumnNames()) + '\n';
    for (std::size_t i = 0; i < program.size(); ++i) text += TabSeparatedRow(DecodeRow(program[i], static_cast<int>(i))) + '\n';
    return text;
}

}  // namespace korvel
