#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvel::tool {

// kFindings: lint found errors, diff found differences.
enum ExitCode : int { kSuccess = 0, kFileError = 1, kUsageError = 2, kFindings = 3 };

// Runs korvel-tool with its arguments (without the program name); the output goes to out,
// the messages to err.
[[nodiscard]] int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace korvel::tool
