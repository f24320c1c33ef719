#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tool_commands.h"

namespace korvel::tool {

// What a run of korvel-tool gave back.
struct ToolRun {
    int status;
    std::string out, err;
};

inline ToolRun Tool(std::vector<std::string> arguments)
{
    std::ostringstream out, err;
    const int status = RunTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace korvel::tool
