/*
 * Checks that ComparePrograms reports each differing field of an entry by name, with the reference
 * text first and the other program's text second. A field's rows are followed by the raw Hex row,
 * then any comment text or colour difference. Comments can be ignored, and an entry found in only
 * one program gets a Present row.
 */
#include <gtest/gtest.h>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "program/program_diff.h"

namespace korvel {
namespace {

// Builds an entry from a dash-separated hex command word; the comment defaults to empty.
ProgramEntry DiffEntry(std::string_view hex, std::string comment = {})
{
    return {SharedString(comment), ParseCommandHex(hex)};
}

// Entry 0 has a coloured comment built from converted text and entry 1 a plain one, so the cases
// can change either form.
const Microprogram kReference{
    DiffEntry("00-0C-00-00-00-00-00-48-00-00", MakeCommentLine(Utf8ToCp1251("начало"), 0x0000FF)),
    DiffEntry("00-0C-00-00-00-00-00-48-01-00", "loop"),
};

TEST(ProgramDiffTest, EqualProgramsHaveNoDifferences)
{
    EXPECT_TRUE(ComparePrograms(kReference, kReference).empty());
    EXPECT_TRUE(ComparePrograms({}, {}).empty());
    // A comment without a colour is drawn black, as one that names black.
    EXPECT_TRUE(ComparePrograms({DiffEntry("00-0C-00-00-00-00-00-48-00-00", "x")},
                                {DiffEntry("00-0C-00-00-00-00-00-48-00-00", MakeCommentLine("x", 0))})
                    .empty());
}

TEST(ProgramDiffTest, DifferencesNameTheFieldWithBothTexts)
{
    struct Case {
        const char* what;
        Microprogram b;
        CommentComparison comments;
        std::vector<Difference> expected;
    };
    // Within one entry its field rows come before its Hex row, and entries follow in index order;
    // a changed byte that no field decodes gives only the Hex row.
    const Case cases[] = {
        {"one field",
         {kReference[0], DiffEntry("00-0C-00-00-00-00-00-48-08-00", "loop")},
         CommentComparison::Compare,
         {{1, "JumpType", "Безусл. по адресу из РгМK", "Усл. по адресу из  РгМК: 0-по адресу из РгМК,1-продолжить"},
          {1, "Hex", "00-0C-00-00-00-00-00-48-01-00", "00-0C-00-00-00-00-00-48-08-00"}}},
        {"two fields of one byte, then the next entry's comment",
         {DiffEntry("00-2C-00-00-00-00-00-48-00-00", MakeCommentLine(Utf8ToCp1251("начало"), 0x0000FF)),
          DiffEntry("00-0C-00-00-00-00-00-48-01-00", "Loop")},
         CommentComparison::Compare,
         {{0, "RSource", "0", "РЗУ"},
          {0, "Hex", "00-0C-00-00-00-00-00-48-00-00", "00-2C-00-00-00-00-00-48-00-00"},
          {1, "Comment", "loop", "Loop"}}},
        {"bits that no field shows",
         {DiffEntry("00-0C-08-00-10-00-00-48-00-00", MakeCommentLine(Utf8ToCp1251("начало"), 0x0000FF)), kReference[1]},
         CommentComparison::Compare,
         {{0, "Hex", "00-0C-00-00-00-00-00-48-00-00", "00-0C-08-00-10-00-00-48-00-00"}}},
        {"a comment's colour",
         {DiffEntry("00-0C-00-00-00-00-00-48-00-00", MakeCommentLine(Utf8ToCp1251("начало"), 0x00FF00)), kReference[1]},
         CommentComparison::Compare,
         {{0, "CommentColour", "$000000FF", "$0000FF00"}}},
        {"comments ignored", {DiffEntry("00-0C-00-00-00-00-00-48-00-00"), DiffEntry("00-0C-00-00-00-00-00-48-01-00")},
         CommentComparison::Ignore,
         {}},
        {"longer", {kReference[0], kReference[1], kReference[1], kReference[0]}, CommentComparison::Compare,
         {{2, "Present", "no", "yes"}, {3, "Present", "no", "yes"}}},
        {"shorter", {kReference[0]}, CommentComparison::Ignore, {{1, "Present", "yes", "no"}}},
    };
    // The reference is always the first argument, so each expected row gives the reference text,
    // then the case's text; a shorter b therefore reads Present yes, then no.
    for (const Case& c : cases) EXPECT_EQ(ComparePrograms(kReference, c.b, c.comments), c.expected) << c.what;
}

}  // namespace
}  // namespace korvel
