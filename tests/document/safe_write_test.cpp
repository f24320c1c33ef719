/*
 * Checks the safe-write layer. A PendingFile writes into a temporary file beside its target.
 * Finish ends the writing, and Commit puts the temporary in place, so the target holds either its
 * old bytes or all of the new ones. Dropping a PendingFile without Commit removes the temporary.
 * WriteFileSafely does the whole sequence in one call and replaces the file a symbolic link leads
 * to, not the link. It reports failure through a std::error_code, which DescribeWriteError turns
 * into a sentence.
 */
#include <gtest/gtest.h>

#include "document/safe_write.h"
#include "temp_folder.h"

namespace korvel {
namespace {

TEST(SafeWriteTest, TargetChangesOnlyOnCommit)
{
    TempFolder folder;
    const auto target = folder / "a.txt";
    WriteBytes(target, "before");
    {
        PendingFile file(target);
        ASSERT_TRUE(file.IsOpen());
        file.Write("after");
        ASSERT_TRUE(file.Finish());
        EXPECT_EQ(ReadBytes(target), "before");
        // While the write is pending, the folder holds the target and one temporary beside it, so
        // the count is two.
        EXPECT_EQ(folder.FileNames().size(), 2U);
        ASSERT_TRUE(file.Commit());
    }
    // The destructor runs after a successful Commit, and it must neither undo the new bytes nor
    // leave a second name behind.
    EXPECT_EQ(ReadBytes(target), "after");
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"a.txt"});
}

TEST(SafeWriteTest, AbandonedWriteLeavesTargetAndNoTemporary)
{
    TempFolder folder;
    const auto target = folder / "a.txt";
    WriteBytes(target, "before");
    {
        PendingFile file(target);
        file.Write("half");
    }
    // The scope ended without Finish or Commit, so the temporary is gone and the target keeps its
    // old bytes.
    EXPECT_EQ(ReadBytes(target), "before");
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"a.txt"});
}

TEST(SafeWriteTest, ReplacesTheFileALinkPointsTo)
{
    TempFolder folder;
    WriteBytes(folder / "real.txt", "before");
    std::filesystem::create_symlink(folder / "real.txt", folder / "link.txt");
    ASSERT_TRUE(WriteFileSafely(folder / "link.txt", "after"));
    // The link stays a link; only the file it points at gets the new bytes.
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
    EXPECT_TRUE(error);
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST(SafeWriteTest, FolderRemovedWhileWritingIsTheReason)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    PendingFile file(folder / "sub" / "a.txt");
    ASSERT_TRUE(file.IsOpen());
    file.Write("x");
    std::filesystem::remove_all(folder / "sub");
    // Because of the &&, Commit runs only if Finish succeeded. Whichever step fails first sets
    // Error, and that error must name the missing folder.
    EXPECT_FALSE(file.Finish() && file.Commit());
    EXPECT_EQ(DescribeWriteError(file.Error()), "The folder does not exist.");
}

TEST(SafeWriteTest, ReasonsNameFullDiskMissingFolderAndPermissionElseTheSystemText)
{
    // A save always writes a temporary file beside its target, so it cannot be pointed at a
    // full device; the wording is checked from the error itself.
    const std::pair<std::errc, std::string> cases[] = {
        {std::errc::no_space_on_device, "The disk is full."},
        {std::errc::no_such_file_or_directory, "The folder does not exist."},
        {std::errc::permission_denied, "Permission denied: the file may not be written."},
        {std::errc::operation_not_permitted, "Permission denied: the file may not be written."},
        {std::errc::read_only_file_system, "Read-only file system."},
    };
    for (const auto& [error, reason] : cases) EXPECT_EQ(DescribeWriteError(std::make_error_code(error)), reason);
}

}  // namespace
}  // namespace korvel
