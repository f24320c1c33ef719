/*
 * Tests the program document's undo history, its modified flag, its typing steps, its entry limit
 * and how save failures are reported. Documents are reset to lettered programs, edited through the
 * current entry or by index, and compared by the bytes a save would write in both comment styles.
 * A parameterized suite puts each kind of edit through one change, undo and redo, and also checks
 * the entry left current. Other tests cover edits that change nothing or only set the modified
 * flag, the history across a save, and a randomized run of edits undone and redone in full.
 */
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "files/program_file.h"
#include "temp_folder.h"
#include "ui/bridge/file_names.h"
#include "ui/document/whole_history.h"
#include "ui/document/program_document.h"

namespace {

using korvel::CommentStyle;
using korvel::SharedString;

// What Save writes for the document, in both comment styles.
std::string SavedBytes(const ProgramDocument& document)
{
    // Both styles are joined with a separator, so a change that shows in only one style still
    // alters the result.
    return korvel::ProgramFileBytes(document.program(), CommentStyle::New) + '|' +
           korvel::ProgramFileBytes(document.program(), CommentStyle::Old);
}

// Entries A, B, C ...: comment "A" with colour, constant byte = its number.
korvel::Microprogram Letters(int count)
{
    // Entry i gets the comment made of letter 'A' + i plus a fixed colour suffix, and byte 9 of
    // the empty word set to i; Letters(3) gives A, B, C with bytes 0, 1, 2.
    korvel::Microprogram program;
    for (int i = 0; i < count; ++i) {
        korvel::CommandWord word = korvel::kEmptyCommandWord;
        word[9] = static_cast<std::uint8_t>(i);
        program.push_back({SharedString(std::string(1, static_cast<char>('A' + i)) + "\x7F$000000FF"), word});
    }
    return program;
}

// The document with the entry current, for an operation on it.
ProgramDocument& Current(ProgramDocument& document, int entry)
{
    // Returns the same document, so a test can select an entry and act on it in one expression, as
    // in Current(d, 2).insertCommand().
    document.setCurrentEntry(entry);
    return document;
}

struct ProgramEdit {
    const char* name;
    std::function<void(ProgramDocument&)> apply;
    // -1 is used where the document ends with no entry current.
    int currentAfter;  // the entry the document makes current once the change is done
};

class ProgramHistoryTest : public ::testing::TestWithParam<ProgramEdit> {};

TEST_P(ProgramHistoryTest, UndoWritesTheBytesBeforeAndRedoTheBytesAfter)
{
    ProgramDocument document;
    document.reset(Letters(6), false);
    // Copying entries 1 and 3 before the edit gives the paste cases two entries to paste; the copy
    // itself is not a step.
    document.copy({1, 3});
    QSignalSpy before(&document, &EditorDocument::aboutToChange);
    QSignalSpy changes(&document, &EditorDocument::changed);
    ExpectOneStepUndoneAndRedone(document, [&document] { return SavedBytes(document); }, [&document] { GetParam().apply(document); });
    // Each of the change, its undoing and its redoing is told once before it starts and once
    // when it is complete.
    EXPECT_EQ(before.size(), 3);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(document.currentEntry(), GetParam().currentAfter);
}

korvel::CommandWord Changed(const ProgramDocument& document, int index)
{
    // Only byte 4 of the word is set; the helper's assertion that the saved bytes differ checks
    // that this is a real change.
    korvel::CommandWord word = document.entry(index).word;
    word[4] = 0x5A;
    return word;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, ProgramHistoryTest,
    ::testing::Values(
        ProgramEdit{"Insert", [](ProgramDocument& d) { Current(d, 2).insertCommand(); }, 3},
        ProgramEdit{"InsertAtTheEnd", [](ProgramDocument& d) { Current(d, -1).insertCommand(); }, -1},
        ProgramEdit{"Delete", [](ProgramDocument& d) { Current(d, 2).deleteCommand(); }, 2},
        ProgramEdit{"DeleteTheLast", [](ProgramDocument& d) { Current(d, 5).deleteCommand(); }, 4},
        ProgramEdit{"MoveUp", [](ProgramDocument& d) { Current(d, 2).moveCommandUp(); }, 1},
        ProgramEdit{"MoveDown", [](ProgramDocument& d) { Current(d, 2).moveCommandDown(); }, 3},
        ProgramEdit{"Paste", [](ProgramDocument& d) { Current(d, 4).paste(); }, 4},
        ProgramEdit{"PasteAtTheLastEntry", [](ProgramDocument& d) { Current(d, 5).paste(); }, 5},
        ProgramEdit{"PasteTextOver", [](ProgramDocument& d) { Current(d, 3).overwriteEntries(1, korvel::Microprogram(2)); }, 1},
        ProgramEdit{"PasteTextPastTheEnd", [](ProgramDocument& d) { Current(d, 4).overwriteEntries(4, korvel::Microprogram(5)); }, 4},
        ProgramEdit{"PasteTextAfterTheEnd", [](ProgramDocument& d) { Current(d, -1).overwriteEntries(6, korvel::Microprogram(1)); }, 6},
        ProgramEdit{"Grow", [](ProgramDocument& d) { Current(d, 2).changeSize(9); }, 2},
        ProgramEdit{"ShrinkBelowTheCurrentEntry", [](ProgramDocument& d) { Current(d, 4).changeSize(2); }, 1},
        ProgramEdit{"Word", [](ProgramDocument& d) { d.setWord(3, Changed(d, 3)); }, 3},
        ProgramEdit{"Comment", [](ProgramDocument& d) { d.setComment(3, SharedString("new\x7F$000000FF")); }, 3},
        ProgramEdit{"Colour", [](ProgramDocument& d) { d.setComment(3, SharedString("D\x7F$00FF0000")); }, 3}),
    [](const ::testing::TestParamInfo<ProgramEdit>& info) { return std::string(info.param.name); });

TEST(ProgramDocumentTest, ChangesThatChangeNothingLeaveNoStep)
{
    ProgramDocument document;
    document.reset(Letters(3), false);
    // Moving the first entry up and the last down, and resizing to the same size, change nothing.
    Current(document, 0).moveCommandUp();
    Current(document, 2).moveCommandDown();
    Current(document, 0).changeSize(3);
    // Writing back the entry's own word and comment is no change either, so no step is left.
    document.setWord(1, document.entry(1).word);
    document.setComment(1, document.entry(1).comment);
    EXPECT_EQ(document.undoStack().count(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST(ProgramDocumentTest, ModifiedWithNothingToUndo)
{
    // Delete with no entry current and Paste with nothing to paste mark the program modified.
    for (const auto& act : std::initializer_list<std::function<void(ProgramDocument&)>>{
             [](ProgramDocument& d) { Current(d, -1).deleteCommand(); },
             [](ProgramDocument& d) { Current(d, 0).paste(); },
             [](ProgramDocument& d) {
                 // Even with an entry copied, a paste with no entry current changes nothing.
                 d.copy({0});
                 Current(d, -1).paste();
             }}) {
        ProgramDocument document;
        document.reset(Letters(3), false);
        const std::string before = SavedBytes(document);
        act(document);
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(SavedBytes(document), before);
        EXPECT_FALSE(document.undoStack().canUndo());
    }
}

TEST(ProgramDocumentTest, InsertStopsAt256Entries)
{
    ProgramDocument document;
    document.reset(Letters(0), false);
    // Growing an empty program to 255 entries leaves room for exactly one insert.
    Current(document, -1).changeSize(255);
    Current(document, 0).insertCommand();
    EXPECT_EQ(document.size(), 256);
    // The step count taken at 256 entries shows that the refused insert adds no step.
    const int steps = document.undoStack().count();
    Current(document, 0).insertCommand();
    EXPECT_EQ(document.size(), 256);
    EXPECT_EQ(document.undoStack().count(), steps);
}

TEST(ProgramDocumentTest, SaveUndoRedoComesBackUnmodified)
{
    ProgramDocument document;
    document.reset(Letters(4), false);
    Current(document, 1).insertCommand();
    // The saved state is marked after the insert, so the undo that removes it makes the document
    // modified and the redo makes it clean again.
    document.markSaved();
    EXPECT_FALSE(document.isModified());
    document.undoStack().undo();
    EXPECT_TRUE(document.isModified());
    document.undoStack().redo();
    EXPECT_FALSE(document.isModified());
    // The history survives the save.
    EXPECT_TRUE(document.undoStack().canUndo());
}

// A new-style save removes the old .RML file beside the program; when it cannot, the message
// names the .RML file, not the program file that was fine. A folder stands in its place, which
// no one can remove as a file, root included.
TEST(ProgramDocumentTest, ANewStyleSaveThatCannotRemoveTheRmlFileNamesIt)
{
    TempFolder folder;
    const auto program = folder / "P.MEM";
    // An old-style save writes a comment file beside the program; the test then puts a folder in
    // its place.
    ASSERT_TRUE(korvel::SaveProgramFile(program, Letters(2), CommentStyle::Old).ok());
    const std::string before = ReadBytes(program);
    std::filesystem::remove(korvel::CommentFilePath(program));
    std::filesystem::create_directory(korvel::CommentFilePath(program));

    ProgramDocument document;
    document.setCommentStyle(CommentStyle::New);
    document.reset(Letters(3), true);
    // The document is reset with the modified flag set, so it has something to save.
    const std::optional<SaveFailure> failure = document.save(FromPath(program));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->heading, QStringLiteral("Can not save \"%1\".").arg(FromPath(korvel::CommentFilePath(program))));
    EXPECT_FALSE(failure->reason.isEmpty());
    // The failed save leaves the program file's bytes as the old-style save wrote them.
    EXPECT_EQ(ReadBytes(program), before);

    // The program file's own failure still names the program file.
    const auto unwritable = folder / "NO.MEM";
    // A folder at the program's own path makes the program file itself fail to write.
    std::filesystem::create_directory(unwritable);
    const std::optional<SaveFailure> own = document.save(FromPath(unwritable));
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->heading, QStringLiteral("Can not save \"%1\".").arg(FromPath(unwritable)));
}

TEST(ProgramDocumentTest, NewContentsStartANewHistory)
{
    ProgramDocument document;
    document.reset(Letters(4), false);
    Current(document, 0).deleteCommand();
    // The spy starts after the delete, so it only sees the flag changes the resets cause.
    QSignalSpy modified(&document, &EditorDocument::modifiedChanged);
    // Passing true marks the new contents modified even though the new history is empty.
    document.reset(Letters(2), true);  // a loaded program that already differs from its file
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_TRUE(document.isModified());
    document.reset(Letters(2), false);
    EXPECT_FALSE(document.isModified());
    ASSERT_FALSE(modified.isEmpty());
    // The last flag change is the one to unmodified made by the second reset.
    EXPECT_EQ(modified.takeLast().at(0).toBool(), false);
}

TEST(ProgramDocumentTest, TypingIntoOneEntryIsOneStepUntilItEnds)
{
    ProgramDocument document;
    document.reset(Letters(3), false);
    std::string text;
    for (const char c : std::string("ten chars!")) {
        text += c;
        // Ten comment edits of the same entry, each one character longer, make one step named
        // "typing".
        document.setComment(1, SharedString(text), ProgramDocument::Edit::Typing);
    }
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(document.undoStack().undoText(), QStringLiteral("typing"));
    // Another entry, or the end of the typing, starts the next step.
    document.setComment(2, SharedString("x"), ProgramDocument::Edit::Typing);
    document.endTyping();
    document.setComment(2, SharedString("xy"), ProgramDocument::Edit::Typing);
    // Entry 2's "x", the end of typing, and then "xy" make two more steps, three in all.
    EXPECT_EQ(document.undoStack().count(), 3);
    document.undoStack().undo();
    document.undoStack().undo();
    document.undoStack().undo();
    // Three undos restore entry 1's comment to B with its colour and leave the document as it was
    // reset.
    EXPECT_EQ(document.entry(1).comment.view(), "B\x7F$000000FF");
    EXPECT_FALSE(document.isModified());
}

TEST(ProgramDocumentTest, RandomEditsUndoneInFullGiveBackTheOriginalFile)
{
    // The fixed seed makes every run replay the same 400 edits.
    std::mt19937 random(20261213);
    const auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    ProgramDocument document;
    document.reset(Letters(8), false);
    const std::string original = SavedBytes(document);

    for (int step = 0; step < 400; ++step) {
        // Only edits that change something or nothing at all: the ones that mark the program
        // modified without a change would leave it modified after every undo.
        const int current = document.size() == 0 ? -1 : pick(document.size());
        switch (pick(9)) {
        case 0: Current(document, current).insertCommand(); break;
        case 1:
            // Deleting with no entry current would set the modified flag without a step, so it is
            // skipped.
            if (current >= 0) Current(document, current).deleteCommand();
            break;
        case 2: Current(document, current).moveCommandUp(); break;
        case 3: Current(document, current).moveCommandDown(); break;
        case 4:
            if (current >= 0) {
                // The two picked entries may be the same one.
                document.copy({pick(document.size()), pick(document.size())});
                Current(document, current).paste();
            }
            break;
        // Sizes run from 1 to 20, so the program never becomes empty through a resize.
        case 5: Current(document, current).changeSize(1 + pick(20)); break;
        case 6:
            // contains is false for -1, so word edits need an entry to edit.
            if (document.contains(current)) {
                korvel::CommandWord word = document.entry(current).word;
                // Any of the word's ten bytes may get any value, as one step or as a typing step.
                word[static_cast<std::size_t>(pick(10))] = static_cast<std::uint8_t>(pick(256));
                document.setWord(current, word, pick(2) == 0 ? ProgramDocument::Edit::Typing : ProgramDocument::Edit::Single);
            }
            break;
        case 7:
            // Comments of zero to four 'q's may equal the current text, which is no change.
            document.setComment(current, SharedString(std::string(static_cast<std::size_t>(pick(5)), 'q')),
                                ProgramDocument::Edit::Typing);
            break;
        default: document.endTyping(); break;
        }
    }
    // Undoing the whole history must give back the bytes of the starting eight letters and leave
    // the document unmodified.
    ExpectWholeHistoryRoundTrips(document, [&document] { return SavedBytes(document); }, original);
}

}  // namespace
