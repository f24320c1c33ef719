#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QString>

class CommandListPanel;
class FileActions;
struct FileDialogRequest;
class ProgramDocument;
class QAction;
class QMainWindow;
class QMenu;
struct SourceImport;
class SourceImportJob;
class SourceListingWindow;
class SourceMessagesWindow;
class UserPrompts;

// The main window's exchange with other programs: the marked entries on the system clipboard
// as text, text pasted from it, the program exported as a text table or comma-separated
// values, and the program as source text, both ways.
class ProgramExchange : public QObject {
    Q_OBJECT

public:
    ProgramExchange(UserPrompts& prompts, QMainWindow& window, ProgramDocument& document, CommandListPanel& list,
                    FileActions& files);

    // "Paste text" for the Edit menu; "Export", "Export CSV...", "Export source..." and
    // "Import source..." for the File menu.
    void addPasteTextItem(QMenu& edit);
    void addFileItems(QMenu& file);

    // Where the export dialogs start; it follows the file chosen, and is kept with the
    // window's settings.
    QString exportFolder;

    // Overwrites from the current entry down; more lines than entries grow the program, up
    // to 256, only when the user agrees. Unreadable text pastes nothing and is listed.
    void pasteText();
    // The program as a boxed code page 866 table, and as comma-separated values; neither
    // replaces the program's own files.
    void exportText();
    void exportCsv();
    void exportSource();
    // Replaces the program with the source file's, as one step, after the unsaved-changes
    // question; a source with errors changes nothing. The file is read while the window goes
    // on working, one import at a time, and the import is dropped if another program is
    // loaded meanwhile. Errors and warnings are listed beside the source.
    void importSource();
    // Shows the listing of the last source imported.
    void showListing();

signals:
    // What a command did, for the status line.
    void statusNote(const QString& text);

private:
    // Asks where to write, remembers the choice in lastFileName and the folder, and writes
    // the bytes unless the place is one of the program's own files.
    void exportAs(const FileDialogRequest& request, QString& lastFileName, const std::string& bytes);
    void finishImport(const QString& path, SourceImport import);
    SourceMessagesWindow& sourceMessages();

    UserPrompts& m_prompts;
    QMainWindow& m_window;
    ProgramDocument& m_document;
    FileActions& m_files;
    SourceImportJob* m_sourceImport;
    QAction* m_importSourceItem = nullptr;
    SourceMessagesWindow* m_sourceMessages = nullptr;  // made when first needed
    // The listing of the last source imported, offered until the next import.
    QAction* m_listingItem = nullptr;
    QString m_listing;
    QString m_listingTitle;
    SourceListingWindow* m_listingWindow = nullptr;  // made when first needed
    QString m_textFileName;
    QString m_csvFileName;
    QString m_sourceFileName;
};
