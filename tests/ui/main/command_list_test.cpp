/*
 * Tests for the main window's command list. They cover how rows show addresses, comments and
 * colours, and how clicks, Ctrl-clicks and left-button sweeps choose entries and feed the field
 * panel and comment editor. They also cover how the insert, delete, move, copy, paste and
 * change-size actions reshape the program. Each test starts from the shown main window, loads a
 * program into the document, drives the list's viewport with synthetic mouse and key events, and
 * reads back the document, the hex field and the editor. Two tests compare screen grabs to catch
 * rows that missed a repaint, and one checks accessibility announcements.
 */
#include <algorithm>

#include <functional>

#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

#include "model/command_word.h"
#include "program/code_page.h"
#include "program/comment_line.h"
#include "accessibility_events.h"
#include "korvel_fixture.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/field_panel.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/main/form_names.h"

namespace {

using korvel::SharedString;

class CommandListTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        // The tests click at row rectangles taken from the view, so the window is shown first and
        // the list has laid out its rows.
        ShowMainWindow();
    }

    // A program whose entries carry the given comment lines; entry i has constant byte i.
    void Load(std::initializer_list<std::string> comments)
    {
        korvel::Microprogram program;
        for (const std::string& comment : comments) {
            korvel::CommandWord word = korvel::kEmptyCommandWord;
            // The entry's index goes into byte 9, so the last byte of the hex field tells which
            // entry the panel shows: entry 1 shows "...-01".
            word[9] = static_cast<std::uint8_t>(program.size());
            program.push_back({SharedString(comment), word});
        }
        document().reset(std::move(program), false);
    }

    ProgramDocument& document() { return mainWindow().document(); }
    CommandListPanel& panel() { return mainWindow().listPanel(); }
    CommandListView& list() { return *Control<CommandListView>(form_names::kCommandList); }
    // The rectangle is in viewport coordinates, which is where ClickRow and the hover moves
    // deliver their events.
    QRect RowRect(int row) { return list().visualRect(list().model()->index(row, 0)); }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, RowRect(row).center());
    }

    std::string Comment(int row) { return document().entry(row).comment.str(); }
    std::string Letters()
    {
        std::string letters;
        // One character per entry, with '_' for an empty comment, so a blank entry inserted before
        // D reads as "ABC_DE".
        for (const auto& entry : document().program()) letters += entry.comment.empty() ? '_' : entry.comment.view()[0];
        return letters;
    }
    QString Hex() { return Control<QLineEdit>(form_names::kHexField)->displayText(); }

    void SweepTo(QPoint point, Qt::KeyboardModifiers modifiers)
    {
        // The event is built by hand so that the move carries the held left button and the chosen
        // modifiers, as a drag over the rows does.
        QMouseEvent move(QEvent::MouseMove, QPointF(point), list().viewport()->mapToGlobal(QPointF(point)), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(list().viewport(), &move);
    }
};

TEST_F(CommandListTest, RowsShowHexAndDecimalAddresses)
{
    EXPECT_EQ(HexAddress(0) + DecimalAddress(0), QStringLiteral("00h000"));
    // Two hex digits with "h", then three decimal digits: 10 gives "0Ah" and "010".
    EXPECT_EQ(HexAddress(10) + DecimalAddress(10), QStringLiteral("0Ah010"));
    EXPECT_EQ(HexAddress(255) + DecimalAddress(255), QStringLiteral("FFh255"));
    // The comment carries a colour suffix after its text.
    Load({korvel::Utf8ToCp1251("начало") + "\x7F$000000FF"});
    // The accessible text separates address parts with spaces and leaves the colour suffix out.
    EXPECT_EQ(list().model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("00h 000 начало"));
}

