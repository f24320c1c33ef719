/*
 * Checks the recent-files list: newest first and at most four when built up one by one, a re-added
 * path moved to the front in its new spelling, and the list stored as text and split back.
 */
#include <gtest/gtest.h>

#include "files/recent_files.h"

namespace korvel {
namespace {

using List = std::vector<std::string>;

TEST(RecentFilesTest, NewestFirstAtMostFour)
{
    List list;
    // Five adds into an empty list: the oldest, "a", is the one that falls off.
    for (const char* path : {"a", "b", "c", "d", "e"}) AddToRecentFiles(list, path);
    EXPECT_EQ(list, (List{"e", "d", "c", "b"}));
}

TEST(RecentFilesTest, SamePathDifferingInLatinCaseKeepsTheNewSpelling)
{
    List list{"x", "c:\\data\\a.mem", "y"};
    AddToRecentFiles(list, "C:\\DATA\\A.MEM");
    EXPECT_EQ(list, (List{"C:\\DATA\\A.MEM", "x", "y"}));
}

TEST(RecentFilesTest, CyrillicLettersCompareExactly)
{
    List list{"/дом/a.mem"};
    AddToRecentFiles(list, "/ДОМ/a.mem");
    EXPECT_EQ(list.size(), 2U);
}

TEST(RecentFilesTest, LongStoredListLosesOnlyOneEntry)
{
    List list{"1", "2", "3", "4", "5", "6"};
    AddToRecentFiles(list, "new");
    // Six stored entries plus one: only "4" is dropped, so the list stays at six rather than being
    // cut to four.
    EXPECT_EQ(list, (List{"new", "1", "2", "3", "5", "6"}));
}

TEST(RecentFilesTest, StoredTextRoundTrips)
{
    const List list{"/a b/c.mem", "d.mem"};
    EXPECT_EQ(JoinRecentFiles(list), "/a b/c.mem\r\nd.mem\r\n");
    EXPECT_EQ(SplitRecentFiles(JoinRecentFiles(list)), list);
    EXPECT_TRUE(SplitRecentFiles("").empty());
}

}  // namespace
}  // namespace korvel
