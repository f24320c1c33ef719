#pragma once

#include "command_io.h"
#include "tool_arguments.h"

namespace korvel::tool {

// korvel-tool lint and diff, for grading: each takes its parsed arguments, the file count
// already checked, and gives the exit status.
[[nodiscard]] int Lint(const Arguments& args, CommandIo& io);
[[nodiscard]] int Diff(const Arguments& args, CommandIo& io);

}  // namespace korvel::tool
