/*
 * Tests of the comment editor beside the command list: when it accepts typing, what it stores into
 * the current entry, and how it refuses characters outside code page 1251 or text beyond what a
 * line holds. The fixture shows the main window and loads six entries, commented a to f, with
 * empty words, so row n holds the n-th letter. Rows are chosen by clicks in the list's viewport.
 * Text arrives as key events carrying text, as QTest key clicks, or as clipboard pastes. Results
 * are read from the document's stored comment lines, the editor's text and caret, and the status
 * bar note.
 */
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>

#include "korvel_fixture.h"
#include "program/code_page.h"
#include "program/comment_line.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/field_panel.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/speed_button.h"
#include "ui/main/form_names.h"

namespace {

class CommentEditingTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        korvel::Microprogram program;
        for (const char* comment : {"a", "b", "c", "d", "e", "f"}) {
            program.push_back({korvel::SharedString(comment), korvel::kEmptyCommandWord});
        }
        mainWindow().document().reset(std::move(program), false);
    }

    CommandListPanel& list() { return mainWindow().listPanel(); }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        CommandListView& view = *Control<CommandListView>(form_names::kCommandList);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualRect(view.model()->index(row, 0)).center());
    }
    // Types text as a keyboard with those letters does.
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            // The key code is unknown and the text carries the character, so letters that no key
            // of the test keyboard makes, such as "ж" or "é", can still be typed.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }
    QStatusBar& statusBar() { return Child<QStatusBar>(mainWindow(), "StatusBar"); }
    std::string Comments()
    {
        std::string all;
        // Each full stored line, colour suffix included, is followed by a space, so the loaded
        // program reads "a b c d e f ".
        for (const auto& entry : mainWindow().document().program()) all += entry.comment.str() + ' ';
        return all;
    }
};

TEST_F(CommentEditingTest, WhereTypingCannotBeStoredTheEditorTakesNone)
{
    ClickRow(1);
    EXPECT_FALSE(Control<QLineEdit>(form_names::kCommentText)->isReadOnly());
    // With two entries marked, the editor turns read-only, the colour box is disabled, and the
    // hint changes.
    ClickRow(3, Qt::ControlModifier);  // two entries marked
    EXPECT_TRUE(Control<QLineEdit>(form_names::kCommentText)->isReadOnly());
    EXPECT_FALSE(Control<ColourComboBox>(form_names::kCommentColour)->isEnabled());
    EXPECT_NE(Control<QLineEdit>(form_names::kCommentText)->statusTip(), QStringLiteral("Текст комментария"));
    QTest::keyClicks(Control<QLineEdit>(form_names::kCommentText), QStringLiteral("zz"));
    // The editor still shows d, the current entry, and the keys stored nothing.
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("d"));
    EXPECT_EQ(Comments(), "a b c d e f ");

    // No entry at all.
    mainWindow().document().reset({}, false);
    EXPECT_TRUE(Control<QLineEdit>(form_names::kCommentText)->isReadOnly());
    mainWindow().document().reset({{korvel::SharedString("x"), korvel::CommandWord{}}}, false);
    EXPECT_FALSE(Control<QLineEdit>(form_names::kCommentText)->isReadOnly());
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->statusTip(), QStringLiteral("Текст комментария"));
}

