/*
 * Carries out the file-system steps of saves and lookups through POSIX calls, and adds the
 * program's own error category so that FileErrc values convert to std::error_code. PosixFileSystem
 * turns each FileSystem step into system calls and reports failures through LastError.
 * SystemFileSystem hands out one shared instance, which StatFile uses, and through it IsSameFile
 * and NamesSameFile. Every open and duplicate here sets close-on-exec.
 */
#include "files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "files/system_calls.h"

namespace korvel {
namespace {

// make_error_code ties every FileErrc to this category, so checking an error against
// FileCategory() separates the program's reasons from the system's.
class FileErrorCategory : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "korvel file"; }
    [[nodiscard]] std::string message(int value) const override
    {
        switch (static_cast<FileErrc>(value)) {
        case FileErrc::NamedPipe: return "The file is a named pipe, not a regular file";
        case FileErrc::Device: return "The file is a device, not a regular file";
        case FileErrc::Socket: return "The file is a socket, not a regular file";
        case FileErrc::NotRegularFile: return "The file is not a regular file";
        case FileErrc::ReadOnlyFile: return "The file is read-only: its owner may not write it";
        case FileErrc::SameFile: return "Two of the files to write are one and the same file";
        case FileErrc::PipeWithoutReader: return "The file is a named pipe that nothing reads";
        }
        return "Unknown error";
    }
};

FileInfo InfoOf(const struct stat& status)
{
    FileInfo info;
    info.exists = true;
    info.mode = status.st_mode;
    info.owner = status.st_uid;
    info.group = status.st_gid;
    info.links = status.st_nlink;
    info.device = status.st_dev;
    info.inode = status.st_ino;
    info.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return info;
}

}  // namespace

const std::error_category& FileCategory()
{
    // Made on first call; error categories compare by address, so every FileErrc code must share
    // this one object.
    static const FileErrorCategory category;
    return category;
}

std::error_code make_error_code(FileErrc error)
{
    return {static_cast<int>(error), FileCategory()};
}

bool FileInfo::isRegular() const { return exists && S_ISREG(mode); }
bool FileInfo::isFolder() const { return exists && S_ISDIR(mode); }
bool FileInfo::isSymlink() const { return exists && S_ISLNK(mode); }
bool FileInfo::isSameFileAs(const FileInfo& other) const
{
    return exists && other.exists && device == other.device && inode == other.inode;
}

std::error_code NotRegularFileReason(mode_t mode)
{
    if (S_ISREG(mode) || S_ISDIR(mode)) return {};
    if (S_ISFIFO(mode)) return FileErrc::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileErrc::Device;
    if (S_ISSOCK(mode)) return FileErrc::Socket;
    // Any remaining type, such as a symbolic link's own mode from lstat, gets the generic reason.
    return FileErrc::NotRegularFile;
}

std::error_code StatFile(const std::filesystem::path& path, FileInfo& info)
{
    return SystemFileSystem().status(path, info, true);
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    FileInfo first, second;
    // Any stat failure answers false; a missing file stats without error but has exists false, so
    // isSameFileAs answers false too.
    if (StatFile(a, first) || StatFile(b, second)) return false;
    return first.isSameFileAs(second);
}

bool NamesSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    if (IsSameFile(a, b)) return true;
    std::error_code error;
    // Compares resolved paths so that names of files not yet there can still match:
    // weakly_canonical resolves the existing leading part and normalizes the rest, so
    // dir/../new.bin and new.bin, taken from the same folder, give one path.
    const auto first = std::filesystem::weakly_canonical(std::filesystem::absolute(a, error), error);
    // If resolving fails, only the lexically normalized paths as given are compared.
    if (error) return a.lexically_normal() == b.lexically_normal();
    const auto second = std::filesystem::weakly_canonical(std::filesystem::absolute(b, error), error);
    if (error) return a.lexically_normal() == b.lexically_normal();
    return first == second;
}

std::error_code PosixFileSystem::status(const std::filesystem::path& path, FileInfo& info, bool followLinks)
{
    struct stat status {};
    const int result = followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (result == 0) {
        info = InfoOf(status);
        return {};
    }
    info = FileInfo{};
    // errno is still that of stat or lstat here, because clearing info makes no call; only ENOENT
    // counts as nothing there, so ENOTDIR stays an error.
    if (errno == ENOENT) return {};
    return LastError();
}

std::error_code PosixFileSystem::readLink(const std::filesystem::path& path, std::filesystem::path& target)
{
    std::error_code error;
    target = std::filesystem::read_symlink(path, error);
    return error;
}

