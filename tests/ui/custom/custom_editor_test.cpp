/*
 * Drives the custom editor window through the fixture. Make fills the document with counting bytes
 * at a chosen row width; tests then read the grid model's cells and headers, send keys to the cell
 * editor and trigger menu actions by object name. The fixture's prompts object holds queued
 * answers, file names, sizes and texts for the dialogs to consume, and records the questions,
 * messages and file requests shown. For that reason, each test queues its replies before the
 * action that asks.
 */
#include <QAction>
#include <QMenu>

#include "files/data_file.h"
#include "files/program_file.h"
#include "korvel_fixture.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/shell/file_actions.h"
#include "ui/custom/dump_grid.h"

namespace {

class CustomEditorTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowCustomEditor();
    }

    DataImageDocument& image() { return customEditor().document(); }
    DumpGridView& grid() { return customEditor().grid().view(); }
    CellEditor& editor() { return customEditor().grid().cellEditor(); }
    // The index of the current byte in the image, or -1 when the image is empty, as the
    // empty-image test shows.
    int CurrentByte() { return customEditor().grid().currentByte(); }

    // An image of the given size (bytes 0, 1, 2 ...) at the given row width.
    void Make(int size, int width)
    {
        // Byte i holds i truncated to 8 bits, so byte 19 reads 13 in hexadecimal. The reset
        // replaces the document's whole content at once.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        image().reset(korvel::DataImage{std::move(bytes), width});
    }

    // Cells past the last byte give an empty string, not "00".
    QString Cell(int row, int column) { return grid().model()->index(row, column).data().toString(); }
    QString Header(Qt::Orientation orientation, int section)
    {
        return grid().model()->headerData(section, orientation, Qt::DisplayRole).toString();
    }
    // Keys go to the cell editor rather than the grid, because the editor holds the focus and does
    // the byte entry.
    void Key(Qt::Key key) { QTest::keyClick(&editor(), key); }
};

