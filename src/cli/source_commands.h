#pragma once

#include "command_io.h"
#include "tool_arguments.h"

// A program as source text and back, disasm and asm, and a comment file as text, comments.
namespace korvel::tool {

[[nodiscard]] int Disassemble(const Arguments& args, CommandIo& io);
[[nodiscard]] int WriteCommentFileText(const Arguments& args, CommandIo& io);
[[nodiscard]] int Assemble(const Arguments& args, CommandIo& io);

}  // namespace korvel::tool
