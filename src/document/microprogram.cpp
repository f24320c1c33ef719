/*
 * Builds blank entries and programs, and packs the comment lines of all entries into one block
 * with CR LF after each line. The size and the copy walk the entries in the same order, so the
 * copy fills exactly the bytes that the size counted.
 */
#include "document/microprogram.h"

#include <cstring>

namespace korvel {

ProgramEntry MakeEmptyEntry()
{
    return ProgramEntry{{}, TMKObj{kEmptyCommandWord}};
}

Microprogram MakeEmptyProgram(std::size_t size)
{
    return Microprogram(size, MakeEmptyEntry());
}

std::size_t CommentBlockSize(const Microprogram& program)
{
    std::size_t size = 0;
    // Each entry adds two bytes for CR LF. For example, the comments "AB" and "" give 4 + 2 = 6
    // bytes.
    for (const ProgramEntry& entry : program) size += entry.comment.size() + 2;
    return size;
}

char* CopyCommentBlock(const Microprogram& program, char* to)
{
    for (const ProgramEntry& entry : program) {
        if (!entry.comment.empty()) std::memcpy(to, entry.comment.data(), entry.comment.size());
        to += entry.comment.size();
        *to++ = '\r';
        *to++ = '\n';
    }
    return to;
}

std::string CommentBlockOf(const Microprogram& program)
{
    std::string block(CommentBlockSize(program), '\0');
    CopyCommentBlock(program, block.data());
    return block;
}

}  // namespace korvel
