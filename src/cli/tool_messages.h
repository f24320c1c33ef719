#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "document/program_file.h"

namespace korvel::tool {

// "Can not open "path"." or "Can not save "path"." with the reason on a line of its own;
// both give the exit status of a file error.
int CannotOpen(std::ostream& err, const std::string& path, const std::string& reason);
int CannotSave(std::ostream& err, const std::string& path, const std::string& reason);
// Why a program file did not load, in words.
[[nodiscard]] std::string LoadReason(const ProgramLoadResult& loaded);

}  // namespace korvel::tool
