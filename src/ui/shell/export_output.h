#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

class QWidget;
class UserPrompts;

// The files a document was read from, which none of its exports may replace: a program's
// file and the comment file beside it, a data image's file; none for an untitled document.
[[nodiscard]] std::vector<std::filesystem::path> ProgramFiles(const QString& fileName);
[[nodiscard]] std::vector<std::filesystem::path> DataImageFiles(const QString& fileName);

// Why an export may not go to the chosen file, for the save dialog: it is one of the inputs.
[[nodiscard]] std::function<std::optional<QString>(const QString& path)> RefuseInputs(std::vector<std::filesystem::path> inputs);

// Writes an export all or nothing, unless it is one of the inputs; a refusal or a failure is
// shown as "Can not save" with the reason. True when it was written.
bool WriteExport(UserPrompts& prompts, QWidget* parent, const QString& path, std::string_view bytes,
                 const std::vector<std::filesystem::path>& inputs);