// The editor shows the current entry and writes there, and takes typing only while that entry
// is the one marked: Ctrl+click d twice leaves d current and b alone marked.
TEST_F(CommentEditingTest, TypingGoesToTheEntryShownOnlyWhileItIsTheOneMarked)
{
    ClickRow(1);
    ClickRow(3, Qt::ControlModifier);
    // The second Ctrl-click on d unmarks it, but d stays current.
    ClickRow(3, Qt::ControlModifier);
    ASSERT_EQ(mainWindow().document().currentEntry(), 3);
    ASSERT_EQ(list().markedRows(), std::vector<int>{1});
    QLineEdit& editor = *Control<QLineEdit>(form_names::kCommentText);
    EXPECT_EQ(editor.text(), QStringLiteral("d"));
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_FALSE(Control<ColourComboBox>(form_names::kCommentColour)->isEnabled());
    editor.setFocus();
    editor.end(false);
    // Even with focus and the caret at the end, the read-only editor drops the key.
    Type(&editor, QStringLiteral("Z"));
    EXPECT_EQ(Comments(), "a b c d e f ");

    ClickRow(3);  // d alone marked and current
    editor.setFocus();
    editor.end(false);
    Type(&editor, QStringLiteral("Z"));
    // The stored line gains a colour suffix; b, marked before, stays as it was.
    EXPECT_EQ(mainWindow().document().entry(3).comment.str(), "dZ\x7F$00000000");
    EXPECT_EQ(mainWindow().document().entry(1).comment.str(), "b");
}

TEST_F(CommentEditingTest, CharactersTheCodePageLacksAreRefusedWithANote)
{
    ClickRow(2);
    Control<QLineEdit>(form_names::kCommentText)->setFocus();
    Control<QLineEdit>(form_names::kCommentText)->end(false);
    // "é" is not in code page 1251, so it is refused; "ж" and "z" go in.
    Type(Control<QLineEdit>(form_names::kCommentText), QStringLiteral("ж\u00E9z"));
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("cжz"));
    // "ж" is stored as its one-byte code-page form.
    EXPECT_EQ(mainWindow().document().entry(2).comment.str(), "c\xE6z\x7F$00000000");
    const QString note = Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage();
    // The note names the refused character.
    EXPECT_TRUE(note.contains(QStringLiteral("\u00E9"))) << note.toStdString();

    // A paste keeps what the code page holds, the caret after it.
    QApplication::clipboard()->setText(QStringLiteral("1\u20AD2\U0001F600"));
    Control<QLineEdit>(form_names::kCommentText)->setCursorPosition(1);
    QTest::keyClick(Control<QLineEdit>(form_names::kCommentText), Qt::Key_V, Qt::ControlModifier);
    // Pasted at caret 1 after "c", the kept "12" goes in, and the caret lands after it, at 3.
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("c12жz"));
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->cursorPosition(), 3);
}

// Every line the editor makes carries a colour, so the text takes the 4,085 bytes of code page
// 1251 that a line leaves beside it: what is typed or pasted beyond them is refused with a note.
TEST_F(CommentEditingTest, TextBeyondWhatALineHoldsIsRefusedWithANote)
{
    // 4084 letters plus the "c" already there make exactly 4085.
    const QString x4084(4084, QLatin1Char('x'));
    struct Case {
        const char* what;
        QString paste;
        int caret;
        QString text;  // what the field and the entry then hold, after "c"
        int caretAfter;
        bool refused;  // for the limit
    };
    // In the third case, each of the 4084 letters that fit before "c" is one byte. In the fourth
    // case, the 4090 unsupported signs are dropped without counting, so only "yz" is inserted and
    // no limit note appears.
    const Case cases[] = {
        {"up to the limit", x4084, 1, QStringLiteral("c") + x4084, 4085, false},
        {"past the limit", QString(5000, QLatin1Char('x')), 1, QStringLiteral("c") + x4084, 4085, true},
        {"letters of the code page, one byte each", QString(5000, QChar(0x0436)), 0, QString(4084, QChar(0x0436)) + QStringLiteral("c"), 4084, true},
        {"characters the code page lacks count for nothing", QString(4090, QChar(0x20AD)) + QStringLiteral("yz"), 1, QStringLiteral("cyz"), 3, false},
    };
    QLineEdit& editor = *Control<QLineEdit>("Edit2");
    for (const Case& c : cases) {
        // Each case starts from row 2 holding just "c".
        mainWindow().document().setComment(2, korvel::SharedString("c"), ProgramDocument::Edit::Single);
        ClickRow(2);
        // Cleared so that a note from the previous case cannot satisfy this one.
        statusBar().clearMessage();
        editor.setFocus();
        editor.setCursorPosition(c.caret);
        QApplication::clipboard()->setText(c.paste);
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor.text(), c.text) << c.what;
        EXPECT_EQ(editor.cursorPosition(), c.caretAfter) << c.what;
        const std::string stored = mainWindow().document().entry(2).comment.str();
        // What is stored is the code-page text made into a line with colour 0.
        EXPECT_EQ(stored, korvel::MakeCommentLine(korvel::Utf8ToCp1251(c.text.toStdString()), 0)) << c.what;
        EXPECT_LE(stored.size(), korvel::kMaxCommentLineLength) << c.what;
        EXPECT_EQ(statusBar().currentMessage().contains(QStringLiteral("4085")), c.refused) << c.what;
    }

    // At the limit a key is refused, and the note says why.
    const std::string full = korvel::MakeCommentLine(std::string(4085, 'f'), 0xFF);
    mainWindow().document().setComment(2, korvel::SharedString(full), ProgramDocument::Edit::Single);
    statusBar().clearMessage();
    editor.end(false);
    Type(&editor, QStringLiteral("Z"));
    EXPECT_EQ(editor.text(), QString(4085, QLatin1Char('f')));
    EXPECT_EQ(mainWindow().document().entry(2).comment.str(), full);
    EXPECT_TRUE(statusBar().currentMessage().contains(QStringLiteral("4085")));
}

