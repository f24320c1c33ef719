#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace korvel {

// Reasons of the program's own, beside the system's errors.
enum class FileErrc {
    NamedPipe = 1,      // a named pipe stands where a file is to be read
    Device,             // a device stands where a file is to be read
    Socket,             // a socket stands where a file is to be read
    NotRegularFile,     // anything else that is not a regular file
    ReadOnlyFile,       // the file's owner may not write it
    SameFile,           // two files of one save are one and the same
    PipeWithoutReader,  // a named pipe to write to that nobody reads
};

[[nodiscard]] const std::error_category& FileCategory();
[[nodiscard]] std::error_code make_error_code(FileErrc error);

}  // namespace korvel

template <>
struct std::is_error_code_enum<korvel::FileErrc> : std::true_type {};

namespace korvel {

// What the system tells of a file.
struct FileInfo {
    bool exists = false;
    mode_t mode = 0;  // the type and the permission bits
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t size = 0;

    [[nodiscard]] bool isRegular() const;
    [[nodiscard]] bool isFolder() const;
    [[nodiscard]] bool isSymlink() const;
    [[nodiscard]] bool isSameFileAs(const FileInfo& other) const;
};

// Why a file that is there is no regular file to read: empty for a regular file or a folder
// (which the system itself refuses to read, with its own reason).
[[nodiscard]] std::error_code NotRegularFileReason(mode_t mode);

// The file's status, following symbolic links; a path where nothing is gives exists false
// and no error.
[[nodiscard]] std::error_code StatFile(const std::filesystem::path& path, FileInfo& info);

// True when both paths name a file that exists and it is the same one (same device and
// inode), whatever the spelling, links included.
[[nodiscard]] bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);
// The same, or the two paths name the same place where nothing is yet.
[[nodiscard]] bool NamesSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The file-system steps a save is made of, one call each, so that tests can make any of them
// fail. Every step reports the system's error, empty on success. The steps that only look
// (Status, ReadLink) change nothing.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // lstat or stat; a path where nothing is gives exists false and no error.
    virtual std::error_code status(const std::filesystem::path& path, FileInfo& info, bool followLinks) = 0;
    virtual std::error_code readLink(const std::filesystem::path& path, std::filesystem::path& target) = 0;

    // A new file, only if nothing has the name yet, open for writing.
    virtual std::error_code create(const std::filesystem::path& path, mode_t mode, int& descriptor) = 0;
    // An existing file open for writing at its start, neither truncated nor created. The open
    // itself never waits: a named pipe without a reader is refused.
    virtual std::error_code openForWriting(const std::filesystem::path& path, int& descriptor) = 0;
    // A descriptor of the process's own (standard output), taken over for writing.
    virtual std::error_code duplicate(int descriptor, int& copy) = 0;
    virtual std::error_code write(int descriptor, std::string_view bytes) = 0;
    // Appends the whole content of the file at path.
    virtual std::error_code copyFrom(const std::filesystem::path& path, int descriptor) = 0;
    virtual std::error_code truncate(int descriptor, std::uint64_t size) = 0;
    virtual std::error_code changeMode(int descriptor, mode_t mode) = 0;
    virtual std::error_code changeOwner(int descriptor, uid_t owner, gid_t group) = 0;
    virtual std::error_code sync(int descriptor) = 0;
    virtual std::error_code close(int descriptor) = 0;
    // A second name for a file; fails when the new name is taken.
    virtual std::error_code link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Renames; with replace false it fails when the new name is taken.
    virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) = 0;
    virtual std::error_code remove(const std::filesystem::path& path) = 0;
    virtual std::error_code syncFolder(const std::filesystem::path& folder) = 0;
};

// The system's own file system, by POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    std::error_code status(const std::filesystem::path& path, FileInfo& info, bool followLinks) override;
    std::error_code readLink(const std::filesystem::path& path, std::filesystem::path& target) override;
    std::error_code create(const std::filesystem::path& path, mode_t mode, int& descriptor) override;
    std::error_code openForWriting(const std::filesystem::path& path, int& descriptor) override;
    std::error_code duplicate(int descriptor, int& copy) override;
    std::error_code write(int descriptor, std::string_view bytes) override;
    std::error_code copyFrom(const std::filesystem::path& path, int descriptor) override;
    std::error_code truncate(int descriptor, std::uint64_t size) override;
    std::error_code changeMode(int descriptor, mode_t mode) override;
    std::error_code changeOwner(int descriptor, uid_t owner, gid_t group) override;
    std::error_code sync(int descriptor) override;
    std::error_code close(int descriptor) override;
    std::error_code link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) override;
    std::error_code remove(const std::filesystem::path& path) override;
    std::error_code syncFolder(const std::filesystem::path& folder) override;
};

// The one PosixFileSystem that the program's saves use unless told otherwise.
[[nodiscard]] FileSystem& SystemFileSystem();

}  // namespace korvel
