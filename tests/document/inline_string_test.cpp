/*
 * Checks that InlineString keeps the same contents whether they fit its inline storage or go to
 * the heap, through copies, moves and assignments, including assignment from a part of its own
 * contents.
 */
#include <gtest/gtest.h>

#include <utility>

#include "document/inline_string.h"

namespace korvel {
namespace {

TEST(InlineStringTest, KeepsShortAndLongContentsAlike)
{
    const std::string shortText(InlineString::kInlineCapacity, 's');
    const std::string longText(InlineString::kInlineCapacity + 1, 'l');
    // Empty text, exactly kInlineCapacity, one byte more, and text with an embedded NUL that must
    // be kept by length.
    for (const std::string& text : {std::string(), shortText, longText, std::string("a\0b", 3)}) {
        InlineString s(text);
        EXPECT_EQ(s, text);
        InlineString copy = s;
        EXPECT_EQ(copy, s);
        InlineString moved = std::move(copy);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.empty());
        copy = moved;
        EXPECT_EQ(copy, text);
    }
}

TEST(InlineStringTest, AssignsBetweenInlineAndHeapAndFromItsOwnContents)
{
    const std::string longText(200, 'x');
    InlineString s("short");
    s = longText;
    EXPECT_EQ(s, longText);
    // Taking 50 of the 200 heap bytes, then 5 of those 50, reads from the very string being
    // overwritten.
    s.assign(s.view().substr(150));  // a part of its own heap contents
    EXPECT_EQ(s, std::string(50, 'x'));
    s.assign(s.view().substr(10, 5));  // a part of its own inline contents
    EXPECT_EQ(s, "xxxxx");
    InlineString other(longText);
    s = std::move(other);
    EXPECT_EQ(s, longText);
    s = s;  // NOLINT: self-assignment leaves it alone
    EXPECT_EQ(s, longText);
}

}  // namespace
}  // namespace korvel
