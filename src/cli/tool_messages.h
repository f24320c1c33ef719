#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace korvel::tool {

// "Can not open "path"." or "Can not save "path"." with the reason on a line of its own;
// both give the exit status of a file error.
int CannotOpen(std::ostream& err, const std::string& path, const std::string& reason);
int CannotSave(std::ostream& err, const std::string& path, const std::string& reason);

}  // namespace korvel::tool
