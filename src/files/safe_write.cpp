#include "files/safe_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <random>

#include "files/memory_image.h"

namespace korvel {
namespace {

constexpr int kSymlinkHops = 40;
constexpr int kNameAttempts = 16;

// A short name of its own in the same folder (".~kv" and 6 letters or digits), so that a target
// whose own name is as long as names may be still gets its temporary file.
std::filesystem::path TemporaryName(const std::filesystem::path& beside)
{
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string name = ".~kv";
    for (int i = 0; i < 6; ++i) name += kLetters[random() % kLetters.size()];
    return beside.parent_path() / name;
}

// /dev/stdout and its kin name a descriptor of this process: writing through it (not
// reopening the file behind it) keeps ">>" appending and "|" piping.
int OwnDescriptor(const std::filesystem::path& path)
{
    const std::string text = path.lexically_normal().string();
    if (text == "/dev/stdout") return STDOUT_FILENO;
    if (text == "/dev/stderr") return STDERR_FILENO;
    for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
        if (text.size() <= folder.size() || text.compare(0, folder.size(), folder) != 0) continue;
        int descriptor = -1;
        const char* first = text.data() + folder.size();
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, descriptor);
        if (error == std::errc() && end == last && descriptor > STDIN_FILENO) return descriptor;
    }
    return -1;
}

// Errors of link() that mean only that this file system has no hard links to give.
bool LinksUnsupported(const std::error_code& error)
{
    return error == std::errc::operation_not_permitted || error == std::errc::not_supported ||
           error == std::errc::operation_not_supported || error == std::errc::cross_device_link ||
           error == std::errc::too_many_links || error == std::errc::function_not_supported;
}

}  // namespace

struct FileSave::Item {
    enum class Action { Write, Remove };
    enum class Way {
        Nothing,     // a removal with nothing to remove
        Create,      // a temporary file renamed to where nothing was
        Replace,     // a temporary file renamed over the old one, kept aside
        InPlace,     // the new bytes written into the old file, a copy of it kept
        Stream,      // a device or named pipe, written as it is
        Descriptor,  // standard output or another descriptor of this process
        RemoveName,  // the name renamed aside, then removed
    };
    enum class State { Untouched, Aside, Done, Touched };

    Action action = Action::Write;
    std::filesystem::path given;
    std::string bytes;

    Way way = Way::Nothing;
    std::filesystem::path target;
    FileInfo before;
    int ownDescriptor = -1;

    std::filesystem::path temporary;  // the new bytes (Create, Replace)
    std::filesystem::path backup;     // the old file (Replace, RemoveName) or a copy of it (InPlace)
    bool backupIsLink = false;        // Replace: the old file still has its own name too
    int descriptor = -1;
    State state = State::Untouched;
};

FileSave::FileSave(FileSystem& fileSystem) : m_fs(fileSystem) {}

FileSave::~FileSave()
{
    for (Item& item : m_items) closeQuietly(item.descriptor);
}

std::size_t FileSave::write(std::filesystem::path target, std::string bytes)
{
    Item item;
    item.given = std::move(target);
    item.bytes = std::move(bytes);
    m_items.push_back(std::move(item));
    return m_items.size() - 1;
}

std::size_t FileSave::remove(std::filesystem::path target)
{
    Item item;
    item.action = Item::Action::Remove;
    item.given = std::move(target);
    m_items.push_back(std::move(item));
    return m_items.size() - 1;
}

void FileSave::closeQuietly(int& descriptor)
{
    if (descriptor == -1) return;
    (void)m_fs.close(descriptor);
    descriptor = -1;
}

bool FileSave::fail(Stage stage, std::size_t file, const std::error_code& error)
{
    m_stage = stage;
    m_failedFile = file;
    m_error = error;
    return false;
}

