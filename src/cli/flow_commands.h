#pragma once

#include "command_io.h"
#include "tool_arguments.h"

// A program's control flow as a graph: flow.
namespace korvel::tool {

[[nodiscard]] int Flow(const Arguments& args, CommandIo& io);

}  // namespace korvel::tool
