#include "document/microprogram.h"

#include <string_view>

#include "document/comment_line.h"

namespace korvel {

ProgramEntry MakeEmptyEntry()
{
    return ProgramEntry{{}, TMKObj{kEmptyCommandWord}};
}

Microprogram MakeEmptyProgram(std::size_t size)
{
    return Microprogram(size, MakeEmptyEntry());
}

std::string CommentBlockOf(const Microprogram& program)
{
    std::vector<std::string_view> lines;
    lines.reserve(program.size());
    for (const ProgramEntry& entry : program) lines.emplace_back(entry.comment);
    return JoinCommentBlock(lines);
}

}  // namespace korvel
