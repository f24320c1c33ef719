/*
 * Compares two microprograms entry by entry and reports each difference as an address, a field
 * name and the two texts the editor would show. ComparePrograms walks the addresses both programs
 * share and hands each pair to CompareEntries, which decodes the words only when they differ, then
 * checks the comment unless comments are ignored. Addresses held by only one program become
 * "Present" rows.
 */
#include "program/program_diff.h"

#include <algorithm>
#include <cstdio>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "model/full_view_columns.h"

namespace korvel {
namespace {

// Gives "$" and at least eight upper-case hex digits, zero-padded: 0xFF0000 gives "$00FF0000".
std::string ColourText(Colour colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "$%.8X", static_cast<unsigned>(colour));
    return text;
}

// Rows go in a fixed order: differing columns, Hex, Comment, CommentColour.
void CompareEntries(int address, const ProgramEntry& a, const ProgramEntry& b, CommentComparison comments,
                    std::vector<Difference>& differences)
{
    const CommandWord& wordA = a.word;
    const CommandWord& wordB = b.word;
    if (wordA != wordB) {
        const CommandFields fieldsA = DecodeCommand(wordA);
        const CommandFields fieldsB = DecodeCommand(wordB);
        // The address is the same in both.
        for (const Column column : kFieldColumns) {
            std::string inA = FullViewCellText(fieldsA, address, column);
            std::string inB = FullViewCellText(fieldsB, address, column);
            if (inA != inB) differences.push_back({address, std::string(FullViewColumnName(column)), std::move(inA), std::move(inB)});
        }
        differences.push_back({address, "Hex", FormatCommandHex(wordA), FormatCommandHex(wordB)});
    }
    if (comments == CommentComparison::Ignore) return;
    const std::string_view textA = GetCommentText(a.comment);
    const std::string_view textB = GetCommentText(b.comment);
    // The texts are compared in code page 1251 and converted to UTF-8 only for the report.
    if (textA != textB) differences.push_back({address, "Comment", Cp1251ToUtf8(textA), Cp1251ToUtf8(textB)});
    // A line without a colour is drawn black, as is one that names black.
    const Colour colourA = GetCommentColor(a.comment);
    const Colour colourB = GetCommentColor(b.comment);
    if (colourA != colourB) differences.push_back({address, "CommentColour", ColourText(colourA), ColourText(colourB)});
}

}  // namespace

std::vector<Difference> ComparePrograms(const Microprogram& a, const Microprogram& b, CommentComparison comments)
{
    std::vector<Difference> differences;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) CompareEntries(static_cast<int>(i), a[i], b[i], comments, differences);
    const bool longerA = a.size() > b.size();
    for (std::size_t i = common; i < std::max(a.size(), b.size()); ++i) {
        // With A of 5 entries and B of 3, addresses 3 and 4 each give one row, "yes" in A and "no"
        // in B.
        differences.push_back({static_cast<int>(i), "Present", longerA ? "yes" : "no", longerA ? "no" : "yes"});
    }
    return differences;
}

}  // namespace korvel
