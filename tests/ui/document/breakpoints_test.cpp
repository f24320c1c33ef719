/*
 * Tests that a program document's breakpoint set changes only by toggling and by edits that move,
 * remove or replace entries, and never touches the undo history or the modified flag. Each test
 * starts from a document reset to an empty ten-entry program marked at 2, 5 and 8, then applies
 * toggles or edits and compares the resulting entry set.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "ui/document/program_document.h"

namespace {

using BreakpointSet = std::set<int>;

// A program of ten entries with breakpoints at 2, 5 and 8.
void MarkedProgram(ProgramDocument& document)
{
    document.reset(korvel::MakeEmptyProgram(10), false);
    for (const int entry : {2, 5, 8}) document.breakpoints().toggle(entry);
}

TEST(BreakpointsTest, ToggleSetsAndClearsOneEntryAndTellsIt)
{
    ProgramDocument document;
    MarkedProgram(document);
    // The spy starts after MarkedProgram, so the three set-up toggles are not counted; each signal
    // carries the toggled entry as its first argument.
    QSignalSpy toggled(&document.breakpoints(), &Breakpoints::toggled);
    document.breakpoints().toggle(5);
    document.breakpoints().toggle(3);
    EXPECT_EQ(document.breakpoints().entries(), (BreakpointSet{2, 3, 8}));
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggled[0][0].toInt(), 5);
    EXPECT_EQ(toggled[1][0].toInt(), 3);
    // They are no part of the program: nothing to undo, nothing to save.
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.undoStack().count(), 0);
}

TEST(BreakpointsTest, BreakpointsMoveWithTheirEntries)
{
    struct Case {
        const char* edit;
        std::function<void(ProgramDocument&)> apply;
        BreakpointSet after;
    };
    // Worked cases: inserting before 5 shifts 5 and 8 to 6 and 9; deleting 5 drops its mark and
    // moves 8 to 7; deleting 4 moves 5 and 8 to 4 and 7; shrinking to six entries drops 8; a word
    // edit keeps all three; a reset clears them.
    const Case cases[] = {
        {"insert before 5", [](ProgramDocument& d) { d.setCurrentEntry(5); d.insertCommand(); }, {2, 6, 9}},
        {"delete 5", [](ProgramDocument& d) { d.setCurrentEntry(5); d.deleteCommand(); }, {2, 7}},
        {"delete 4", [](ProgramDocument& d) { d.setCurrentEntry(4); d.deleteCommand(); }, {2, 4, 7}},
        {"change a word", [](ProgramDocument& d) { d.setWord(5, korvel::CommandWord{1}); }, {2, 5, 8}},
        {"shrink to 6", [](ProgramDocument& d) { d.changeSize(6); }, {2, 5}},
        {"open another", [](ProgramDocument& d) { d.reset(korvel::MakeEmptyProgram(10), false); }, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh document, so one case's edit cannot shift the marks the next case
        // starts from.
        ProgramDocument document;
        MarkedProgram(document);
        c.apply(document);
        EXPECT_EQ(document.breakpoints().entries(), c.after) << c.edit;
    }
}

}  // namespace