std::error_code FileSave::examine(Item& item)
{
    if (item.action == Item::Action::Remove) {
        // The name goes, whatever it names (a link, not what it points to); a folder is no
        // file to remove, and the save that needs it gone cannot be made.
        item.target = item.given;
        const auto error = m_fs.status(item.target, item.before, false);
        // A name too long for any file has nothing under it to remove.
        if (error == std::errc::filename_too_long) {
            item.way = Item::Way::Nothing;
            return {};
        }
        if (error) return error;
        if (item.before.isFolder()) return std::make_error_code(std::errc::is_a_directory);
        // A read-only file is kept from removal as from writing.
        if (item.before.isRegular() && (item.before.mode & S_IWUSR) == 0) return FileErrc::ReadOnlyFile;
        item.way = item.before.exists ? Item::Way::RemoveName : Item::Way::Nothing;
        return {};
    }
    // Follow the links to the file they name, existing or not. Standard output, under its own
    // name or at the end of links, is written as the descriptor the process has.
    std::filesystem::path path = item.given;
    for (int hop = 0;; ++hop) {
        item.ownDescriptor = OwnDescriptor(path);
        if (item.ownDescriptor != -1) {
            item.way = Item::Way::Descriptor;
            return {};
        }
        if (const auto error = m_fs.status(path, item.before, false)) return error;
        if (!item.before.isSymlink()) break;
        if (hop == kSymlinkHops) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        std::filesystem::path next;
        if (const auto error = m_fs.readLink(path, next)) return error;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    item.target = path;
    const FileInfo& before = item.before;
    if (!before.exists) {
        item.way = Item::Way::Create;
    } else if (before.isFolder()) {
        return std::make_error_code(std::errc::is_a_directory);
    } else if (!before.isRegular()) {
        item.way = Item::Way::Stream;
    } else if ((before.mode & S_IWUSR) == 0) {
        return FileErrc::ReadOnlyFile;
    } else {
        item.way = before.links > 1 ? Item::Way::InPlace : Item::Way::Replace;
    }
    return {};
}

std::error_code FileSave::createTemporary(const std::filesystem::path& beside, mode_t mode, std::filesystem::path& name,
                                          int& descriptor)
{
    std::error_code error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(beside);
        error = m_fs.create(name, mode, descriptor);
        if (error != std::errc::file_exists) break;
    }
    if (error) name.clear();
    return error;
}

std::error_code FileSave::writeTemporary(Item& item)
{
    std::error_code error = m_fs.write(item.descriptor, item.bytes);
    if (!error) error = m_fs.sync(item.descriptor);
    const int descriptor = item.descriptor;
    item.descriptor = -1;
    const std::error_code closed = m_fs.close(descriptor);
    return error ? error : closed;
}

std::error_code FileSave::copyOldBytes(Item& item)
{
    // A copy of the old bytes for no eyes but ours: 0600.
    if (const auto error = createTemporary(item.target, S_IRUSR | S_IWUSR, item.backup, item.descriptor)) {
        m_stage = Stage::Create;
        return error;
    }
    m_stage = Stage::Write;
    std::error_code error = m_fs.copyFrom(item.target, item.descriptor);
    if (!error) error = m_fs.sync(item.descriptor);
    const int descriptor = item.descriptor;
    item.descriptor = -1;
    const std::error_code closed = m_fs.close(descriptor);
    return error ? error : closed;
}

std::error_code FileSave::prepare(Item& item)
{
    if (item.way == Item::Way::InPlace) return copyOldBytes(item);
    if (item.way != Item::Way::Create && item.way != Item::Way::Replace) return {};

    const bool replacing = item.way == Item::Way::Replace;
    const mode_t permissions = item.before.mode & 07777;
    // A new file gets the mode new files get (0666 less the umask); a replacing one the old
    // file's mode from the start, set exactly once created.
    const mode_t mode = replacing ? (permissions & 0777) : 0666;
    if (const auto error = createTemporary(item.target, mode, item.temporary, item.descriptor)) {
        m_stage = Stage::Create;
        return error;
    }
    m_stage = Stage::Write;
    if (replacing) {
        if (const auto error = m_fs.changeMode(item.descriptor, permissions)) return error;
        FileInfo made;
        if (const auto error = m_fs.status(item.temporary, made, false)) return error;
        if (made.owner != item.before.owner || made.group != item.before.group) {
            if (m_fs.changeOwner(item.descriptor, item.before.owner, item.before.group)) {
                // The owner cannot be kept by a rename: the bytes go into the old file itself.
                closeQuietly(item.descriptor);
                const auto removed = m_fs.remove(item.temporary);
                if (removed) return removed;
                item.temporary.clear();
                item.way = Item::Way::InPlace;
                return copyOldBytes(item);
            }
        }
    }
    return writeTemporary(item);
}

