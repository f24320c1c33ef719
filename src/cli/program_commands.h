#pragma once

#include "command_io.h"
#include "files/program_file.h"
#include "tool_arguments.h"

// The commands over one program: export, decode, convert and info. Each takes its parsed
// arguments, the file count already checked, and gives the exit status.
namespace korvel::tool {

[[nodiscard]] int Export(const Arguments& args, CommandIo& io);
[[nodiscard]] int Decode(const Arguments& args, CommandIo& io);
[[nodiscard]] int Convert(const Arguments& args, CommandIo& io);
[[nodiscard]] int Info(const Arguments& args, CommandIo& io);

// Writes the program to OUTPUT in the style, through the safe save (standard output for
// "-"), refusing an OUTPUT or comment file that is one of the inputs.
[[nodiscard]] int SaveProgramOutput(CommandIo& io, const std::string& output, const Microprogram& program, CommentStyle style,
                                    const std::vector<std::filesystem::path>& inputs);

// A program's files that a command reads: the program file and the comment file beside it.
[[nodiscard]] std::vector<std::filesystem::path> ProgramInputs(const std::string& program);

}  // namespace korvel::tool