TEST_F(CommandListTest, MarkedRowTakesTheCommentColourAsBackground)
{
    // Row 0 carries a colour, which the later checks find as red; row 1 has none.
    Load({"abc\x7F$000000FF", "plain"});
    // Clicking row 1 marks it and leaves row 0 unmarked.
    ClickRow(1);
    QCoreApplication::processEvents();
    const QImage image = list().viewport()->grab().toImage();
    const QRect red = RowRect(0);
    const QRect black = RowRect(1);
    const auto pixel = [&image](QPoint p) { return image.pixelColor(p); };
    // An unmarked row keeps the palette's base colour as background; its colour shows only in its
    // text.
    EXPECT_EQ(pixel({red.right() - 2, red.center().y()}), list().palette().color(QPalette::Base));
    bool redText = false;
    // This scans the first 50 pixels of row 0 for a strongly red pixel, which is the text drawn in
    // the comment's colour.
    for (int x = red.left(); x < red.left() + 50; ++x) {
        for (int y = red.top(); y <= red.bottom(); ++y) {
            const QColor c = pixel({x, y});
            redText = redText || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
        }
    }
    EXPECT_TRUE(redText);
    EXPECT_EQ(pixel({black.right() - 2, black.center().y()}), QColor(0, 0, 0));  // marked, black line

    ClickRow(0);
    QCoreApplication::processEvents();
    const QImage marked = list().viewport()->grab().toImage();
    // Once row 0 is marked, its background takes the comment's colour.
    EXPECT_EQ(marked.pixelColor(red.right() - 2, red.center().y()), QColor(255, 0, 0));
}

TEST_F(CommandListTest, ChoosingAnEntryShowsItWithoutChangingIt)
{
    Load({"abc", "x\x7F$00123456"});
    ClickRow(1);
    // The last byte is 01 because Load put the entry index into byte 9.
    EXPECT_EQ(Hex(), QStringLiteral("00-0C-00-00-00-00-00-48-00-01"));
    // The editor shows the text without the colour suffix.
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("x"));
    EXPECT_EQ(Control<ColourComboBox>(form_names::kCommentColour)->currentIndex(), -1);  // not one of the 16
    ClickRow(0);
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("abc"));
    EXPECT_EQ(Comment(0), "abc");
    // Choosing entries only shows them; the document stays unmodified.
    EXPECT_FALSE(document().isModified());
}

TEST_F(CommandListTest, TypingWritesTheCommentWithItsColourIntoTheMarkedRow)
{
    Load({"abc", "x\x7F$00123456"});
    ClickRow(0);
    QTest::keyClick(Control<QLineEdit>(form_names::kCommentText), Qt::Key_End);
    QTest::keyClicks(Control<QLineEdit>(form_names::kCommentText), QStringLiteral("d"));
    // Typing stores the line with a colour suffix added, although "abc" was loaded without one.
    EXPECT_EQ(Comment(0), "abcd\x7F$00000000");
    EXPECT_TRUE(document().isModified());

    ClickRow(1);
    Control<QLineEdit>(form_names::kCommentText)->insert(QStringLiteral("ё"));
    // "ё" is stored as its code-page 1251 byte.
    EXPECT_EQ(Comment(1), "x\xB8\x7F$00123456");  // an unlisted colour is kept

    const auto red = std::find_if(korvel::kNamedColours.begin(), korvel::kNamedColours.end(),
                                  [](const korvel::NamedColour& named) { return named.name == "red"; });
    // Emitting activated stands for a user's pick, because setCurrentIndex does not emit activated
    // in Qt.
    emit Control<ColourComboBox>(form_names::kCommentColour)->activated(static_cast<int>(red - korvel::kNamedColours.begin()));  // the red swatch
    EXPECT_EQ(Comment(1), "x\xB8\x7F$000000FF");
}

