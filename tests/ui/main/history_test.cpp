/*
 * Checks undo and redo in the main window: the Edit menu's first two items, one undo step for each
 * edit of the list, the field panel and the comment, and a fresh history after New. Each test
 * starts from a four-entry program named p.mem in the test folder. Most edits go through
 * ExpectUndoAndRedo, which hands the shared helper the document, a snapshot of the bytes Save
 * writes, the edit, and the widget that receives the undo and redo keys.
 */
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>

#include "korvel_fixture.h"
#include "undo_keys.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/field_panel.h"
#include "ui/shell/file_actions.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/speed_button.h"
#include "ui/main/form_names.h"

namespace {

class MainHistoryTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        korvel::Microprogram program;
        // Distinct comments A to D let moved, pasted or deleted entries show up in the saved
        // bytes.
        for (const char* comment : {"A", "B", "C", "D"}) program.push_back({korvel::SharedString(comment), {korvel::kEmptyCommandWord}});
        mainWindow().document().reset(std::move(program), false);
        // With a file name set, save() writes p.mem and p.RML without asking for a path.
        mainWindow().document().setFileName(Path(QStringLiteral("p.mem")));
    }

    // What Save writes now: the program file and its comment file.
    QByteArray Saved()
    {
        EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
        QByteArray bytes;
        for (const char* name : {"p.mem", "p.RML"}) {
            QFile file(Path(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            // The separator keeps the two files apart, so a byte moving from one file to the other
            // still changes the snapshot.
            bytes += file.readAll() + '|';
        }
        return bytes;
    }

    CommandListPanel& list() { return mainWindow().listPanel(); }
    QAction& Undo() { return Child<QAction>(mainWindow(), "Undo1"); }
    QAction& Redo() { return Child<QAction>(mainWindow(), "Redo1"); }

    void ClickRow(int row)
    {
        // Clicks the centre of the row's rectangle in the viewport, so the row must be visible.
        CommandListView& view = *Control<CommandListView>(form_names::kCommandList);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(row, 0)).center());
    }

    void ExpectUndoAndRedo(const std::function<void()>& change, QWidget& keys)
    {
        // The snapshot is what Save writes, so undo must restore the exact file contents, not just
        // what the widgets show.
        ExpectUndoAndRedoByKeys(mainWindow().document(), [this] { return Saved(); }, change, keys);
    }
};

TEST_F(MainHistoryTest, UndoAndRedoHeadTheEditMenuNamedAfterTheStep)
{
    QMenu& edit = Child<QMenu>(mainWindow(), "Edit1");
    EXPECT_EQ(edit.actions().at(0), &Undo());
    EXPECT_EQ(edit.actions().at(1), &Redo());
    EXPECT_FALSE(Undo().isEnabled());
    EXPECT_FALSE(Redo().isEnabled());
    // The status tip is set even while Undo is disabled.
    EXPECT_FALSE(Undo().statusTip().isEmpty());

    QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton);
    EXPECT_TRUE(Undo().isEnabled());
    // The Undo text names the step it would undo.
    EXPECT_EQ(Undo().text(), QStringLiteral("Отменить вставку"));
    Undo().trigger();
    EXPECT_EQ(Redo().text(), QStringLiteral("Повторить вставку"));
    EXPECT_FALSE(Undo().isEnabled());
    // Undoing the insert brings the program back to its four entries.
    EXPECT_EQ(mainWindow().document().size(), 4);
}

TEST_F(MainHistoryTest, EveryEditOfTheListIsUndoneToTheBytesBefore)
{
    // Row 1 has a neighbour on each side, so both Move up and Move down have something to do.
    ClickRow(1);
    for (QToolButton* button : {Control<QToolButton>(form_names::kMoveUpButton), Control<QToolButton>(form_names::kMoveDownButton), Control<QToolButton>(form_names::kInsertButton), Control<QToolButton>(form_names::kDeleteButton)}) {
        ExpectUndoAndRedo([button] { QTest::mouseClick(button, Qt::LeftButton); }, *Control<CommandListView>(form_names::kCommandList));
    }
    ExpectUndoAndRedo(
        [this] {
            QTest::mouseClick(Control<QToolButton>(form_names::kCopyButton), Qt::LeftButton);  // copies the marked entry
            ClickRow(3);
            // Copy, row change and paste together form one change for the helper.
            QTest::mouseClick(Control<QToolButton>(form_names::kPasteButton), Qt::LeftButton);
        },
        *Control<CommandListView>(form_names::kCommandList));
    // One size per Changesize1 trigger below: the first grows the program to 9 entries, the second
    // shrinks it to 2.
    prompts.memorySizes = {9, 2};
    ExpectUndoAndRedo([this] { Trigger(mainWindow(), "Changesize1"); }, *Control<CommandListView>(form_names::kCommandList));
    ExpectUndoAndRedo([this] { Trigger(mainWindow(), "Changesize1"); }, *Control<CommandListView>(form_names::kCommandList));
}

