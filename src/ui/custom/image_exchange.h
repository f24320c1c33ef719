#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

class DataImageDocument;
class FileActions;
class DumpGrid;
class QAction;
class QMainWindow;
class QMenu;
class UserPrompts;

// The custom editor's exchange with other programs: the marked bytes on the system clipboard
// as hex text or a C array, hex text pasted from it, and the image imported from and exported
// to raw binary, Intel HEX and C files.
class ImageExchange : public QObject {
    Q_OBJECT

public:
    // Import replaces the image only when the editor's files let it: after the unsaved-changes
    // question, as Open does.
    ImageExchange(UserPrompts& prompts, QMainWindow& window, DataImageDocument& document, DumpGrid& grid, FileActions& files);

    // "Copy as C array" for the Edit menu after Copy and Paste, which it also takes over and
    // keeps from the cell editor; "Import..." and "Export..." for the File menu.
    void addEditItems(QMenu& edit, QAction& copy, QAction& paste);
    void addFileItems(QMenu& file);

    // The marked rows as "0A 1F 00", one line each.
    void copy();
    void copyAsCArray();
    // Overwrites from the current byte on; bytes past the end grow the image only when the
    // user agrees. Unreadable text pastes nothing and is listed.
    void paste();
    void importData();
    void exportData();

signals:
    // What a command did, for the status line.
    void statusNote(const QString& text);

private:
    [[nodiscard]] std::vector<std::vector<std::uint8_t>> markedRows() const;
    // The file dialog; the chosen file is remembered, and its folder is where both start next.
    enum class Direction { Import, Export };
    std::optional<QString> chooseFile(Direction direction, const QString& title, const QString& filter, QString& lastFile);

    UserPrompts& m_prompts;
    QMainWindow& m_window;
    DataImageDocument& m_document;
    DumpGrid& m_grid;
    FileActions& m_files;
    QString m_folder;
    QString m_importFileName;
    QString m_exportFileName;
};