TEST_F(CommandListTest, TypingWithSeveralRowsMarkedChangesNothing)
{
    Load({"a", "b", "c"});
    ClickRow(0);
    // Ctrl adds row 2 to the mark, so two rows are marked.
    ClickRow(2, Qt::ControlModifier);
    // Clearing the modified flag first means the check below sees only the typing.
    document().markSaved();
    QTest::keyClicks(Control<QLineEdit>(form_names::kCommentText), QStringLiteral("zz"));
    EXPECT_EQ(Letters(), "abc");
    EXPECT_FALSE(document().isModified());
}

TEST_F(CommandListTest, HoverShowsTheCommentAsHintAndTheLeftButtonSweepFollows)
{
    Load({"first", "", "third"});
    ClickRow(0);
    // Hovering over row 2 puts its comment into the list's status tip and the status bar.
    QTest::mouseMove(list().viewport(), RowRect(2).center());
    EXPECT_EQ(list().statusTip(), QStringLiteral("third"));
    EXPECT_EQ(Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(), QStringLiteral("third"));
    QTest::mouseMove(list().viewport(), RowRect(1).center());
    // Row 1 has an empty comment, so its tip is empty.
    EXPECT_EQ(list().statusTip(), QString());

    // A sweep with Shift held leaves the panel until the button is released.
    QTest::mousePress(list().viewport(), Qt::LeftButton, Qt::NoModifier, RowRect(0).center());
    SweepTo(RowRect(2).center(), Qt::ShiftModifier);
    // The panel still shows entry 0, whose byte 9 is 00.
    EXPECT_EQ(Hex(), QStringLiteral("00-0C-00-00-00-00-00-48-00-00"));
    // With the left button alone the panel follows the current row.
    SweepTo(RowRect(1).center(), Qt::NoModifier);
    // The panel has moved to entry 1, so byte 9 reads 01.
    EXPECT_EQ(Hex(), QStringLiteral("00-0C-00-00-00-00-00-48-00-01"));
    // Releasing the button ends the sweep.
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, Qt::NoModifier, RowRect(1).center());
}

TEST_F(CommandListTest, EditButtonsInsertDeleteAndMove)
{
    Load({"A", "B", "C", "D", "E"});
    ClickRow(3);
    QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton);  // insert before D
    // The inserted entry has an empty comment and sits where D was, at index 3.
    EXPECT_EQ(Letters(), "ABC_DE");
    EXPECT_TRUE(document().isModified());

    // Row 2 is still C.
    ClickRow(2);
    QTest::mouseClick(Control<QToolButton>(form_names::kDeleteButton), Qt::LeftButton);  // delete C
    // After C goes, the blank entry slides into index 2.
    EXPECT_EQ(Letters(), "AB_DE");
    // The current entry stays on the same number, marked, and the panel shows it.
    EXPECT_EQ(mainWindow().document().currentEntry(), 2);
    EXPECT_EQ(list().markedRows(), std::vector<int>{2});
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QString());
    // The blank entry holds the empty word, so byte 9 is 00 and the editor is empty.
    EXPECT_EQ(Hex(), QStringLiteral("00-0C-00-00-00-00-00-48-00-00"));
    // Deleting at index 2 again removes the blank entry; D moves into index 2, and the editor
    // shows it.
    QTest::mouseClick(Control<QToolButton>(form_names::kDeleteButton), Qt::LeftButton);  // and the next one
    EXPECT_EQ(Letters(), "ABDE");
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("D"));

    ClickRow(0);
    // Moving down swaps A with B, and the current entry follows A to index 1.
    QTest::mouseClick(Control<QToolButton>(form_names::kMoveDownButton), Qt::LeftButton);  // down
    EXPECT_EQ(Letters(), "BADE");
    EXPECT_EQ(mainWindow().document().currentEntry(), 1);
    QTest::mouseClick(Control<QToolButton>(form_names::kMoveUpButton), Qt::LeftButton);  // up
    EXPECT_EQ(Letters(), "ABDE");
    EXPECT_EQ(mainWindow().document().currentEntry(), 0);
}