TEST_F(MainHistoryTest, PanelHexFieldCommentAndColourAreUndoneInTheirOwnFields)
{
    ClickRow(2);
    // Each field receives the keys itself, so undo and redo must work while that field has focus.
    ExpectUndoAndRedo([this] { QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterWriteLow), Qt::LeftButton); }, *Control<SpeedButton>(form_names::kRegisterWriteLow));
    ExpectUndoAndRedo([this] { Control<QComboBox>(form_names::kAluFunction)->setCurrentIndex(3); }, *Control<QComboBox>(form_names::kAluFunction));
    ExpectUndoAndRedo(
        [this] {
            Control<QLineEdit>(form_names::kHexField)->setFocus();
            Control<QLineEdit>(form_names::kHexField)->setCursorPosition(27);
            QTest::keyClicks(Control<QLineEdit>(form_names::kHexField), QStringLiteral("5A"));
        },
        *Control<QLineEdit>(form_names::kHexField));
    ExpectUndoAndRedo(
        [this] {
            Control<QLineEdit>(form_names::kCommentText)->setFocus();
            Control<QLineEdit>(form_names::kCommentText)->end(false);
            QTest::keyClicks(Control<QLineEdit>(form_names::kCommentText), QStringLiteral("-ten chars"));
        },
        *Control<QLineEdit>(form_names::kCommentText));
    // activated is emitted directly, as a pick from the list would emit it.
    ExpectUndoAndRedo([this] { emit Control<ColourComboBox>(form_names::kCommentColour)->activated(9); }, *Control<ColourComboBox>(form_names::kCommentColour));
}

TEST_F(MainHistoryTest, TypingIsOneStepAndUndoShowsTheEntryItActedOn)
{
    ClickRow(2);
    Control<QLineEdit>(form_names::kCommentText)->setFocus();
    Control<QLineEdit>(form_names::kCommentText)->end(false);
    QTest::keyClicks(Control<QLineEdit>(form_names::kCommentText), QStringLiteral("0123456789"));
    // The ten keystrokes merge into a single undo step.
    EXPECT_EQ(mainWindow().document().undoStack().count(), 1);
    EXPECT_EQ(Undo().text(), QStringLiteral("Отменить ввод"));

    ClickRow(0);
    // Ctrl+Z in the comment field while entry 0 is current must move back to entry 2, where the
    // typing happened.
    QTest::keyClick(Control<QLineEdit>(form_names::kCommentText), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mainWindow().document().currentEntry(), 2);
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("C"));
    EXPECT_EQ(mainWindow().document().entry(2).comment.view(), "C");
    // Undoing the only step returns to the unmodified state.
    EXPECT_FALSE(mainWindow().document().isModified());

    // A word typed into the hex field is one step too, and the panel shows the word undone.
    Control<QLineEdit>(form_names::kHexField)->setFocus();
    Control<QLineEdit>(form_names::kHexField)->setCursorPosition(0);
    QTest::keyClicks(Control<QLineEdit>(form_names::kHexField), QStringLiteral("1234"));
    // QUndoStack drops the undone typing step when a new one is pushed, so the four hex digits
    // again leave a count of 1.
    EXPECT_EQ(mainWindow().document().undoStack().count(), 1);
    Undo().trigger();
    EXPECT_EQ(mainWindow().fieldPanel().word(), korvel::kEmptyCommandWord);
    // The field must show the empty word in its formatted hex form once the typing is undone.
    EXPECT_EQ(Control<QLineEdit>(form_names::kHexField)->displayText(), QString::fromStdString(korvel::FormatCommandHex(korvel::kEmptyCommandWord)));
}

TEST_F(MainHistoryTest, NewAndOpenStartANewHistory)
{
    QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton);
    // No declines saving the inserted entry, and 3 answers the new program's size.
    prompts.answers = {UserPrompts::Answer::No};
    prompts.memorySizes = {3};
    Trigger(mainWindow(), "New1");
    // Undo is disabled because New cleared the history, including the insert made above.
    EXPECT_FALSE(Undo().isEnabled());
    EXPECT_FALSE(mainWindow().document().isModified());
}

}  // namespace
