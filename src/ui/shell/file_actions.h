#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "ui/bridge/interface_messages.h"
#include "ui/bridge/file_names.h"

class EditorDocument;
class FormStorage;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class UserPrompts;

// How a save asked for by the user ended.
enum class SaveOutcome {
    Saved,
    Failed,     // reported with "Can not save"
    Cancelled,  // the Save As dialog was cancelled
    Abandoned,  // reported with an error that also ends the command that asked
};

// The file commands of an editor over its document, written once for both editors: the File
// menu with New, Open, Reopen, Save, Save As and Exit, the option to load the last file on
// start-up, Change size, the unsaved-changes question, the recent-files list with its
// settings, the folders the dialogs start in and the window title that names the file. The
// document loads, saves and makes its contents; a failed save is reported here.
class FileActions : public QObject {
    Q_OBJECT

public:
    // What differs between the editors' File menus and dialogs.
    struct Texts {
        QString openTitle;
        QString saveTitle;
        QString filter;
        QString defaultSuffix;
        const char* openHint;
        const char* exchangeSeparator;  // the separator's name before the exchange items
        const char* loadLastCaption;
        const char* loadLastHint;
    };

    // The title is the start of the window title.
    FileActions(UserPrompts& prompts, QWidget& window, EditorDocument& document, Texts texts, QString title);

    // Builds the File menu in the menu bar; the editor adds its exchange items (export ...)
    // between two separators.
    QMenu* createFileMenu(QMenuBar& bar, const std::function<void(QMenu&)>& addExchangeItems);
    // The "Load last ... on startup" item of the Options menu.
    QAction* createLoadLastItem(QMenu& options);
    // The Change size item: asks the new size, the current one preset.
    QAction* createChangeSizeItem(QMenu& edit, const char* name, const char* caption, const char* hint);
    // Save is enabled while there is something to write and unsaved changes or a file that
    // the save would rewrite in another form, Save As while there is something to write.
    void updateActions();

    // The unsaved-changes question: "Save changes to %s?" with the file's name without its
    // folder, over the editor's window. Yes saves, and the command goes on only when
    // the save happened, so that work the user asked to keep is never lost; No goes on; Cancel
    // stops. True to go on.
    [[nodiscard]] bool querySave();
    void makeNew();
    void open();
    void reopen(int position);
    void loadFromRecentFiles(const QString& path);
    SaveOutcome save();
    SaveOutcome saveAs();
    void changeSize();

    [[nodiscard]] const std::vector<std::string>& recentFiles() const { return m_recentFiles; }
    // Keeps the option to load the last file with the window's settings, and reads and writes
    // the recent-files list ("MRUList").
    void keepSettings(FormStorage& storage);
    void restoreRecentFiles(const FormStorage& storage);
    void saveRecentFiles(FormStorage& storage) const;
    // Opens the newest recent file when the option asks for it, unless a file given at
    // start-up or dropped on the window is to take its place.
    void loadLastFileIfAsked();
    void skipLastFile() { m_skipLastFile = true; }
    // Reads the file into the document as Open does, leaving the name, the title and the
    // recent files alone; why it failed, or nothing.
    [[nodiscard]] std::optional<QString> readAgain(const QString& path);
    // Asked before Save writes over the document's file; false leaves the file alone.
    void setOverwriteCheck(std::function<bool(const QString& path)> mayOverwrite) { m_mayOverwrite = std::move(mayOverwrite); }

    // The file part of the title, " - [name]", empty for an untitled document. The title ends
    // in a "*" while the document has unsaved changes.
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
    Texts m_texts;
    QString m_title;
    QString m_fileNamePart;
    std::vector<std::string> m_recentFiles;
    std::function<bool(const QString&)> m_mayOverwrite;
    bool m_skipLastFile = false;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_loadLast = nullptr;
};

// The Reopen submenu of a File menu: one item per recent file, captioned "&%d %s" with its
// position from 0 and its path, the same text as hint; rebuilt each time the File menu opens.
QMenu* AddReopenMenu(QMenu& file, FileActions& files);
