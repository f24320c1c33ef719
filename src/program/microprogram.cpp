/*
 * Builds empty entries and programs, copies chosen entries, and lays out the comment block with
 * its lines joined by CR LF. The layout takes two passes that must agree: CommentBlockSize
 * measures exactly what CopyCommentBlock writes, and CommentBlockOf allocates that size and then
 * fills it.
 */
#include "program/microprogram.h"

#include <algorithm>
#include <cstring>

#include "program/comment_line.h"

namespace korvel {

ProgramEntry MakeEmptyEntry()
{
    return ProgramEntry{{}, kEmptyCommandWord};
}

Microprogram MakeEmptyProgram(std::size_t size)
{
    return Microprogram(size, MakeEmptyEntry());
}

CopyBuffer CopyEntries(const Microprogram& program, std::vector<int> indices)
{
    // Sorting and removing duplicates gives list order with each entry once, whatever order and
    // repeats the caller passed.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    CopyBuffer buffer;
    for (const int index : indices) {
        if (index >= 0 && static_cast<std::size_t>(index) < program.size()) buffer.push_back(program[static_cast<std::size_t>(index)]);
    }
    return buffer;
}

std::size_t CommentBlockSize(const Microprogram& program)
{
    std::size_t size = 0;
    for (const ProgramEntry& entry : program) {
        // Overlong lines are measured after fitting, matching what CopyCommentBlock writes for
        // them; the 2 is CR LF.
        const std::size_t line = entry.comment.size() > kMaxCommentLineLength ? FitCommentLine(entry.comment).size() : entry.comment.size();
        size += line + 2;
    }
    return size;
}

char* CopyCommentBlock(const Microprogram& program, char* to)
{
    for (const ProgramEntry& entry : program) {
        if (entry.comment.size() > kMaxCommentLineLength) {
            const std::string line = FitCommentLine(entry.comment);
            to = std::copy(line.begin(), line.end(), to);
        } else {
            // An empty line is skipped, so memcpy is not handed its data pointer.
            if (!entry.comment.empty()) std::memcpy(to, entry.comment.data(), entry.comment.size());
            to += entry.comment.size();
        }
        *to++ = '\r';
        *to++ = '\n';
    }
    // The destination must hold CommentBlockSize bytes; the result points just past the last LF.
    return to;
}

std::string CommentBlockOf(const Microprogram& program)
{
    std::string block(CommentBlockSize(program), '\0');
    CopyCommentBlock(program, block.data());
    return block;
}

}  // namespace korvel
