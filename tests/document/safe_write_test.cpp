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
        EXPECT_EQ(folder.FileNames().size(), 2U);
        ASSERT_TRUE(file.Commit());
    }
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
    EXPECT_EQ(ReadBytes(target), "before");
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"a.txt"});
}

TEST(SafeWriteTest, ReplacesTheFileALinkPointsTo)
{
    TempFolder folder;
    WriteBytes(folder / "real.txt", "before");
    std::filesystem::create_symlink(folder / "real.txt", folder / "link.txt");
    ASSERT_TRUE(WriteFileSafely(folder / "link.txt", "after"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
    EXPECT_EQ(ReadBytes(folder / "real.txt"), "after");
}

TEST(SafeWriteTest, FailsWithoutAFolder)
{
    TempFolder folder;
    EXPECT_FALSE(WriteFileSafely(folder / "missing" / "a.txt", "x"));
    EXPECT_FALSE(WriteFileSafely(folder.path(), "x"));  // a folder is no file to replace
    EXPECT_TRUE(folder.FileNames().empty());
}

}  // namespace
}  // namespace korvel
