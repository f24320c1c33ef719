/*
 * Checks the microprogram edits on small lettered programs, so each result reads as a string such
 * as "ABC_DE". Each edit returns an EditOutcome: marksModified says whether the document counts as
 * changed, and newCurrent, when set, gives the index the selection should follow. The cases cover
 * an index of -1, indexes at the ends, empty programs and the 256-entry limit.
 */
#include <gtest/gtest.h>

#include "document/editing.h"

namespace korvel {
namespace {

// A program whose entries are told apart by their comment and constant byte: "A", "B", ...
Microprogram Lettered(std::size_t size)
{
    // Word byte 9 carries the index as well as the comment, so a test can tell that an entry's
    // command moved together with its comment.
    Microprogram program;
    for (std::size_t i = 0; i < size; ++i) {
        ProgramEntry entry;
        entry.comment = std::string(1, static_cast<char>('A' + i));
        entry.command.word[9] = static_cast<std::uint8_t>(i);
        program.push_back(entry);
    }
    return program;
}

std::string Letters(const Microprogram& program)
{
    std::string letters;
    // An entry with an empty comment, such as an inserted or appended one, shows as '_'.
    for (const ProgramEntry& entry : program) letters += entry.comment.empty() ? '_' : entry.comment.view()[0];
    return letters;
}

TEST(EditingTest, InsertStandsBeforeCurrentOrAppendsAndStopsAt256)
{
    Microprogram program = Lettered(5);
    // Inserting at 3 puts the empty entry before D, the entry that was current.
    EXPECT_TRUE(InsertCommand(program, 3).marksModified);
    EXPECT_EQ(Letters(program), "ABC_DE");
    EXPECT_EQ(program[3], MakeEmptyEntry());

    Microprogram empty;
    // With no current entry (-1), the entry is appended, here to an empty program.
    EXPECT_TRUE(InsertCommand(empty, -1).marksModified);
    EXPECT_EQ(empty.size(), 1U);

    Microprogram full = MakeEmptyProgram(255);
    EXPECT_TRUE(InsertCommand(full, 0).marksModified);
    EXPECT_EQ(full.size(), 256U);
    // At 256 entries, insertion is refused and reports no modification.
    const EditOutcome refused = InsertCommand(full, 0);
    EXPECT_FALSE(refused.marksModified);
    EXPECT_EQ(full.size(), 256U);
}

TEST(EditingTest, DeleteRemovesOnlyTheCurrentEntryAndAlwaysMarksModified)
{
    Microprogram program = Lettered(5);
    EXPECT_TRUE(DeleteCommand(program, 2).marksModified);
    EXPECT_EQ(Letters(program), "ABDE");

    Microprogram empty;
    // Delete marks the document modified even when nothing is current and nothing is removed.
    EXPECT_TRUE(DeleteCommand(empty, -1).marksModified);
    EXPECT_TRUE(empty.empty());
}

TEST(EditingTest, MovesSwapWithTheNeighbourAndFollowWithTheCurrentIndex)
{
    Microprogram program = Lettered(3);
    const EditOutcome down = MoveCommandDown(program, 0);
    EXPECT_EQ(Letters(program), "BAC");
    EXPECT_TRUE(down.marksModified);
    EXPECT_EQ(down.newCurrent, 1);
    EXPECT_EQ(program[1].command.word[9], 0);  // comment and word travel together

    const EditOutcome up = MoveCommandUp(program, 1);
    EXPECT_EQ(Letters(program), "ABC");
    EXPECT_EQ(up.newCurrent, 0);

    // Moving the first entry up, the last entry down, or a missing entry either way leaves the
    // program alone and sets no new current index.
    for (const EditOutcome& nothing :
         {MoveCommandUp(program, 0), MoveCommandDown(program, 2), MoveCommandUp(program, -1), MoveCommandDown(program, -1)}) {
        EXPECT_FALSE(nothing.marksModified);
        EXPECT_FALSE(nothing.newCurrent.has_value());
    }
    EXPECT_EQ(Letters(program), "ABC");
}

TEST(EditingTest, PasteOverwritesFromCurrentAndDropsWhatFallsBeyondTheEnd)
{
    struct Case {
        int current;
        std::string result;
    };
    // The buffer holds B then D in program order, although the indexes were given as {3, 1}.
    // Pasting at 7 writes B over H and drops D past the end. Pasting at -1 writes nothing but
    // still marks the document modified.
    const Case cases[] = {{6, "ABCDEFBD"}, {7, "ABCDEFGB"}, {0, "BDCDEFGH"}, {-1, "ABCDEFGH"}};
    for (const Case& c : cases) {
        Microprogram program = Lettered(8);
        const CopyBuffer buffer = CopyCommands(program, {3, 1});
        const EditOutcome outcome = PasteCommands(program, c.current, buffer);
        EXPECT_EQ(Letters(program), c.result) << c.current;
        EXPECT_TRUE(outcome.marksModified);
        EXPECT_EQ(outcome.newCurrent, c.current);
    }
}

TEST(EditingTest, PasteGivesTheEntriesAsTheyWereAtCopyTime)
{
    Microprogram program = Lettered(4);
    const CopyBuffer buffer = CopyCommands(program, {1});
    // The buffer keeps copies, so changing entry 1 after the copy does not reach what is pasted.
    program[1].comment = "changed";
    program[1].command.word[0] = 0xEE;
    (void)PasteCommands(program, 3, buffer);
    EXPECT_EQ(program[3].comment, "B");
    EXPECT_EQ(program[3].command.word[0], 0);
    EXPECT_EQ(program[3].command.word[9], 1);
    (void)PasteCommands(program, 2, buffer);  // the buffer can be pasted again
    EXPECT_EQ(program[2].comment, "B");
}

TEST(EditingTest, PasteOfAnEmptyBufferChangesNothingButMarksModified)
{
    Microprogram program = Lettered(3);
    const EditOutcome outcome = PasteCommands(program, 1, CopyCommands(program, {}));
    EXPECT_EQ(Letters(program), "ABC");
    EXPECT_TRUE(outcome.marksModified);
}

TEST(EditingTest, ChangeSizeAppendsOrRemovesAtTheEnd)
{
    Microprogram program = Lettered(10);
    EXPECT_TRUE(ChangeProgramSize(program, 12).marksModified);
    EXPECT_EQ(Letters(program), "ABCDEFGHIJ__");
    EXPECT_EQ(program[11], MakeEmptyEntry());
    EXPECT_TRUE(ChangeProgramSize(program, 10).marksModified);
    EXPECT_EQ(Letters(program), "ABCDEFGHIJ");
    // Asking for the current size changes nothing and reports no modification.
    EXPECT_FALSE(ChangeProgramSize(program, 10).marksModified);

    // Shrinking from 300 to 255 entries is accepted.
    Microprogram large = MakeEmptyProgram(300);
    EXPECT_TRUE(ChangeProgramSize(large, 255).marksModified);
    EXPECT_EQ(large.size(), 255U);
}

}  // namespace
}  // namespace korvel
