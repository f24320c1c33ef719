#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "files/file_fingerprint.h"

class EditorDocument;
class FileActions;
class QFileSystemWatcher;
class QTimer;
class QWidget;
class UserPrompts;

// Watches an editor's file for changes made by other programs, also when they write a new
// file and rename it over the old one. A changed file is looked at again until it has been
// still for a moment, so that a file whose writer is not done is never read. An unmodified
// document is then read again (a file that cannot be read leaves it as it was, unmodified);
// a modified one asks first, and a Save over a file that changed meanwhile asks before
// writing over it; the question's default keeps the changes. What the editor itself saves
// never counts as a change. A file that
// disappears counts as a change of the document, so that closing asks about it and Save
// writes it again. The files are looked at as the loader reads them: nothing but a regular
// file is opened, never waiting, and only its first bytes are read.
class FileWatch : public QObject {
    Q_OBJECT

public:
    // The editor's current place (an entry, a cell), kept across a reading again where it
    // still exists, else the nearest one.
    struct Place {
        std::function<int()> current;  // -1 for none
        std::function<int()> count;
        std::function<void(int)> makeCurrent;
    };

    FileWatch(UserPrompts& prompts, QWidget& window, EditorDocument& document, FileActions& files, Place place);

    // What a look at the file, after the system reported it, came to.
    enum class Outcome { Unchanged, Reloaded, Kept, ReloadFailed, Disappeared };
    Q_ENUM(Outcome)

    [[nodiscard]] QString watchedFile() const { return m_path; }
    // Files that belong with the watched one (a program's comment file): a change of theirs is
    // a change of the document's file too.
    void setCompanions(std::function<QStringList(const QString& path)> companions) { m_companions = std::move(companions); }

signals:
    void statusNote(const QString& text);
    void checked(FileWatch::Outcome outcome);

private:
    // The file's contents as last seen, with its companions', told apart by fingerprints.
    struct Contents {
        std::vector<korvel::FileFingerprint> files;  // the file, then its companions

        [[nodiscard]] bool exists() const { return !files.empty() && files.front().exists; }
        [[nodiscard]] bool sameContents(const Contents& other) const;
        [[nodiscard]] bool sameSizesAndTimes(const Contents& other) const;
    };
    [[nodiscard]] Contents readContents(const QString& path) const;
    [[nodiscard]] QStringList pathsOf(const QString& path) const;  // the file, then its companions

    void follow(const QString& path);
    void stopFollowing();
    void watchPaths();
    void check();
    void reload(const Contents& now);
    [[nodiscard]] bool mayOverwrite(const QString& path);

    UserPrompts& m_prompts;
    QWidget& m_window;
    EditorDocument& m_document;
    FileActions& m_files;
    Place m_place;
    std::function<QStringList(const QString&)> m_companions;
    QFileSystemWatcher* m_watcher;
    QTimer* m_quiet;
    QString m_path;
    Contents m_known;                // what the document was read from or saved as
    Contents m_lastLook;             // what the last look saw, to tell when the file is still
    std::optional<Contents> m_kept;  // a change the user chose not to read, or could not
    bool m_asking = false;
};
