#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class EditorDocument;
class FileActions;
class QFileSystemWatcher;
class QTimer;
class QWidget;
class UserPrompts;

// Watches an editor's file for changes made by other programs, also when they write a new
// file and rename it over the old one. An unmodified document is read again; a modified one
// asks first, and a Save over a file that changed meanwhile asks before writing over it. What
// the editor itself saves never counts as a change. A file that disappears counts as a change
// of the document, so that closing asks about it and Save writes it again.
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

    FileWatch(UserPrompts& prompts, QWidget& window, EditorDocument& document, FileActions& files, Place place,
              QString editorName);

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
    // The file's contents as last seen, with its companions', told apart by a digest.
    struct Contents {
        bool exists = false;
        QByteArray digest;
        friend bool operator==(const Contents&, const Contents&) = default;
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
    QString m_editorName;
    QFileSystemWatcher* m_watcher;
    QTimer* m_settle;
    QString m_path;
    Contents m_known;                  // what the document was read from or saved as
    std::optional<Contents> m_kept;    // a change the user chose not to read
    bool m_missing = false;
    bool m_modifiedByLoss = false;     // modified only because the file went
    bool m_asking = false;
};
