/*
 * Tests the data image document's undo history, change signals and limits. Each test fills the
 * document with a counting image, edits it through setByte, writeBytes, changeSize, setRowWidth or
 * replaceBytes, and checks the undo stack, the modified flag and the signals. The saved file bytes
 * are the measure of content: the history tests compare them before and after each change, its
 * undo and its redo, using the shared helpers.
 */
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "files/data_file.h"
#include "temp_folder.h"
#include "ui/document/whole_history.h"
#include "ui/document/data_image_document.h"

namespace {

// What Save writes for the document.
std::string SavedBytes(const DataImageDocument& document)
{
    // The folder lives only for this call, so the file is read back before the folder goes.
    const TempFolder folder;
    EXPECT_TRUE(korvel::SaveDataFile(folder / "data.mem", document.image()));
    return ReadBytes(folder / "data.mem");
}

// Byte i holds the low eight bits of i * 7, so Counting(8, 1) is 0, 7, 14, 21, 28, 35, 42, 49;
// since 7 and 256 share no factor, no two of the first 256 bytes are equal.
korvel::DataImage Counting(int size, int rowWidth)
{
    korvel::DataImage image{std::vector<std::uint8_t>(static_cast<std::size_t>(size)), rowWidth};
    for (int i = 0; i < size; ++i) image.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
    return image;
}

struct ImageChange {
    const char* name;
    std::function<void(DataImageDocument&)> apply;
};

class DataImageHistoryTest : public ::testing::TestWithParam<ImageChange> {};

TEST_P(DataImageHistoryTest, UndoWritesTheBytesBeforeAndRedoTheBytesAfter)
{
    DataImageDocument document;
    document.reset(Counting(40, 4));
    // Every case starts from 40 bytes in rows of 4 and must be exactly one undoable step that
    // changes the saved bytes.
    ExpectOneStepUndoneAndRedone(document, [&document] { return SavedBytes(document); }, [&document] { GetParam().apply(document); });
}

// Paste at 38 overwrites bytes 38 and 39 and appends two more; paste at 40 only appends; shrinking
// to 0 empties the image; "Byte" writes the last of the 40 bytes.
INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, DataImageHistoryTest,
                         ::testing::Values(ImageChange{"Byte", [](DataImageDocument& d) { d.setByte(39, 0xEE); }},
                                           ImageChange{"RowWidth", [](DataImageDocument& d) { d.setRowWidth(16); }},
                                           ImageChange{"Grow", [](DataImageDocument& d) { d.changeSize(100); }},
                                           ImageChange{"Shrink", [](DataImageDocument& d) { d.changeSize(3); }},
                                           ImageChange{"ShrinkToNothing", [](DataImageDocument& d) { d.changeSize(0); }},
                                           ImageChange{"Paste", [](DataImageDocument& d) { d.writeBytes(10, {1, 2, 3}); }},
                                           ImageChange{"PastePastTheEnd", [](DataImageDocument& d) { d.writeBytes(38, {1, 2, 3, 4}); }},
                                           ImageChange{"PasteAfterTheEnd", [](DataImageDocument& d) { d.writeBytes(40, {1}); }},
                                           ImageChange{"Import", [](DataImageDocument& d) { d.replaceBytes({9, 9}); }}),
                         [](const ::testing::TestParamInfo<ImageChange>& info) { return std::string(info.param.name); });

TEST(DataImageDocumentTest, UndoingAByteAsksForItsCell)
{
    DataImageDocument document;
    document.reset(Counting(8, 1));
    document.setByte(5, 1);
    document.setByte(2, 1);
    // The spy starts after both edits, so only the two undos count; the second undo reverts the
    // edit of byte 5 and asks for that byte.
    QSignalSpy current(&document, &DataImageDocument::currentByteRequested);
    document.undoStack().undo();
    document.undoStack().undo();
    ASSERT_EQ(current.size(), 2);
    EXPECT_EQ(current.at(1).at(0).toInt(), 5);
}

