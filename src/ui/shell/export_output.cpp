/*
 * Turns a document's file name into the list of input paths that an export must not replace. That
 * same list is checked twice: once as a save-dialog validator built by RefuseInputs, and again
 * inside WriteExport, which hands it to korvel::WriteOutputFile and shows any refusal or failure
 * over the parent window.
 */
#include "ui/shell/export_output.h"

#include "program/comment_line.h"
#include "files/output_rule.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/user_prompts.h"
#include "ui/bridge/interface_messages.h"

std::vector<std::filesystem::path> ProgramFiles(const QString& fileName)
{
    if (fileName.isEmpty()) return {};
    const std::filesystem::path program = ToPath(fileName);
    return {program, korvel::CommentFilePath(program)};
}

std::vector<std::filesystem::path> DataImageFiles(const QString& fileName)
{
    if (fileName.isEmpty()) return {};
    return {ToPath(fileName)};
}

std::function<std::optional<QString>(const QString& path)> RefuseInputs(std::vector<std::filesystem::path> inputs)
{
    // The list is moved into the closure, so the returned validator owns its copy and stays usable
    // after the caller's vector is gone.
    return [inputs = std::move(inputs)](const QString& path) -> std::optional<QString> {
        const std::optional<korvel::Phrase> reason = korvel::RefuseOutputOverInput(ToPath(path), inputs);
        if (!reason) return std::nullopt;
        return InterfaceText(*reason);
    };
}

bool WriteExport(UserPrompts& prompts, QWidget* parent, const QString& path, std::string_view bytes,
                 const std::vector<std::filesystem::path>& inputs)
{
    const auto failed = korvel::WriteOutputFile(ToPath(path), bytes, inputs);
    if (failed) prompts.showMessage(parent, CannotSaveMessage(path), InterfaceText(*failed));
    // Any reason returned by WriteOutputFile, whether a refusal or a write failure, counts as not
    // written.
    return !failed;
}