TEST_F(CustomEditorTest, GridOfTwentyBytesAtWidthEight)
{
    // 20 bytes at width 8 give (20 + 7) / 8 = 3 rows. The last row holds bytes 16 to 19, so cell
    // (2,3) is byte 19, shown as 13, and cell (2,4) is blank.
    Make(20, 8);
    EXPECT_EQ(grid().model()->columnCount(), 8);
    EXPECT_EQ(grid().model()->rowCount(), 3);
    EXPECT_EQ(Header(Qt::Vertical, 2), QStringLiteral("02"));
    EXPECT_EQ(Header(Qt::Horizontal, 7), QStringLiteral("07"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("13"));
    EXPECT_EQ(Cell(2, 4), QString());
    EXPECT_EQ(CurrentByte(), 0);

    // Clicking the blank cell (2,6), past the end, makes the last byte, 19, current and puts the
    // focus in the editor.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(grid().model()->index(2, 6)).center());
    EXPECT_EQ(CurrentByte(), 19);
    EXPECT_EQ(editor().displayText(), QStringLiteral("13"));
    EXPECT_TRUE(editor().hasFocus());
}

TEST_F(CustomEditorTest, WideRowsNumberTheirBytesInHexadecimal)
{
    // Column 299 is 0x12B, so column numbers grow to as many hexadecimal digits as needed. Width 1
    // over 16 bytes gives 16 rows numbered up to 0F.
    Make(600, 300);
    EXPECT_EQ(Header(Qt::Horizontal, 299), QStringLiteral("12B"));
    Make(16, 1);
    EXPECT_EQ(Header(Qt::Vertical, 15), QStringLiteral("0F"));
    EXPECT_EQ(grid().model()->columnCount(), 1);
}

TEST_F(CustomEditorTest, TypingFillsConsecutiveBytes)
{
    Make(8, 4);
    // Two digits fill one byte: A then B store 0xAB in byte 0 and move to byte 1, and 1 then 2
    // store 0x12. The current byte ends at 2, with the caret back at the start of the cell.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_1, Qt::Key_2}) Key(key);
    EXPECT_EQ(image().bytes()[0], 0xAB);
    EXPECT_EQ(image().bytes()[1], 0x12);
    EXPECT_EQ(CurrentByte(), 2);
    EXPECT_EQ(editor().cursorPosition(), 0);
    EXPECT_TRUE(image().isModified());

    // Bytes 2 and 3 get 34 and 56. At width 4, byte 3 ends row 0, so the next byte is 4, at the
    // start of row 1.
    Key(Qt::Key_3);
    Key(Qt::Key_4);
    Key(Qt::Key_5);
    Key(Qt::Key_6);  // the last column of row 0: on to row 1, column 0
    EXPECT_EQ(CurrentByte(), 4);
}

TEST_F(CustomEditorTest, NonHexadecimalTextStoresZeroWhereTheCaretWas)
{
    Make(4, 4);
    // G is not a hexadecimal digit. The cell shows 00 and byte 0 stays zero, while the caret and
    // the current byte stay where they were.
    Key(Qt::Key_G);
    EXPECT_EQ(editor().displayText(), QStringLiteral("00"));
    EXPECT_EQ(image().bytes()[0], 0);
    EXPECT_EQ(editor().cursorPosition(), 0);
    EXPECT_EQ(CurrentByte(), 0);
}

TEST_F(CustomEditorTest, ArrowKeysMoveWithinTheData)
{
    Make(20, 8);
    Key(Qt::Key_Right);  // caret to position 1 only
    EXPECT_EQ(CurrentByte(), 0);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);  // caret after the second digit, then to the next column
    EXPECT_EQ(CurrentByte(), 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(CurrentByte(), 0);
    Key(Qt::Key_Left);  // column 0: nowhere
    EXPECT_EQ(CurrentByte(), 0);

    // Row 1, column 6 is byte 14. Down would land on byte 22, past the 20 bytes, so it stops at
    // 19. Up from 19 (row 2, column 3) reaches row 1, column 3, which is byte 11.
    grid().setCurrentIndex(grid().model()->index(1, 6));
    Key(Qt::Key_Down);  // past the end of the data: the last byte
    EXPECT_EQ(CurrentByte(), 19);
    Key(Qt::Key_Up);
    EXPECT_EQ(CurrentByte(), 11);
    grid().setCurrentIndex(grid().model()->index(0, 7));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);  // last column: no wrap
    EXPECT_EQ(CurrentByte(), 7);
}

TEST_F(CustomEditorTest, LastByteKeepsTheEditorAfterItsSecondDigit)
{
    // The last byte has nowhere to advance to. After FE is typed, byte 2 stays current and the
    // caret sits after both digits.
    Make(3, 4);
    grid().setCurrentIndex(grid().model()->index(0, 2));
    Key(Qt::Key_F);
    Key(Qt::Key_E);
    EXPECT_EQ(image().bytes()[2], 0xFE);
    EXPECT_EQ(CurrentByte(), 2);
    EXPECT_EQ(editor().cursorPosition(), 2);
}

TEST_F(CustomEditorTest, EmptyImageHidesTheEditor)
{
    Make(4, 2);
    EXPECT_TRUE(editor().isVisible());
    // An empty image leaves no cell to edit: the editor hides, the model has no rows and the
    // current byte is -1.
    Make(0, 2);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(grid().model()->rowCount(), 0);
    EXPECT_EQ(CurrentByte(), -1);
}