TEST_F(CommandListTest, RightClickChoosesNothing)
{
    Load({"A", "B"});
    ClickRow(0);
    // A right click on row 1 changes neither the current entry nor the mark.
    QTest::mouseClick(list().viewport(), Qt::RightButton, {}, RowRect(1).center());
    EXPECT_EQ(mainWindow().document().currentEntry(), 0);
    EXPECT_EQ(list().markedRows(), std::vector<int>{0});
}

TEST_F(CommandListTest, CopyAndPasteOverwriteFromTheCurrentEntry)
{
    Load({"A", "B", "C", "D", "E", "F", "G", "H"});
    ClickRow(1);
    // B and D are marked, and D is current.
    ClickRow(3, Qt::ControlModifier);
    QTest::mouseClick(Control<QToolButton>(form_names::kCopyButton), Qt::LeftButton);
    ClickRow(6);
    // The paste overwrites from the current entry onward, one entry per copied one: G and H become
    // B and D. The size stays 8, and the current entry stays 6.
    QTest::mouseClick(Control<QToolButton>(form_names::kPasteButton), Qt::LeftButton);
    EXPECT_EQ(Letters(), "ABCDEFBD");
    EXPECT_EQ(mainWindow().document().currentEntry(), 6);
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("B"));
}

TEST_F(CommandListTest, ChangeSizeAppendsOrRemovesAndShowsTheCurrentEntry)
{
    Load({"A", "B", "C"});
    ClickRow(2);
    // Queues 1 as the size the Change size dialog answers.
    prompts.memorySizes.push_back(1);
    Trigger(mainWindow(), "Changesize1");
    // The dialog was preset with the size the program had, 3.
    EXPECT_EQ(prompts.memorySizePresets.back(), 3);
    EXPECT_EQ(Letters(), "A");
    // After shrinking, the editor shows A if entry 0 is current and is empty otherwise.
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), mainWindow().document().currentEntry() == 0 ? QStringLiteral("A") : QString());

    // No size is given, so Change size leaves the program as it is.
    prompts.memorySizes.push_back(std::nullopt);
    Trigger(mainWindow(), "Changesize1");
    EXPECT_EQ(Letters(), "A");

    prompts.memorySizes.push_back(3);
    Trigger(mainWindow(), "Changesize1");
    // Growing appends entries with empty comments.
    EXPECT_EQ(Letters(), "A__");
}

// Insert, New and Change size agree on the largest program: one that Insert filled keeps its
// last command through Change size, and Insert says why it adds no more.
TEST_F(CommandListTest, ProgramFilledByInsertKeepsItsLastCommandThroughChangeSize)
{
    Load({"A"});
    auto* insert = Control<QToolButton>(form_names::kInsertButton);
    // Each of the 255 clicks inserts one entry, taking the program from 1 to 256 entries.
    for (int i = 1; i < 256; ++i) QTest::mouseClick(insert, Qt::LeftButton);
    const QString full = QStringLiteral("Вставка не выполнена: в программе уже 256 команд, больше не помещается");
    auto& status = Child<QStatusBar>(mainWindow(), "StatusBar");
    ASSERT_EQ(document().size(), 256);
    // Every insert so far succeeded, so the refusal note has not been shown yet.
    EXPECT_NE(status.currentMessage(), full);
    // The 257th insert is refused, the size stays 256, and the note says why.
    QTest::mouseClick(insert, Qt::LeftButton);
    EXPECT_EQ(document().size(), 256);
    EXPECT_EQ(status.currentMessage(), full);

    prompts.memorySizes.push_back(256);  // what the dialog gives on Enter: its preset
    Trigger(mainWindow(), "Changesize1");
    // Both the preset and the dialog's maximum are 256.
    EXPECT_EQ(prompts.memorySizePresets.back(), 256);
    EXPECT_EQ(prompts.memorySizeMaximums.back(), 256);
    EXPECT_EQ(document().size(), 256);
    // Every insert went in before the current entry, pushing A to the last index, 255. A survives
    // Change size at the full size.
    EXPECT_EQ(Comment(255), "A");

    // Queues No as the answer to the question New1 asks before it goes on.
    prompts.answers.push_back(UserPrompts::Answer::No);
    prompts.memorySizes.push_back(256);
    Trigger(mainWindow(), "New1");
    // New's size dialog is capped at 256 too.
    EXPECT_EQ(prompts.memorySizeMaximums.back(), 256);
    EXPECT_EQ(document().size(), 256);
}

