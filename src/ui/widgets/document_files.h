#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "ui/widgets/unsaved_changes.h"

class QWidget;
class UserPrompts;

// The messages of a file that could not be read or written, with its full path.
[[nodiscard]] QString CannotOpenMessage(const QString& path);
[[nodiscard]] QString CannotSaveMessage(const QString& path);

// A path as the files of the core take it.
[[nodiscard]] std::filesystem::path ToPath(const QString& path);

// The file commands of an editor window over its document: Open, Reopen, Save and Save As,
// the unsaved-changes question, the recent-files list and the folders the dialogs start in.
// The window gives the loading and saving; a save reports its own failures.
class DocumentFiles {
public:
    struct Dialogs {
        QString openTitle;
        QString saveTitle;
        QString filter;
        QString defaultSuffix;
    };
    using IsModified = std::function<bool()>;
    using Load = std::function<bool(const QString& path)>;
    using Save = std::function<SaveOutcome(const QString& path)>;

    DocumentFiles(UserPrompts& prompts, QWidget& window, Dialogs dialogs, IsModified isModified, Load load, Save save);

    // True to go on with a command that would discard the document.
    [[nodiscard]] bool QuerySave();
    void Open();
    void Reopen(int position);
    void LoadFromRecentFiles(const QString& path);
    SaveOutcome SaveDocument();
    SaveOutcome SaveDocumentAs();
    // A new, untitled document: a later Save asks for a name.
    void Forget() { fileName.clear(); }

    QString fileName;  // where Save writes; empty for an untitled document
    QString openFolder;
    QString openFileName;
    QString saveFolder;
    std::vector<std::string> recentFiles;

private:
    void OpenChosenFile(const QString& path);
    void RememberFolder(const QString& path);

    UserPrompts& m_prompts;
    QWidget& m_window;
    Dialogs m_dialogs;
    IsModified m_isModified;
    Load m_load;
    Save m_save;
};