std::error_code FileSave::keepAside(Item& item, bool byLink)
{
    std::error_code error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        item.backup = TemporaryName(item.target);
        error = byLink ? m_fs.link(item.target, item.backup) : m_fs.rename(item.target, item.backup, false);
        if (error != std::errc::file_exists) break;
    }
    if (error) {
        item.backup.clear();
        return error;
    }
    item.backupIsLink = byLink;
    item.state = Item::State::Aside;
    return {};
}

std::error_code FileSave::writeInPlace(Item& item, bool stream)
{
    std::error_code error = item.way == Item::Way::Descriptor ? m_fs.duplicate(item.ownDescriptor, item.descriptor)
                                                              : m_fs.openForWriting(item.target, item.descriptor);
    if (error) return error;
    item.state = Item::State::Touched;
    error = m_fs.write(item.descriptor, item.bytes);
    // A device or a pipe takes the bytes as they come; only a file is cut to size and synced.
    if (!error && !stream) error = m_fs.truncate(item.descriptor, item.bytes.size());
    if (!error && !stream) error = m_fs.sync(item.descriptor);
    const int descriptor = item.descriptor;
    item.descriptor = -1;
    const std::error_code closed = m_fs.close(descriptor);
    if (!error && !closed) item.state = Item::State::Done;
    return error ? error : closed;
}

std::error_code FileSave::commit(Item& item)
{
    switch (item.way) {
    case Item::Way::Nothing: return {};
    case Item::Way::Create: {
        // Nothing may have come to the name meanwhile.
        if (const auto error = m_fs.rename(item.temporary, item.target, false)) return error;
        item.temporary.clear();
        item.state = Item::State::Done;
        return {};
    }
    case Item::Way::Replace: {
        // A second name keeps the old file while the target never goes missing; a file system
        // without hard links gets the old file renamed aside instead.
        std::error_code error = keepAside(item, true);
        if (error && LinksUnsupported(error)) error = keepAside(item, false);
        if (error) return error;
        if (const auto renamed = m_fs.rename(item.temporary, item.target, true)) return renamed;
        item.temporary.clear();
        item.state = Item::State::Done;
        return {};
    }
    case Item::Way::RemoveName: {
        if (const auto error = keepAside(item, false)) return error;
        item.state = Item::State::Done;
        return {};
    }
    case Item::Way::InPlace: return writeInPlace(item, false);
    case Item::Way::Stream:
    case Item::Way::Descriptor: return writeInPlace(item, true);
    }
    return {};
}

std::error_code FileSave::syncFolders()
{
    std::vector<std::filesystem::path> folders;
    for (const Item& item : m_items) {
        if (item.way != Item::Way::Create && item.way != Item::Way::Replace && item.way != Item::Way::RemoveName) continue;
        std::filesystem::path folder = item.target.parent_path();
        if (folder.empty()) folder = ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const auto& folder : folders) {
        const auto error = m_fs.syncFolder(folder);
        // A folder that may be written but not read (mode 0333) cannot be opened to be synced:
        // the files' own syncs are all the save can do there.
        if (error && error != std::errc::permission_denied) return error;
    }
    return {};
}

