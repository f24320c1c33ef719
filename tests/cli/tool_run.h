#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tool_commands.h"

namespace korvel::tool {

// What one run of korvel-tool gave: its exit status and both outputs.
struct ToolRun {
    int status;
    std::string out, err;
};

// outDescriptor: the descriptor standard output stands for, when a test gives one.
inline ToolRun Tool(const std::vector<std::string>& arguments, int outDescriptor = -1)
{
    std::ostringstream out, err;
    const int status = RunTool(arguments, out, err, outDescriptor);
    return {status, out.str(), err.str()};
}

}  // namespace korvel::tool
