#include "tool_messages.h"

#include <ostream>

#include "files/file_messages.h"
#include "tool_commands.h"

namespace korvel::tool {
namespace {

int FileError(std::ostream& err, const std::string& heading, const std::string& reason)
{
    err << heading << '\n';
    if (!reason.empty()) err << reason << '\n';
    return kFileError;
}

}  // namespace

int CannotOpen(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, CannotOpenText(path), reason);
}

int CannotImport(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, CannotImportText(path), reason);
}

int CannotSave(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, CannotSaveText(path), reason);
}

int CannotWriteOutput(std::ostream& err, const std::string& reason)
{
    err << "Can not write to standard output.\n";
    if (!reason.empty()) err << reason << '\n';
    return kFileError;
}

std::string LoadReason(const ProgramLoadResult& loaded)
{
    return DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError);
}

}  // namespace korvel::tool
