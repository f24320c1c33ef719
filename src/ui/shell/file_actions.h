#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <QObject>
#include <QString>

#include "files/memory_image.h"
#include "ui/document/file_names.h"

class EditorDocument;
class FormStorage;
class QWidget;
class UserPrompts;

// The messages of a file that could not be read or written, with its full path.
[[nodiscard]] QString CannotOpenMessage(const QString& path);
[[nodiscard]] QString CannotSaveMessage(const QString& path);
// The file was read, but what it holds cannot be imported.
[[nodiscard]] QString CannotImportMessage(const QString& path);

// Why a memory image of the wanted kind could not be loaded, for the detail line of "Can not
// open"; an image of the other kind also gets the advice where to open it instead.
[[nodiscard]] QString LoadFailureReason(korvel::LoadError error, korvel::MemFileKind wanted, const std::error_code& systemError,
                                        const QString& otherKindAdvice);

// The name of a file without its folder.
[[nodiscard]] QString NameWithoutFolder(const QString& path);

// How a save asked for by the user ended.
enum class SaveOutcome {
    Saved,
    Failed,     // reported with "Can not save"
    Cancelled,  // the Save As dialog was cancelled
    Abandoned,  // reported with an error that also ends the command that asked
};

// The file commands of an editor over its document: New, Open, Reopen, Save and Save As, the
// unsaved-changes question, the recent-files list with its settings, the folders the dialogs
// start in and the window title that names the file. The editor gives the making, loading and
// saving of its kind of document; a save reports its own failures.
class FileActions : public QObject {
    Q_OBJECT

public:
    struct Dialogs {
        QString openTitle;
        QString saveTitle;
        QString filter;
        QString defaultSuffix;
    };
    struct Handlers {
        // Why the file was not loaded; nothing when it was.
        std::function<std::optional<QString>(const QString& path)> load;
        std::function<SaveOutcome(const QString& path)> save;
        std::function<bool()> makeNew;  // false when the user cancelled
    };

    // The editor's name heads its unsaved-changes question; without one the question carries
    // the application's name, as the main editor's does.
    FileActions(UserPrompts& prompts, QWidget& window, EditorDocument& document, Dialogs dialogs, Handlers handlers,
                QString title, QString editorName);

    // The unsaved-changes question: "Save changes to %s?" with the file's name without its
    // folder, captioned with the editor's name. Yes saves, and the command goes on only when
    // the save happened, so that work the user asked to keep is never lost; No goes on; Cancel
    // stops. True to go on.
    [[nodiscard]] bool querySave();
    void makeNew();
    void open();
    void reopen(int position);
    void loadFromRecentFiles(const QString& path);
    SaveOutcome save();
    SaveOutcome saveAs();

    [[nodiscard]] const std::vector<std::string>& recentFiles() const { return m_recentFiles; }
    // Reads and writes the recent-files list ("MRUList") in the window's settings.
    void restoreRecentFiles(const FormStorage& storage);
    void saveRecentFiles(FormStorage& storage) const;
    // Opens the newest recent file, as "Load last ... on startup" asks, unless a file given
    // at start-up or dropped on the window is to take its place.
    void loadLastFile();
    void skipLastFile() { m_skipLastFile = true; }
    // Reads the file into the document as Open does, leaving the name, the title and the
    // recent files alone; why it failed, or nothing.
    [[nodiscard]] std::optional<QString> readAgain(const QString& path) { return m_handlers.load(path); }
    // Asked before Save writes over the document's file; false leaves the file alone.
    void setOverwriteCheck(std::function<bool(const QString& path)> mayOverwrite) { m_mayOverwrite = std::move(mayOverwrite); }

    // The file part of the title, " - [name]", empty for an untitled document.
    [[nodiscard]] QString fileNamePart() const { return m_fileNamePart; }

    // The folders and file name the dialogs start with, kept with the window's settings.
    QString openFolder;
    QString openFileName;
    QString saveFolder;

signals:
    // The document holds what its file holds: it was just opened from there or saved there.
    void syncedWithFile(const QString& path);

private:
    void openChosenFile(const QString& path);
    void rememberFolder(const QString& path);
    void showFileName(const QString& path);

    UserPrompts& m_prompts;
    QWidget& m_window;
    EditorDocument& m_document;
    Dialogs m_dialogs;
    Handlers m_handlers;
    QString m_title;
    QString m_editorName;
    QString m_fileNamePart;
    std::vector<std::string> m_recentFiles;
    std::function<bool(const QString&)> m_mayOverwrite;
    bool m_skipLastFile = false;
};

class QMenu;

// The Reopen submenu of a File menu: one item per recent file, captioned "&%d %s" with its
// position from 0 and its path, the same text as hint; rebuilt each time the File menu opens.
QMenu* AddReopenMenu(QMenu& file, FileActions& files);
