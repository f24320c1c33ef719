/*
 * Checks that a save changes its targets only when it runs and leaves no other file behind, that a
 * link stays a link while the file it points to gets the bytes, and that each failure comes back
 * as an error code, a stage and a reason text.
 */
#include <gtest/gtest.h>

#include "files/safe_write.h"
#include "temp_folder.h"

namespace korvel {
namespace {

TEST(SafeWriteTest, TargetChangesOnlyWhenTheSaveRuns)
{
    TempFolder folder;
    const auto target = folder / "a.txt";
    WriteBytes(target, "before");
    {
        // The write is only recorded here; the target still reads "before" until run() is called.
        FileSave save;
        save.write(target, "after");
        EXPECT_EQ(ReadBytes(target), "before");
        ASSERT_TRUE(save.run());
        EXPECT_FALSE(save.error());
    }
    EXPECT_EQ(ReadBytes(target), "after");
    // Only the target is left in the folder, so no temporary file from the save remains.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"a.txt"});
}

TEST(SafeWriteTest, ASaveThatNeverRunsChangesNothing)
{
    TempFolder folder;
    const auto target = folder / "a.txt";
    WriteBytes(target, "before");
    {
        // The save goes out of scope at the end of the block without run(), so the recorded write
        // never reaches the target and nothing else is created.
        FileSave save;
        save.write(target, "half");
    }
    EXPECT_EQ(ReadBytes(target), "before");
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"a.txt"});
}

TEST(SafeWriteTest, ReplacesTheFileALinkPointsTo)
{
    TempFolder folder;
    WriteBytes(folder / "real.txt", "before");
    std::filesystem::create_symlink(folder / "real.txt", folder / "link.txt");
    ASSERT_TRUE(WriteFileSafely(folder / "link.txt", "after"));
    // The link is not replaced by a regular file; the new bytes land in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
    EXPECT_EQ(ReadBytes(folder / "real.txt"), "after");
}

TEST(SafeWriteTest, FailsWithoutAFolderAndSaysWhy)
{
    TempFolder folder;
    std::error_code error;
    EXPECT_FALSE(WriteFileSafely(folder / "missing" / "a.txt", "x", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(WriteFileSafely(folder.path(), "x", error));  // a folder is no file to replace
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST(SafeWriteTest, TwoTargetsThatAreOneFileAreRefusedBeforeAnythingChanges)
{
    TempFolder folder;
    WriteBytes(folder / "a", "old");
    // Two names, one file: writing both would leave only whichever came last, so run() refuses at
    // its check stage and the first write is not made either.
    std::filesystem::create_hard_link(folder / "a", folder / "b");
    FileSave save;
    save.write(folder / "a", "one");
    save.write(folder / "b", "two");
    EXPECT_FALSE(save.run());
    EXPECT_EQ(save.error(), FileErrc::SameFile);
    EXPECT_EQ(save.failedStage(), FileSave::Stage::Check);
    EXPECT_EQ(ReadBytes(folder / "a"), "old");
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"a", "b"}));
}

TEST(SafeWriteTest, ReasonsNameFullDiskMissingFolderAndPermissionElseTheSystemText)
{
    const std::pair<std::error_code, std::string> cases[] = {
        {std::make_error_code(std::errc::no_space_on_device), "The disk is full."},
        {std::make_error_code(std::errc::no_such_file_or_directory), "The folder does not exist."},
        {std::make_error_code(std::errc::permission_denied), "Permission denied: the file may not be written."},
        {std::make_error_code(std::errc::operation_not_permitted), "Permission denied: the file may not be written."},
        {std::make_error_code(std::errc::read_only_file_system), "Read-only file system."},
        {std::make_error_code(std::errc::filename_too_long), "The file name is too long."},
        {FileErrc::ReadOnlyFile, "The file is read-only: its owner may not write it."},
        {FileErrc::PipeWithoutReader, "The file is a named pipe that nothing reads."},
        {FileErrc::SameFile, "Two of the files to write are one and the same file."},
    };
    // Each case maps an error code, from the system or from FileErrc, to its reason text; both
    // permission errors share one text.
    for (const auto& [error, reason] : cases) EXPECT_EQ(DescribeWriteError(error).text(), reason);
}

}  // namespace
}  // namespace korvel