TEST_F(CustomEditorTest, NewGivesZeroBytesAtWidthOneAndAnUntitledImage)
{
    // New takes its size from the queued memory size. The result is 16 zero bytes at row width 1,
    // unmodified and untitled, so Save starts disabled.
    prompts.memorySizes.push_back(16);
    Trigger(customEditor(), "New1");
    EXPECT_EQ(image().bytes(), std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(image().rowWidth(), 1);
    EXPECT_FALSE(image().isModified());
    EXPECT_EQ(ShownTitle(customEditor()), QStringLiteral("Custom editor"));
    OpenMenu(customEditor(), "File1");
    EXPECT_FALSE(Child<QAction>(customEditor(), "Save1").isEnabled());

    Key(Qt::Key_A);
    OpenMenu(customEditor(), "File1");
    // After an edit, Save on an untitled image opens a save dialog, and the queued nullopt cancels
    // it. The single recorded request shows the dialog's title and that it confirms overwrites.
    prompts.saveFiles.push_back(std::nullopt);
    Trigger(customEditor(), "Save1");  // an untitled image is saved through Save As
    ASSERT_EQ(prompts.fileRequests.size(), 1U);
    EXPECT_EQ(prompts.fileRequests[0].title, QStringLiteral("Save data"));
    EXPECT_TRUE(prompts.fileRequests[0].confirmOverwrite);
}

// Both editors: the title marks unsaved changes with "*", and Ctrl+S saves.
TEST_F(CustomEditorTest, TheTitleShowsUnsavedChangesAndCtrlSSavesInBothEditors)
{
    // Both documents are first saved under file names, so each title carries its name in brackets.
    Make(5, 16);
    const QString data = Path(QStringLiteral("D.MEM"));
    prompts.saveFiles.push_back(data);
    Trigger(customEditor(), "SaveAs1");
    const QString program = Path(QStringLiteral("P.MEM"));
    mainWindow().document().makeNew(3);
    prompts.saveFiles.push_back(program);
    Trigger(mainWindow(), "SaveAs1");
    const struct {
        QMainWindow* window;
        std::function<void()> edit;
        QString title;
    } editors[] = {
        {&customEditor(), [this] { image().setByte(0, 0x77); }, QStringLiteral("Custom editor - [D.MEM]")},
        {&mainWindow(), [this] { mainWindow().document().changeSize(4); }, QStringLiteral("Korvel by Vantor Inc. - [P.MEM]")},
    };
    // The same cycle is checked in each editor: the clean title, a "*" appended after the edit,
    // Ctrl+S bound to Save1, and the mark gone after saving.
    for (const auto& e : editors) {
        EXPECT_EQ(ShownTitle(*e.window), e.title);
        e.edit();
        EXPECT_EQ(ShownTitle(*e.window), e.title + QLatin1Char('*'));
        QAction& save = Child<QAction>(*e.window, "Save1");
        EXPECT_EQ(save.shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        save.trigger();
        EXPECT_EQ(ShownTitle(*e.window), e.title);
    }
    // Reading the files back shows the saves wrote the edits: 0x77 at the start of the data file,
    // and a program grown to 4 commands.
    EXPECT_EQ(korvel::LoadDataFile(ToPath(data)).image.bytes.front(), 0x77);
    EXPECT_EQ(korvel::LoadProgramFile(ToPath(program), korvel::CommentStyle::Old).program.size(), 4U);
}

TEST_F(CustomEditorTest, FilesRoundTripAndFailuresChangeNothing)
{
    Make(5, 16);
    const QString path = Path(QStringLiteral("D.MEM"));
    prompts.saveFiles.push_back(path);
    Trigger(customEditor(), "SaveAs1");
    EXPECT_EQ(ShownTitle(customEditor()), QStringLiteral("Custom editor - [D.MEM]"));
    EXPECT_EQ(customEditor().fileActions().recentFiles(), std::vector<std::string>{path.toStdString()});

    image().setByte(0, 0x77);
    // The queued No declines saving the edited byte, so Open reloads the saved file and the 0x77
    // is lost. The five counting bytes at width 16 come back unmodified.
    prompts.answers.push_back(UserPrompts::Answer::No);
    prompts.openFiles.push_back(path);
    Trigger(customEditor(), "Open1");
    EXPECT_EQ(image().bytes(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(image().rowWidth(), 16);
    EXPECT_FALSE(image().isModified());

    const QString program = Path(QStringLiteral("P.MEM"));
    // A program file opened in the data editor is refused with a message naming its path. The
    // current image keeps its size of 5 and its file name.
    ASSERT_TRUE(korvel::SaveProgramFile(program.toStdString(), korvel::MakeEmptyProgram(2), korvel::CommentStyle::New).ok());
    prompts.openFiles.push_back(program);
    Trigger(customEditor(), "Open1");
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Can not open \"%1\".").arg(program)});
    EXPECT_EQ(image().size(), 5);
    EXPECT_EQ(image().fileName(), path);
}

TEST_F(CustomEditorTest, YesFollowedByACancelledSaveStopsTheCommand)
{
    Make(4, 1);
    image().markModifiedWithoutChange();
    // Yes asks for a save, but the untitled image goes through Save As and the queued nullopt
    // cancels it. New then stops, leaving the four bytes and the modified flag, and every queued
    // reply is used up.
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(std::nullopt);
    Trigger(customEditor(), "New1");
    EXPECT_EQ(image().size(), 4);
    EXPECT_TRUE(image().isModified());
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(CustomEditorTest, ClosingTheApplicationAsksBothEditorsInTurn)
{
    ShowMainWindow();
    Make(4, 1);
    image().markModifiedWithoutChange();
    // No to the custom editor's question lets close succeed by hiding the window, while the
    // changes remain for a later question.
    prompts.answers.push_back(UserPrompts::Answer::No);
    EXPECT_TRUE(customEditor().close());  // hidden, still modified
    EXPECT_FALSE(customEditor().isVisible());
    EXPECT_TRUE(image().isModified());

    mainWindow().document().markModifiedWithoutChange();
    prompts.answers.push_back(UserPrompts::Answer::Cancel);
    EXPECT_FALSE(mainWindow().close());  // the main window's question comes first and stops it all
    // Two questions have been recorded: the earlier close of the custom editor, and the main
    // window's question answered with Cancel.
    EXPECT_EQ(prompts.questions.size(), 2U);

    // Two No answers, the first for the main window's question and the second for the custom
    // editor's, let the application close, bringing the total to four questions.
    prompts.answers.push_back(UserPrompts::Answer::No);
    prompts.answers.push_back(UserPrompts::Answer::No);
    EXPECT_TRUE(mainWindow().close());
    EXPECT_EQ(prompts.questions.size(), 4U);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(CustomEditorTest, ChangeSizeKeepsTheFirstBytes)
{
    Make(8, 4);
    prompts.memorySizes.push_back(12);
    Trigger(customEditor(), "ChangeSize1");
    // The dialog is preset with the current size, 8. Growing to 12 keeps bytes 0 to 7 and pads
    // with zeros, and the row width stays 4.
    EXPECT_EQ(prompts.memorySizePresets.back(), 8);
    EXPECT_EQ(image().bytes(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0}));
    EXPECT_TRUE(image().isModified());
    EXPECT_EQ(image().rowWidth(), 4);

    prompts.memorySizes.push_back(8);
    // Shrinking back to 8 drops the padded zeros again.
    Trigger(customEditor(), "ChangeSize1");
    EXPECT_EQ(image().bytes(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Once the image is marked saved, choosing the size it already has counts as no change, so it
    // stays unmodified.
    image().markSaved();
    prompts.memorySizes.push_back(8);
    Trigger(customEditor(), "ChangeSize1");
    EXPECT_FALSE(image().isModified());

    // A large image is offered as it is, and may grow to the largest image.
    Make(40000, 16);
    prompts.memorySizes.push_back(65535);
    Trigger(customEditor(), "ChangeSize1");
    // A 40000-byte image is offered at its own size, with 65535 as the dialog's maximum.
    EXPECT_EQ(prompts.memorySizePresets.back(), 40000);
    EXPECT_EQ(prompts.memorySizeMaximums.back(), 65535);
    EXPECT_EQ(image().size(), 65535);
    // A program's dialog stays at the 256 commands Insert allows.
    prompts.memorySizes.push_back(std::nullopt);
    Trigger(mainWindow(), "Changesize1");
    EXPECT_EQ(prompts.memorySizeMaximums.back(), 256);
}

TEST_F(CustomEditorTest, RowWidthPresetsAndCustomWidths)
{
    Make(20, 1);
    // The N81 preset sets width 8, marks the image modified and shows as checked in the View menu.
    Trigger(customEditor(), "N81");
    EXPECT_EQ(image().rowWidth(), 8);
    EXPECT_TRUE(image().isModified());
    OpenMenu(customEditor(), "View1");
    EXPECT_TRUE(Child<QAction>(customEditor(), "N81").isChecked());

    image().markSaved();
    grid().setCurrentIndex(grid().model()->index(1, 1));
    Trigger(customEditor(), "N81");  // the same width: not modified, back to the first byte
    EXPECT_FALSE(image().isModified());
    EXPECT_EQ(CurrentByte(), 0);

    prompts.texts.push_back(QStringLiteral("12"));
    // A typed width of 12 becomes the row width and is shown in the Custom action's text, which is
    // then checked.
    Trigger(customEditor(), "Custom1");
    EXPECT_EQ(image().rowWidth(), 12);
    OpenMenu(customEditor(), "View1");
    EXPECT_EQ(Child<QAction>(customEditor(), "Custom1").text(), QStringLiteral("Custom [12]"));
    EXPECT_TRUE(Child<QAction>(customEditor(), "Custom1").isChecked());

    prompts.texts.push_back(QStringLiteral("abc"));
    // Text that gives no usable width, here abc and later -4, leaves the width at 1.
    Trigger(customEditor(), "Custom1");
    EXPECT_EQ(image().rowWidth(), 1);
    // With a preset in force, Custom shows no width of its own.
    OpenMenu(customEditor(), "View1");
    EXPECT_EQ(Child<QAction>(customEditor(), "Custom1").text(), QStringLiteral("&Custom..."));
    prompts.texts.push_back(QStringLiteral("-4"));
    Trigger(customEditor(), "Custom1");
    EXPECT_EQ(image().rowWidth(), 1);
}

// Any width typed into View > Custom is brought into 1 to 65535 (or the image size, were it
// larger), and the grid's counts stay in range: no crash, no grid of a billion cells.
TEST_F(CustomEditorTest, CustomWidthIsBroughtIntoRange)
{
    struct Case {
        const char* typed;
        int width;
    };
    // The reading of the text has a test of its own; here the grid follows what it gives.
    const Case cases[] = {{"2147483647", 65535}, {"300", 300}, {" 7 ", 7}, {"0", 1}, {"abc", 1}};
    // Each case types a width over 20 bytes, and the rows follow (20 + width - 1) / width. For
    // example, 300 gives 1 row and 7 gives 26 / 7 = 3. The current byte returns to 0 after each
    // change.
    Make(20, 4);
    for (const Case& c : cases) {
        prompts.texts.push_back(QString::fromLatin1(c.typed));
        Trigger(customEditor(), "Custom1");
        ASSERT_EQ(image().rowWidth(), c.width) << c.typed;
        EXPECT_EQ(grid().model()->columnCount(), c.width) << c.typed;
        EXPECT_EQ(grid().model()->rowCount(), (20 + c.width - 1) / c.width) << c.typed;
        EXPECT_EQ(CurrentByte(), 0) << c.typed;
    }
    // The widest rows over the largest image: one row, and typing still reaches the last byte.
    Make(65535, 1);
    // Width 2147483647 is brought to 65535, the image size, so all bytes share one row.
    // makeCurrent still reaches index 65534.
    prompts.texts.push_back(QStringLiteral("2147483647"));
    Trigger(customEditor(), "Custom1");
    EXPECT_EQ(grid().model()->rowCount(), 1);
    customEditor().grid().makeCurrent(65534);
    EXPECT_EQ(CurrentByte(), 65534);
    // A width stored by some other way is brought into range by the document too.
    image().setRowWidth(std::numeric_limits<long long>::max());
    // Setting the largest and smallest long long directly shows the document clamping at both
    // ends, to 65535 and to 1.
    EXPECT_EQ(image().rowWidth(), 65535);
    image().setRowWidth(std::numeric_limits<long long>::min());
    EXPECT_EQ(image().rowWidth(), 1);
    EXPECT_TRUE(prompts.AllAnswered());
}

}  // namespace
