#include "document/microprogram.h"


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
    std::string block;
    StringSink sink{block};
    WriteCommentBlock(program, sink);
    return block;
}

}  // namespace korvel
