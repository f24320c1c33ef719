#pragma once

#include <functional>

#include <QString>

class QWidget;
class UserPrompts;

// How a save asked for by the user ended.
enum class SaveOutcome {
    Saved,
    Failed,     // reported with "Can not save"
    Cancelled,  // the Save As dialog was cancelled
    Abandoned,  // reported with an error that also ends the command that asked
};

// The unsaved-changes question before a command that would discard a modified document:
// "Save changes to %s?" with the file's name without its folder. Yes saves; the command goes
// on only when the save happened, so that work the user asked to keep is never lost. No goes
// on; Cancel stops.
[[nodiscard]] bool QuerySaveChanges(UserPrompts& prompts, QWidget* parent, bool modified, const QString& fileName,
                                    const std::function<SaveOutcome()>& save);

// The name of a file without its folder.
[[nodiscard]] QString NameWithoutFolder(const QString& path);
