#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "files/program_file.h"

namespace korvel::tool {

// "Can not open "path"." (the file cannot be read), "Can not import "path"." (it was read, but
// its contents are refused) or "Can not save "path"." with the reason on a line of its own, in
// English; each gives the exit status of a file error.
int CannotOpen(std::ostream& err, const std::string& path, const Phrase& reason);
int CannotImport(std::ostream& err, const std::string& path, const Phrase& reason);
int CannotSave(std::ostream& err, const std::string& path, const Phrase& reason);
// "Can not write to standard output.", with the reason when there is one.
int CannotWriteOutput(std::ostream& err, const Phrase& reason = {});
// Why a program file did not load.
[[nodiscard]] Phrase LoadReason(const ProgramLoadResult& loaded);

}  // namespace korvel::tool