// A longer text, read from another program's file, is shown as it is; an edit stores it cut to
// what the line holds beside its colour, the last key first.
TEST_F(CommentEditingTest, ALongerTextReadFromAFileIsCutWhenEdited)
{
    // A line of the maximum length with no colour suffix, as another program might write.
    const std::string foreign(korvel::kMaxCommentLineLength, 'q');
    mainWindow().document().setComment(1, korvel::SharedString(foreign), ProgramDocument::Edit::Single);
    ClickRow(1);
    QLineEdit& editor = *Control<QLineEdit>("Edit2");
    // All 4095 characters are shown. That is 10 more than 4085, the same length as the suffix
    // "\x7F$00000000".
    EXPECT_EQ(editor.text().size(), 4095);
    editor.setFocus();
    editor.end(false);
    Type(&editor, QStringLiteral("Z"));
    // The edit cuts the text to 4085 characters, and the typed Z is the first character lost.
    EXPECT_EQ(editor.text(), QString(4085, QLatin1Char('q')));
    EXPECT_EQ(mainWindow().document().entry(1).comment.str(), korvel::MakeCommentLine(std::string(4085, 'q'), 0));
    EXPECT_TRUE(statusBar().currentMessage().contains(QStringLiteral("4085")));
}

TEST_F(CommentEditingTest, AfterShrinkingBelowTheCurrentEntryTheLastOneIsCurrentAndEdited)
{
    ClickRow(5);
    // Shrinking to 3 while entry 5 is current.
    prompts.memorySizes = {3};
    Trigger(mainWindow(), "Changesize1");
    // The current entry falls back to the last one kept, index 2, which holds c.
    EXPECT_EQ(mainWindow().document().currentEntry(), 2);
    EXPECT_EQ(list().markedRows(), std::vector<int>{2});
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("c"));

    QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterWriteLow), Qt::LeftButton);
    // The button edits the word of entry 2, the new current one.
    EXPECT_NE(mainWindow().document().entry(2).word, korvel::kEmptyCommandWord);
    // Undoing both goes back to the entry that was current.
    Trigger(mainWindow(), "Undo1");
    Trigger(mainWindow(), "Undo1");
    EXPECT_EQ(mainWindow().document().size(), 6);
    EXPECT_EQ(mainWindow().document().currentEntry(), 5);
}

}  // namespace
