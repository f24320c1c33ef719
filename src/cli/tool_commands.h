#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "document/program_file.h"

namespace korvel::tool {

// kFindings: lint found errors, diff found differences.
enum ExitCode : int { kSuccess = 0, kFileError = 1, kUsageError = 2, kFindings = 3 };

// Runs korvel-tool with its arguments (without the program name); the output goes to out,
// the messages to err. outDescriptor is the descriptor behind out, when there is one, so that
// output that is one of the command's inputs is refused.
[[nodiscard]] int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                          int outDescriptor = -1);

// "Can not open" with the path, then the reason on a line of its own; gives kFileError.
int CannotOpen(std::ostream& err, const std::string& path, const std::string& reason);
// Why a program file did not load, in words.
[[nodiscard]] std::string LoadReason(const ProgramLoadResult& loaded);

}  // namespace korvel::tool
