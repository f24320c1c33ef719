#include "ui/shell/file_watch.h"

#include <algorithm>
#include <array>

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include "ui/document/editor_document.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/user_prompts.h"

namespace {

// A program writing a file may report several changes in a row: the file is looked at once
// they have settled.
constexpr int kSettleMilliseconds = 100;

}  // namespace

FileWatch::FileWatch(UserPrompts& prompts, QWidget& window, EditorDocument& document, FileActions& files, Place place,
                     QString editorName)
    : QObject(&window),
      m_prompts(prompts),
      m_window(window),
      m_document(document),
      m_files(files),
      m_place(std::move(place)),
      m_editorName(std::move(editorName)),
      m_watcher(new QFileSystemWatcher(this)),
      m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &FileWatch::check);
    // A file renamed over the watched one ends the watch on the old file; its folder tells
    // of the new one, and of a file that comes back.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));

    connect(&files, &FileActions::syncedWithFile, this, &FileWatch::follow);
    connect(&document, &EditorDocument::fileNameChanged, this, [this](const QString& name) {
        if (name != m_path) stopFollowing();
    });
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, [this] { m_modifiedByLoss = false; });
    files.setOverwriteCheck([this](const QString& path) { return mayOverwrite(path); });
}

QStringList FileWatch::pathsOf(const QString& path) const
{
    QStringList paths{path};
    if (m_companions) paths += m_companions(path);
    return paths;
}

FileWatch::Contents FileWatch::readContents(const QString& path) const
{
    // A digest is only ever compared with another of the same file taken by this process, so a
    // fast hash with the length serves: a cryptographic one took longer than loading the file.
    QByteArray digest;
    bool exists = false;
    for (const QString& part : pathsOf(path)) {
        QFile file(part);
        const bool present = file.open(QIODevice::ReadOnly);
        if (part == path) exists = present;
        // A companion that comes or goes changes the digest as its contents do.
        digest += present ? '+' : '-';
        if (!present) continue;
        const QByteArray bytes = file.readAll();
        const std::array<quint64, 2> summary{static_cast<quint64>(bytes.size()), qHash(QByteArrayView(bytes), 0)};
        digest.append(reinterpret_cast<const char*>(summary.data()), sizeof(summary));
    }
    if (!exists) return {};
    return {true, digest};
}

void FileWatch::follow(const QString& path)
{
    m_path = path;
    m_known = readContents(path);
    m_kept.reset();
    m_missing = false;
    m_modifiedByLoss = false;
    watchPaths();
}

void FileWatch::stopFollowing()
{
    m_path.clear();
    m_settle->stop();
    if (!m_watcher->files().isEmpty()) m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty()) m_watcher->removePaths(m_watcher->directories());
}

void FileWatch::watchPaths()
{
    const QStringList wanted = pathsOf(m_path) << QFileInfo(m_path).absolutePath();
    for (const QString& path : m_watcher->files() + m_watcher->directories()) {
        if (!wanted.contains(path)) m_watcher->removePath(path);
    }
    for (const QString& path : wanted) {
        if (QFileInfo::exists(path) && !m_watcher->files().contains(path) && !m_watcher->directories().contains(path)) {
            m_watcher->addPath(path);
        }
    }
}

void FileWatch::check()
{
    if (m_path.isEmpty()) return;
    if (m_asking) {
        // Looked at again once the question is answered.
        m_settle->start();
        return;
    }
    watchPaths();
    const Contents now = readContents(m_path);
    const QString name = NameWithoutFolder(m_path);
    if (!now.exists) {
        if (m_missing) {
            emit checked(Outcome::Unchanged);
            return;
        }
        m_missing = true;
        if (!m_document.isModified()) {
            m_document.markModifiedWithoutChange();
            m_modifiedByLoss = true;
        }
        emit statusNote(QStringLiteral("Файл %1 удалён с диска; «Сохранить» запишет его снова").arg(name));
        emit checked(Outcome::Disappeared);
        return;
    }
    const bool cameBack = m_missing;
    m_missing = false;
    if (now == m_known) {
        // Back as it was: the document matches its file again.
        if (cameBack && m_modifiedByLoss) m_document.markSaved();
        m_modifiedByLoss = false;
        emit checked(Outcome::Unchanged);
        return;
    }
    if (m_kept && now == *m_kept) {
        emit checked(Outcome::Unchanged);
        return;
    }
    if (!m_document.isModified() || m_modifiedByLoss) {
        reload(now);
        return;
    }
    m_asking = true;
    const UserPrompts::Answer answer = m_prompts.askYesNoCancel(
        &m_window, m_editorName, QStringLiteral("The file %1 has changed on disk. Reload it and lose your changes?").arg(name));
    m_asking = false;
    if (answer == UserPrompts::Answer::Yes) {
        reload(now);
        return;
    }
    m_kept = now;
    emit checked(Outcome::Kept);
}

void FileWatch::reload(const Contents& now)
{
    const QString name = NameWithoutFolder(m_path);
    const int place = m_place.current();
    if (const std::optional<QString> failure = m_files.readAgain(m_path)) {
        // The editor keeps the last contents it could read, which the file no longer holds.
        m_kept = now;
        if (!m_document.isModified()) m_document.markModifiedWithoutChange();
        emit statusNote(QStringLiteral("Файл %1 изменён на диске, но не прочитан: %2").arg(name, *failure));
        emit checked(Outcome::ReloadFailed);
        return;
    }
    if (place >= 0 && m_place.count() > 0) m_place.makeCurrent(std::min(place, m_place.count() - 1));
    m_known = now;
    m_kept.reset();
    m_modifiedByLoss = false;
    emit statusNote(QStringLiteral("Файл %1 изменён на диске и прочитан заново").arg(name));
    emit checked(Outcome::Reloaded);
}

bool FileWatch::mayOverwrite(const QString& path)
{
    if (path != m_path) return true;
    const Contents now = readContents(path);
    if (!now.exists || now == m_known) return true;
    const QString question = QStringLiteral("The file %1 has changed on disk. Overwrite it?").arg(NameWithoutFolder(path));
    return m_prompts.askYesNoCancel(&m_window, m_editorName, question) == UserPrompts::Answer::Yes;
}