TEST_F(CommandListTest, RowsAreAsWideAsTheWidestCommentInEitherFont)
{
    const std::string wide = korvel::Utf8ToCp1251("Ширина строки ") + std::string(40, 'W');
    Load({"short", wide, "mid length"});
    // The list's own font, then a bold monospace face at a different size.
    for (const QFont& font : {list().font(), QFont(QStringLiteral("Liberation Mono"), 9, QFont::Bold)}) {
        list().setFont(font);
        QCoreApplication::processEvents();  // the list lays out its rows again before it paints
        // A row measured on its own, as a delegate without the list does.
        QStyleOptionViewItem option;
        option.font = list().font();
        // The width of the widest row, measured by the delegate on its own with only the font set.
        const int expected = list().itemDelegate()->sizeHint(option, list().model()->index(1, 0)).width();
        // The scroll range plus the visible width gives the width of the list's contents.
        const int contents = list().horizontalScrollBar()->maximum() + list().viewport()->width();
        // The content width must match the measured row width within 3 pixels.
        EXPECT_NEAR(contents, expected, 3) << font.family().toStdString();
    }
}

TEST_F(CommandListTest, TheListScrollsSidewaysOnlyWhileSomeCommentIsWiderThanIt)
{
    Load({"A", "B", "C"});
    const auto type = [this](int row, const QString& text) {
        ClickRow(row);
        // Selecting all first makes the typed text replace the whole comment.
        Control<QLineEdit>(form_names::kCommentText)->selectAll();
        QTest::keyClicks(Control<QLineEdit>(form_names::kCommentText), text);
        Control<QLineEdit>(form_names::kCommentText)->clearFocus();  // ends the typing step
    };
    // 200 letters are wider than the list, so any row holding them needs sideways scrolling.
    const QString wide(200, QLatin1Char('w'));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool scrolls;
    };
    // Each step acts, then states whether the scroll bar must show. For example, making row 1
    // short still scrolls because row 2 stays wide, and deleting row 2 then removes the last wide
    // row.
    const Step steps[] = {
        {"a comment typed wide", [&] { type(1, wide); }, true},
        {"undone", [&] { Trigger(mainWindow(), "Undo1"); }, false},
        {"redone", [&] { Trigger(mainWindow(), "Redo1"); }, true},
        {"another made as wide", [&] { type(2, wide); }, true},
        {"one of the two made short", [&] { type(1, QStringLiteral("b")); }, true},
        {"the other deleted",
         [&] {
             ClickRow(2);
             QTest::mouseClick(Control<QToolButton>(form_names::kDeleteButton), Qt::LeftButton);
         },
         false},
        {"the deletion undone", [&] { Trigger(mainWindow(), "Undo1"); }, true},
        {"copied over a short entry and the original made short",
         [&] {
             ClickRow(2);
             QTest::mouseClick(Control<QToolButton>(form_names::kCopyButton), Qt::LeftButton);
             ClickRow(0);
             QTest::mouseClick(Control<QToolButton>(form_names::kPasteButton), Qt::LeftButton);
             // Row 0 now holds the wide copy, so the list still scrolls after row 2 is made short.
             type(2, QStringLiteral("c"));
         },
         true},
        {"a new program", [&] { Load({"A", "B"}); }, false},
    };
    for (const Step& step : steps) {
        step.act();
        // Lets the list lay out again and update the scroll bar before its visibility is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(list().horizontalScrollBar()->isVisible(), step.scrolls) << step.what;
    }
}

