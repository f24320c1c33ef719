#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "files/file_system.h"
#include "program/phrases.h"

namespace korvel {

// A save of one or more files, all or nothing: either every file is new, or every old file is
// exactly as before.
//
// Each new file is first written in full under a short temporary name of its own in its
// target's folder, created with the target's mode (a copy of old bytes with 0600), and synced.
// Only then do the targets change; the old files stay under short temporary names in the same
// folders until every new one is in place and the folders are synced, and are put back on any
// failure.
//
// - A target where nothing is gets created. A symbolic link is followed: the file it points to
//   is written, and created when it does not exist yet; the link stays.
// - A regular file is replaced by renaming, and keeps its mode and its owner and group. When
//   the owner cannot be kept that way, or the file has other hard links, the new bytes are
//   written into the file itself instead, after a copy of its old bytes is safely on disk; the
//   copy is written back on failure.
// - A target that exists and is not a regular file (a device, a named pipe, a terminal,
//   /dev/stdout) is written in place, never renamed over or truncated. Such a write cannot be
//   taken back, so it comes last.
// - A folder, a regular file whose owner may not write it (read-only), and two targets that are
//   the same file are refused before anything changes.
class FileSave {
public:
    explicit FileSave(FileSystem& fileSystem = SystemFileSystem());
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // The target is to get these bytes; gives the number of the file within this save.
    std::size_t write(std::filesystem::path target, std::string bytes);
    // The name is to be removed, whatever it names but a folder or a read-only regular file,
    // which fail the save; a name where nothing is, or that is too long for any file, is no
    // failure.
    std::size_t remove(std::filesystem::path target);

    // Makes every change or none; true when every file is new. Runs once.
    [[nodiscard]] bool run();

    // Where a save failed: the checks before anything was written, the creation of a
    // temporary file, writing and syncing it, or putting the new files in place.
    enum class Stage { None, Check, Create, Write, Commit };
    // An old file that could not be put back after a failure, and the name it is kept under.
    struct KeptFile {
        std::filesystem::path target;
        std::filesystem::path keptAs;
    };

    [[nodiscard]] const std::error_code& error() const { return m_error; }
    [[nodiscard]] Stage failedStage() const { return m_stage; }
    [[nodiscard]] std::size_t failedFile() const { return m_failedFile; }
    [[nodiscard]] const std::vector<KeptFile>& unrestored() const { return m_unrestored; }

private:
    struct Item;

    std::error_code examine(Item& item);
    std::error_code prepare(Item& item);
    std::error_code writeTemporary(Item& item);
    std::error_code copyOldBytes(Item& item);
    std::error_code commit(Item& item);
    std::error_code writeInPlace(Item& item, bool stream);
    std::error_code keepAside(Item& item, bool byLink);
    std::error_code createTemporary(const std::filesystem::path& beside, mode_t mode, std::filesystem::path& name,
                                    int& descriptor);
    std::error_code syncFolders();
    void rollBack();
    void rollBack(Item& item);
    void removeTemporaries();
    void closeQuietly(int& descriptor);
    bool fail(Stage stage, std::size_t file, const std::error_code& error);

    FileSystem& m_fs;
    std::vector<Item> m_items;
    std::error_code m_error;
    Stage m_stage = Stage::None;
    std::size_t m_failedFile = 0;
    std::vector<KeptFile> m_unrestored;
    bool m_ran = false;
};

// Writes the bytes to the target through a FileSave; the second form tells why it failed.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes, std::error_code& error,
                                   FileSystem& fileSystem = SystemFileSystem());

// Why a write failed, in a plain sentence for the user.
[[nodiscard]] Phrase DescribeWriteError(const std::error_code& error);

}  // namespace korvel
