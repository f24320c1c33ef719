#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvel::tool {

// kFindings: lint found errors, diff found differences.
enum ExitCode : int { kSuccess = 0, kFileError = 1, kUsageError = 2, kFindings = 3 };

// Runs korvel-tool with its arguments (without the program name); the output goes to out,
// the messages to err. outDescriptor is the descriptor behind out, when there is one, so that
// output that is one of the command's inputs is refused.
[[nodiscard]] int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                          int outDescriptor = -1);

}  // namespace korvel::tool