// The rows in sight as the window shows them on its screen now: what was last painted, so a
// row that missed a repaint shows what it showed before.
QImage RowsOnScreen(QWidget& window, const QWidget& viewport)
{
    QCoreApplication::processEvents();
    // The screen image of the window shows what was last painted; grabbing the widget would paint
    // it again and hide a missed repaint.
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    // Crops to the viewport's rectangle in window coordinates.
    return screen.copy(QRect(viewport.mapTo(&window, QPoint(0, 0)), viewport.size()));
}

TEST_F(CommandListTest, AnEditRepaintsTheMarksItChangesOnOtherRowsInSight)
{
    // More entries than the list shows; entry 0 then jumps to entry 10 through its constant,
    // which leaves entries 1 to 9 unreached: their marks change though the entries did not.
    const korvel::Microprogram program(60, {SharedString("entry"), korvel::kEmptyCommandWord});
    korvel::CommandWord jump = korvel::kEmptyCommandWord;
    // The jump word is built through the decoded fields, setting only the jump type and the
    // constant 10.
    korvel::CommandFields fields = korvel::DecodeCommand(jump);
    fields.JumpType = 1;
    fields.Constant = 10;
    jump = korvel::EncodeCommand(fields);

    document().reset(program, false);
    // Rows 0 to 9 are all in sight, while row 59 is below the viewport.
    ASSERT_LT(RowRect(9).bottom(), list().viewport()->height());
    ASSERT_GT(RowRect(59).top(), list().viewport()->height());
    (void)RowsOnScreen(mainWindow(), *list().viewport());
    // Only entry 0 changes; the marks of rows 1 to 9 change as a result.
    document().setWord(0, jump);
    const QImage edited = RowsOnScreen(mainWindow(), *list().viewport());

    korvel::Microprogram edits = program;
    edits[0].word = jump;
    // A fresh run shows the edited program from scratch as the reference picture.
    EndRun();
    StartRun();
    document().reset(edits, false);
    ShowMainWindow();
    // Equal pictures show that each row in sight was repainted after the edit.
    EXPECT_TRUE(edited == RowsOnScreen(mainWindow(), *list().viewport()));
}

TEST_F(CommandListTest, DeletingTheLastEntryShowsTheEmptyCommandWord)
{
    Load({"A"});
    ClickRow(0);
    // A nonzero word makes the later empty word visible as a change.
    document().setWord(0, korvel::CommandWord{1, 2, 3});
    ClickRow(0);
    QTest::mouseClick(Control<QToolButton>(form_names::kDeleteButton), Qt::LeftButton);
    EXPECT_EQ(document().size(), 0);
    // With no entries left, the panel shows the empty word, with 00 in byte 9, and an empty
    // editor.
    EXPECT_EQ(Hex(), QStringLiteral("00-0C-00-00-00-00-00-48-00-00"));
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QString());
}

TEST_F(CommandListTest, AssistiveToolsHearOfChangedRowsInAndOutOfSight)
{
    document().reset(korvel::Microprogram(200, {SharedString("entry"), korvel::kEmptyCommandWord}), false);
    // Row 150 is below the viewport, out of sight.
    ASSERT_GT(RowRect(150).top(), list().viewport()->height());
    // The recorder is made before the edits, so it sees their announcements.
    const AccessibilityEvents events;
    document().setComment(150, SharedString("out of sight"));
    document().setComment(2, SharedString("in sight"));
    EXPECT_TRUE(events.announcedRow(list(), 150));
    EXPECT_TRUE(events.announcedRow(list(), 2));
    // Row 100 did not change, so it is not announced.
    EXPECT_FALSE(events.announcedRow(list(), 100));
}

}  // namespace
