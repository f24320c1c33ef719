#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvel::tool {

// korvel-tool lint and diff, for grading: each takes the words after its command name and
// returns the exit status; kUsageError asks the caller to show the usage.
[[nodiscard]] int Lint(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
[[nodiscard]] int Diff(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace korvel::tool