std::error_code PosixFileSystem::create(const std::filesystem::path& path, mode_t mode, int& descriptor)
{
    // O_CREAT with O_EXCL fails whenever the name exists, even as a dangling symbolic link; the
    // given mode is still narrowed by the process umask.
    descriptor = Retrying([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode); });
    return descriptor == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::openForWriting(const std::filesystem::path& path, int& descriptor)
{
    // Without O_CREAT or O_TRUNC the file must exist, and its old bytes stay until they are
    // overwritten or truncated. O_NONBLOCK makes opening a named pipe that has no reader fail at
    // once with ENXIO instead of waiting.
    descriptor = Retrying([&] { return ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (descriptor == -1) {
        if (errno == ENXIO) {
            struct stat status {};
            // ENXIO becomes PipeWithoutReader only when stat confirms a FIFO; otherwise the
            // system's error stands.
            if (::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) return FileErrc::PipeWithoutReader;
        }
        return LastError();
    }
    // Only the open must not wait; the writes may, as a pipe's reader takes the bytes.
    const int flags = ::fcntl(descriptor, F_GETFL);
    // If O_NONBLOCK cannot be cleared, the descriptor is closed and -1 is handed back, so the
    // caller has nothing to close.
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        const std::error_code error = LastError();
        ::close(descriptor);
        descriptor = -1;
        return error;
    }
    return {};
}

std::error_code PosixFileSystem::duplicate(int descriptor, int& copy)
{
    // Takes the lowest free descriptor at or above 3, so the copy never takes the place of
    // standard input, output or error.
    copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
    return copy == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::write(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = Retrying([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
        if (written < 0) return LastError();
        // A write of zero bytes would repeat forever, so it ends the loop as an I/O error.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code PosixFileSystem::copyFrom(const std::filesystem::path& path, int descriptor)
{
    // Opened without waiting, so a named pipe under the name cannot block the open.
    const int source = Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (source == -1) return LastError();
    char buffer[1 << 16];
    std::error_code error;
    // Stops at end of file or at the first read or write error; the source is closed either way,
    // and an error from that close is not reported.
    while (!error) {
        const ssize_t got = Retrying([&] { return ::read(source, buffer, sizeof buffer); });
        if (got < 0) {
            error = LastError();
        } else if (got == 0) {
            break;
        } else {
            error = write(descriptor, {buffer, static_cast<std::size_t>(got)});
        }
    }
    ::close(source);
    return error;
}

std::error_code PosixFileSystem::truncate(int descriptor, std::uint64_t size)
{
    const int result = Retrying([&] { return ::ftruncate(descriptor, static_cast<off_t>(size)); });
    return result == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::changeMode(int descriptor, mode_t mode)
{
    return ::fchmod(descriptor, mode) == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::changeOwner(int descriptor, uid_t owner, gid_t group)
{
    return ::fchown(descriptor, owner, group) == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::sync(int descriptor)
{
    return Retrying([&] { return ::fsync(descriptor); }) == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::close(int descriptor)
{
    // A close that a signal interrupts has closed all the same on this system: no retry.
    return ::close(descriptor) == -1 && errno != EINTR ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::link(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::link(from.c_str(), to.c_str()) == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace)
{
    if (!replace) {
#ifdef RENAME_NOREPLACE
        // Where the kernel offers it, the check for an existing name and the rename happen in one
        // call.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
        // EINVAL, ENOSYS and ENOTSUP mean the flag is not supported, so the lstat check below is
        // used instead; any other failure is returned as is.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return LastError();
#endif
        // Without the system's own check the name is looked at first.
        struct stat status {};
        // lstat, so even a dangling symbolic link at the target counts as taken.
        if (::lstat(to.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
    }
    return ::rename(from.c_str(), to.c_str()) == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::remove(const std::filesystem::path& path)
{
    return ::unlink(path.c_str()) == -1 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::syncFolder(const std::filesystem::path& folder)
{
    // The folder is opened read-only only to get a descriptor for fsync, which makes its entries,
    // such as a finished rename, reach the disk.
    const int descriptor = Retrying([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor == -1) return LastError();
    std::error_code error;
    // Some file systems cannot sync a folder; their renames are as safe as they get.
    if (Retrying([&] { return ::fsync(descriptor); }) == -1 && errno != EINVAL && errno != ENOTSUP) error = LastError();
    ::close(descriptor);
    return error;
}

FileSystem& SystemFileSystem()
{
    static PosixFileSystem system;
    return system;
}

}  // namespace korvel
