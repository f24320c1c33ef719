/*
 * Formats the tool's file-error messages on the error stream and gives back kFileError, so a
 * command can report a failure and return its exit status in one statement. LoadReason supplies
 * the reason line for a program file that did not load.
 */
#include "tool_messages.h"

#include <ostream>

#include "files/file_messages.h"
#include "tool_commands.h"

namespace korvel::tool {
namespace {

// The heading always gets its own line. An empty reason adds no blank line, so CannotWriteOutput
// with its default reason prints a single line.
int FileError(std::ostream& err, const Phrase& heading, const Phrase& reason)
{
    err << heading.text() << '\n';
    if (!reason.empty()) err << reason.text() << '\n';
    return kFileError;
}

}  // namespace

int CannotOpen(std::ostream& err, const std::string& path, const Phrase& reason)
{
    return FileError(err, CannotOpenText(path), reason);
}

int CannotImport(std::ostream& err, const std::string& path, const Phrase& reason)
{
    return FileError(err, CannotImportText(path), reason);
}

int CannotSave(std::ostream& err, const std::string& path, const Phrase& reason)
{
    return FileError(err, CannotSaveText(path), reason);
}

int CannotWriteOutput(std::ostream& err, const Phrase& reason)
{
    return FileError(err, "Can not write to standard output.", reason);
}

// The error is described as a failed load of a program, so a data image gets the sentence naming
// it a data image.
Phrase LoadReason(const ProgramLoadResult& loaded)
{
    return DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError);
}

}  // namespace korvel::tool
