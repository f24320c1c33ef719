#include "ui/shell/file_watch.h"

#include <algorithm>

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include "ui/document/editor_document.h"
#include "ui/bridge/interface_messages.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/interface_text.h"

namespace {

// A program writing a file may report many changes in a row: the file is looked at only once
// this long has passed with no change reported, and again after as long until two looks agree,
// so that a file that keeps changing brings one look, and one question, when it stops.
constexpr int kQuietMilliseconds = 300;

}  // namespace

FileWatch::FileWatch(UserPrompts& prompts, QWidget& window, EditorDocument& document, FileActions& files, Place place)
    : QObject(&window),
      m_prompts(prompts),
      m_window(window),
      m_document(document),
      m_files(files),
      m_place(std::move(place)),
      m_watcher(new QFileSystemWatcher(this)),
      m_quiet(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    connect(m_quiet, &QTimer::timeout, this, &FileWatch::check);
    // A file renamed over the watched one ends the watch on the old file; its folder tells
    // of the new one, and of a file that comes back. Every report starts the quiet time anew.
    const auto waitForQuiet = [this] { m_quiet->start(kQuietMilliseconds); };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, waitForQuiet);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, waitForQuiet);

    connect(&files, &FileActions::syncedWithFile, this, &FileWatch::follow);
    connect(&document, &EditorDocument::fileNameChanged, this, [this](const QString& name) {
        if (name != m_path) stopFollowing();
    });
    files.setOverwriteCheck([this](const QString& path) { return mayOverwrite(path); });
}

QStringList FileWatch::pathsOf(const QString& path) const
{
    QStringList paths{path};
    if (m_companions) paths += m_companions(path);
    return paths;
}

bool FileWatch::Contents::sameContents(const Contents& other) const
{
    return std::equal(files.begin(), files.end(), other.files.begin(), other.files.end(),
                      [](const auto& a, const auto& b) { return a.sameContents(b); });
}

bool FileWatch::Contents::sameSizesAndTimes(const Contents& other) const
{
    return std::equal(files.begin(), files.end(), other.files.begin(), other.files.end(),
                      [](const auto& a, const auto& b) { return a.sameSizeAndTime(b); });
}

FileWatch::Contents FileWatch::readContents(const QString& path) const
{
    Contents contents;
    for (const QString& part : pathsOf(path)) contents.files.push_back(korvel::TakeFingerprint(ToPath(part)));
    return contents;
}

void FileWatch::follow(const QString& path)
{
    m_path = path;
    m_known = readContents(path);
    m_lastLook = m_known;
    m_kept.reset();
    m_document.setDiskState(EditorDocument::DiskState::InStep);
    watchPaths();
}

void FileWatch::stopFollowing()
{
    m_path.clear();
    m_quiet->stop();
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
        m_quiet->start(kQuietMilliseconds);
        return;
    }
    watchPaths();
    const Contents now = readContents(m_path);
    if (!now.sameSizesAndTimes(m_lastLook)) {
        // Still being written, perhaps: looked at again once it has kept still.
        m_lastLook = now;
        m_quiet->start(kQuietMilliseconds);
        return;
    }
    const QString name = NameWithoutFolder(m_path);
    using DiskState = EditorDocument::DiskState;
    if (!now.exists()) {
        if (m_document.diskState() == DiskState::Missing) {
            emit checked(Outcome::Unchanged);
            return;
        }
        m_document.setDiskState(DiskState::Missing);
        emit statusNote(Ui("Файл %1 удалён с диска; «Сохранить» запишет его снова").arg(name));
        emit checked(Outcome::Disappeared);
        return;
    }
    if (now.sameContents(m_known)) {
        // Back as it was: the document matches its file again.
        m_document.setDiskState(DiskState::InStep);
        emit checked(Outcome::Unchanged);
        return;
    }
    if (m_kept && now.sameContents(*m_kept)) {
        emit checked(Outcome::Unchanged);
        return;
    }
    // A document modified only because its file went has nothing of the user's to lose.
    if (!m_document.isModified() || m_document.isModifiedOnlyByLoss()) {
        reload(now);
        return;
    }
    m_asking = true;
    // Enter, or a key typed into the box meant for the editor, keeps the user's changes.
    const UserPrompts::Answer answer = m_prompts.askYesNoCancel(
        &m_window,
        Ui("The file %1 has changed on disk. Yes reads it again and your changes are lost; No keeps your changes, "
           "and %2 asks before writing over the file.")
            .arg(name, MenuPath({"&Save"})),
        UserPrompts::Answer::No);
    m_asking = false;
    if (answer == UserPrompts::Answer::Yes) {
        reload(now);
        return;
    }
    m_kept = now;
    m_document.setDiskState(DiskState::ChangedOnDisk);
    emit checked(Outcome::Kept);
}

void FileWatch::reload(const Contents& now)
{
    const QString name = NameWithoutFolder(m_path);
    const int place = m_place.current();
    if (const std::optional<QString> failure = m_files.readAgain(m_path)) {
        // The editor keeps the last contents it could read; the file is read again when it
        // changes once more. Nothing the user did changed the document.
        m_kept = now;
        m_document.setDiskState(EditorDocument::DiskState::ChangedOnDisk);
        emit statusNote(Ui("Файл %1 изменён на диске, но не прочитан: %2").arg(name, *failure));
        emit checked(Outcome::ReloadFailed);
        return;
    }
    if (place >= 0 && m_place.count() > 0) m_place.makeCurrent(std::min(place, m_place.count() - 1));
    m_known = now;
    m_kept.reset();
    m_document.setDiskState(EditorDocument::DiskState::InStep);
    emit statusNote(Ui("Файл %1 изменён на диске и прочитан заново").arg(name));
    emit checked(Outcome::Reloaded);
}

bool FileWatch::mayOverwrite(const QString& path)
{
    if (path != m_path) return true;
    const Contents now = readContents(path);
    if (!now.exists() || now.sameContents(m_known)) return true;
    const QString question = Ui("The file %1 has changed on disk. Overwrite it?").arg(NameWithoutFolder(path));
    // A change seen meanwhile is looked at once this question is answered, not on top of it.
    m_asking = true;
    const bool overwrite = m_prompts.askYesNoCancel(&m_window, question) == UserPrompts::Answer::Yes;
    m_asking = false;
    return overwrite;
}