TEST(DataImageDocumentTest, APasteTellsTheBytesItChangedAndAsksForItsFirstByte)
{
    DataImageDocument document;
    document.reset(Counting(8, 4));
    QSignalSpy before(&document, &EditorDocument::aboutToChange);
    QSignalSpy changes(&document, &EditorDocument::changed);
    QSignalSpy current(&document, &DataImageDocument::currentByteRequested);
    const auto lastChange = [&changes] { return changes.constLast().at(0).value<Change>(); };
    // Only byte 2 takes a new value, so the change covers one byte: first 2, removed 1, inserted
    // 1.
    document.writeBytes(2, {0xAA, 21});  // byte 3 holds 21 already
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(lastChange().first, 2);
    EXPECT_EQ(lastChange().removed, 1);
    EXPECT_EQ(lastChange().inserted, 1);
    // In an 8-byte image, bytes 6 and 7 are overwritten and one byte is appended: removed 2,
    // inserted 3, size 9.
    document.writeBytes(6, {1, 2, 3});
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(lastChange().first, 6);
    EXPECT_EQ(lastChange().removed, 2);
    EXPECT_EQ(lastChange().inserted, 3);
    EXPECT_EQ(document.size(), 9);
    document.undoStack().undo();
    EXPECT_EQ(document.size(), 8);
    // The undo is also announced before it starts, so the counts of aboutToChange and changed stay
    // equal.
    EXPECT_EQ(before.size(), changes.size());
    // Two writes plus one undo give three requests; the undo asks for the first byte of the undone
    // paste, 6.
    ASSERT_EQ(current.size(), 3);
    EXPECT_EQ(current.at(2).at(0).toInt(), 6);
    // Nothing grows past the largest image.
    document.writeBytes(8, std::vector<std::uint8_t>(70000, 1));
    // The write starts at 8 with 70000 bytes, but the image stops at the largest size allowed.
    EXPECT_EQ(document.size(), korvel::kMaxDataImageSize);
}

TEST(DataImageDocumentTest, TheDigitsOfOneCellAreOneStep)
{
    DataImageDocument document;
    document.reset(Counting(8, 1));
    // Two typing edits of the same cell merge into one step; typing into byte 4 starts a second
    // step, so there are two.
    document.setByte(3, 0x0A, DataImageDocument::Edit::Typing);
    document.setByte(3, 0xAB, DataImageDocument::Edit::Typing);
    document.setByte(4, 0x0C, DataImageDocument::Edit::Typing);
    EXPECT_EQ(document.undoStack().count(), 2);
    document.undoStack().undo();
    document.undoStack().undo();
    EXPECT_EQ(document.image(), Counting(8, 1));
}

TEST(DataImageDocumentTest, TheSameWidthOrSizeIsNoStep)
{
    DataImageDocument document;
    document.reset(Counting(8, 2));
    QSignalSpy layouts(&document, &EditorDocument::layoutChanged);
    QSignalSpy changes(&document, &EditorDocument::changed);
    document.setRowWidth(2);
    document.changeSize(8);
    // Counting gives byte 1 the value 1 * 7 = 7, so this writes the value it already holds.
    document.setByte(1, 7);  // already 7
    EXPECT_EQ(layouts.size(), 1);  // the grid is laid out again all the same
    EXPECT_EQ(changes.size(), 0);
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_FALSE(document.isModified());
    // A width below 1 is 1.
    document.setRowWidth(-3);
    EXPECT_EQ(document.rowWidth(), 1);
}

TEST(DataImageDocumentTest, RandomEditsUndoneInFullGiveBackTheOriginalFile)
{
    // The fixed seed makes every run replay the same 300 edits.
    std::mt19937 random(1312);
    const auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    DataImageDocument document;
    document.reset(Counting(64, 8));
    const std::string original = SavedBytes(document);

    for (int step = 0; step < 300; ++step) {
        switch (pick(5)) {
        // Sizes 0 to 199 both empty and grow the 64-byte image.
        case 0: document.changeSize(pick(200)); break;
        // A width of 0 can come up; it becomes 1, as the previous test checks.
        case 1: document.setRowWidth(pick(20)); break;
        case 2: document.endTyping(); break;
        default:
            // With an empty image pick(0) would take a remainder by zero, so byte edits are
            // skipped then.
            if (document.size() > 0) {
                document.setByte(pick(document.size()), static_cast<std::uint8_t>(pick(256)),
                                 pick(2) == 0 ? DataImageDocument::Edit::Typing : DataImageDocument::Edit::Single);
            }
            break;
        }
    }
    // Undoing the whole history must give back the saved bytes of the starting image and leave the
    // document unmodified.
    ExpectWholeHistoryRoundTrips(document, [&document] { return SavedBytes(document); }, original);
}

}  // namespace
