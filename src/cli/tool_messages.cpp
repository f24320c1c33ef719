#include "tool_messages.h"

#include <ostream>

#include "tool_commands.h"

namespace korvel::tool {
namespace {

int FileError(std::ostream& err, std::string_view message, const std::string& path, const std::string& reason)
{
    err << message << " \"" << path << "\".\n";
    if (!reason.empty()) err << reason << '\n';
    return kFileError;
}

}  // namespace

int CannotOpen(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, "Can not open", path, reason);
}

int CannotImport(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, "Can not import", path, reason);
}

int CannotSave(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, "Can not save", path, reason);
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
