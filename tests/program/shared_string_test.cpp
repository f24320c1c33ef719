#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "program/shared_string.h"

namespace korvel {
namespace {

TEST(SharedStringTest, CopiesMovesAndAssignsKeepTheContents)
{
    for (const std::string& text : {std::string(), std::string("short"), std::string(5000, 'l'), std::string("a\0b", 3)}) {
        SharedString s(text);
        EXPECT_EQ(s, text);
        SharedString copy = s;
        EXPECT_EQ(copy, s);
        SharedString moved = std::move(copy);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.empty());
        copy = moved;
        EXPECT_EQ(copy, text);
    }
}

TEST(SharedStringTest, AssignsFromItsOwnContents)
{
    SharedString s(std::string(200, 'x'));
    s.assign(s.view().substr(150));
    EXPECT_EQ(s, std::string(50, 'x'));
    const SharedString other = s;
    s = s.view().substr(10, 5);
    EXPECT_EQ(s, "xxxxx");
    EXPECT_EQ(other, std::string(50, 'x'));
    s = s;  // NOLINT: self-assignment leaves it alone
    EXPECT_EQ(s, "xxxxx");
}

// Slices keep their block however they and the block being filled are let go: some before it
// is handed over, some after, some copied on. The sanitizers tell a block freed early or never.
TEST(SharedStringTest, SlicesOutliveTheBlockTheyWereCutFrom)
{
    std::vector<SharedString> kept;
    {
        std::optional<SharedBytes> bytes(std::in_place, 26);
        std::memcpy(bytes->data(), "abcdefghijklmnopqrstuvwxyz", 26);
        for (std::size_t i = 0; i < 26; i += 2) kept.push_back(bytes->slice(bytes->data() + i, 2));
        {
            const SharedString early = bytes->slice(bytes->data(), 26);
            EXPECT_EQ(early, "abcdefghijklmnopqrstuvwxyz");
        }
        kept.erase(kept.begin(), kept.begin() + 3);
        bytes.reset();
        kept.push_back(kept.back());
    }
    ASSERT_EQ(kept.size(), 11U);
    EXPECT_EQ(kept.front(), "gh");
    EXPECT_EQ(kept.back(), "yz");
    kept.clear();

    // A block nothing was cut from goes with its filler.
    SharedBytes unused(100);
    EXPECT_TRUE(unused.slice(unused.data(), 0).empty());
}

}  // namespace
}  // namespace korvel