void FileSave::rollBack(Item& item)
{
    closeQuietly(item.descriptor);
    const auto keep = [&] { m_unrestored.push_back({item.target, item.backup}); };
    switch (item.way) {
    case Item::Way::Nothing:
    case Item::Way::Stream:
    case Item::Way::Descriptor: break;  // a stream cannot take back what it was given
    case Item::Way::Create:
        // The new file goes again; nothing was there before.
        if (item.state == Item::State::Done) (void)m_fs.remove(item.target);
        break;
    case Item::Way::Replace:
        if (item.state == Item::State::Done || (item.state == Item::State::Aside && !item.backupIsLink)) {
            if (m_fs.rename(item.backup, item.target, true)) {
                keep();
                return;
            }
        } else if (item.state == Item::State::Aside) {
            (void)m_fs.remove(item.backup);  // the old file never left its name
        }
        break;
    case Item::Way::RemoveName:
        if (item.state == Item::State::Done && m_fs.rename(item.backup, item.target, false)) {
            keep();
            return;
        }
        break;
    case Item::Way::InPlace:
        if (item.state != Item::State::Untouched) {
            int descriptor = -1;
            std::error_code error = m_fs.openForWriting(item.target, descriptor);
            if (!error) error = m_fs.copyFrom(item.backup, descriptor);
            if (!error) error = m_fs.truncate(descriptor, item.before.size);
            if (!error) error = m_fs.sync(descriptor);
            if (descriptor != -1) {
                const auto closed = m_fs.close(descriptor);
                if (!error) error = closed;
            }
            if (error) {
                keep();
                return;
            }
        }
        if (!item.backup.empty()) (void)m_fs.remove(item.backup);
        break;
    }
    item.backup.clear();
    item.state = Item::State::Untouched;
}

void FileSave::removeTemporaries()
{
    for (Item& item : m_items) {
        closeQuietly(item.descriptor);
        if (!item.temporary.empty()) (void)m_fs.remove(item.temporary);
        item.temporary.clear();
        // A copy of old bytes that was never needed.
        if (item.way == Item::Way::InPlace && item.state == Item::State::Untouched && !item.backup.empty()) {
            (void)m_fs.remove(item.backup);
            item.backup.clear();
        }
    }
}

void FileSave::rollBack()
{
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) rollBack(*item);
    removeTemporaries();
    (void)syncFolders();
}

bool FileSave::run()
{
    if (m_ran) return false;
    m_ran = true;

    // Nothing changes until every target has been looked at.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (const auto error = examine(m_items[i])) return fail(Stage::Check, i, error);
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.action != Item::Action::Write) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const Item& other = m_items[j];
            if (other.action != Item::Action::Write) continue;
            const bool same = item.before.isSameFileAs(other.before) ||
                              (item.way == Item::Way::Descriptor ? item.ownDescriptor == other.ownDescriptor
                                                                 : item.target.lexically_normal() == other.target.lexically_normal());
            if (same) return fail(Stage::Check, i, FileErrc::SameFile);
        }
    }

    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (const auto error = prepare(m_items[i])) {
            const Stage stage = m_stage;
            removeTemporaries();
            return fail(stage, i, error);
        }
    }

    // What can be taken back first, then the folders' sync, then the streams.
    const auto isStream = [](const Item& item) { return item.way == Item::Way::Stream || item.way == Item::Way::Descriptor; };
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!isStream(m_items[i]) && m_items[i].way != Item::Way::InPlace) order.push_back(i);
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].way == Item::Way::InPlace) order.push_back(i);
    }
    for (const std::size_t i : order) {
        if (const auto error = commit(m_items[i])) {
            rollBack();
            return fail(Stage::Commit, i, error);
        }
    }
    if (const auto error = syncFolders()) {
        rollBack();
        return fail(Stage::Commit, 0, error);
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!isStream(m_items[i])) continue;
        if (const auto error = commit(m_items[i])) {
            rollBack();
            return fail(Stage::Commit, i, error);
        }
    }

    // Every new file is in place: the old ones go. One that cannot be removed stays behind
    // under its temporary name; the save has been made all the same.
    for (Item& item : m_items) {
        if (!item.backup.empty()) (void)m_fs.remove(item.backup);
        item.backup.clear();
    }
    return true;
}

bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes)
{
    std::error_code ignored;
    return WriteFileSafely(target, bytes, ignored);
}

bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes, std::error_code& error, FileSystem& fileSystem)
{
    FileSave save(fileSystem);
    save.write(target, std::string(bytes));
    const bool written = save.run();
    error = save.error();
    return written;
}

Phrase DescribeWriteError(const std::error_code& error)
{
    if (!error) return {};
    if (error == std::errc::no_space_on_device) return "The disk is full.";
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return "The folder does not exist.";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "Permission denied: the file may not be written.";
    }
    if (error == std::errc::filename_too_long) return "The file name is too long.";
    return SystemErrorSentence(error);
}

}  // namespace korvel
