/*
 * Drives the Find, Find Next, Find Previous and Go to commands through their menu items and query
 * boxes. It does this both in the main window's program list and in the custom editor's byte grid.
 * FindTest supplies Ask, which triggers an action, fills the box's line and presses Enter, and
 * Status, which reads a window's status bar. ProgramFindTest loads a five-entry program with
 * comments and one word set up for matching, and DataFindTest loads a 32-byte image with the same
 * text in two code pages. Each test checks the current entry or byte, the marked cells and the
 * status notes after wrap-arounds, misses and bad input.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStatusBar>

#include "program/code_page.h"
#include "korvel_fixture.h"
#include "memory_files.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/custom/dump_grid.h"
#include "ui/main/form_names.h"

namespace {

class FindTest : public KorvelFixture {
protected:
    // Answers a query box as the user does: types over the offered line and presses Enter,
    // which sends the box away.
    void Ask(QWidget& window, const char* item, const char* box, const QString& text, int kind = 0)
    {
        Trigger(window, item);
        auto& dialog = Child<QDialog>(window, box);
        ASSERT_TRUE(dialog.isVisible());
        // Both Find and Go to boxes are expected to be non-modal, so the owning window stays
        // usable while they are open.
        EXPECT_FALSE(dialog.isModal());
        // The code-page combo is set only when the box has one. DataFindTest passes 2 to reach the
        // CP866 copy of its text and 1 for the CP1251 copy; other callers leave it at 0.
        if (auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("ComboBox1"))) kinds->setCurrentIndex(kind);
        auto& line = Child<QLineEdit>(dialog, "Edit1");
        // The offered line must already be selected or empty, so insert replaces it instead of
        // appending to an earlier query.
        ASSERT_TRUE(line.hasSelectedText() || line.text().isEmpty());
        line.insert(text);  // typed over the selection; key clicks know no Cyrillic
        QTest::keyClick(&line, Qt::Key_Return);
        // Enter is expected to run the command and hide the box in one go.
        EXPECT_FALSE(dialog.isVisible());
    }

    QString Status(QWidget& window, const char* bar) { return Child<QStatusBar>(window, bar).currentMessage(); }
};

class ProgramFindTest : public FindTest {
protected:
    void SetUp() override
    {
        FindTest::SetUp();
        ShowMainWindow();
        // Entries 0 and 2 get comments that differ only in letter case, and entry 3 gets the only
        // non-empty word; the rest stay empty for the wildcard search to skip.
        korvel::Microprogram program = ProgramOf({"", "", "", "", ""});
        program[0].comment = korvel::Utf8ToCp1251("Загрузка РЗУ");
        program[2].comment = korvel::Utf8ToCp1251("ЗАГРУЗКА озу") + "\x7F$000000FF";
        program[3].word = {0x03, 0x0C, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00};
        mainWindow().document().reset(std::move(program), false);
    }
    int Current() { return mainWindow().document().currentEntry(); }
    QString Status() { return FindTest::Status(mainWindow(), "StatusBar"); }
};

TEST_F(ProgramFindTest, CommentsWithoutCaseAndWordsWithWildcardsRoundTheEnds)
{
    // The search starts after the current entry, so entry 0's own matching comment is passed over
    // and the case-insensitive hit is entry 2.
    ASSERT_EQ(Current(), 0);
    Ask(mainWindow(), "Find1", "FindDialog1", QStringLiteral("загрузка"));
    EXPECT_EQ(Current(), 2);
    // After a hit the command list is expected to hold focus; the check is waived when the window
    // is not active.
    EXPECT_TRUE(Control<CommandListView>(form_names::kCommandList)->hasFocus() || !mainWindow().isActiveWindow());
    EXPECT_EQ(Status(), QString());

    // Find Next from 2 finds nothing later, wraps and lands on 0 with the wrap note; Find Previous
    // from 0 then wraps the other way back to 2.
    Trigger(mainWindow(), "FindNext1");
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Status(), QStringLiteral("Поиск дошёл до конца и продолжен с начала"));
    Trigger(mainWindow(), "FindPrevious1");
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Status(), QStringLiteral("Поиск дошёл до начала и продолжен с конца"));

    Ask(mainWindow(), "Find1", "FindDialog1", QStringLiteral("0c ?? 00"));
    EXPECT_EQ(Current(), 3);  // 03 0C 5A 00; the empty words hold 0C 00 00, found next
    // Dashes serve as byte separators too. From entry 3 the only match is entry 3 itself, reached
    // only by wrapping past the end, hence the wrap note.
    Ask(mainWindow(), "Find1", "FindDialog1", QStringLiteral("0C-5A"));
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Status(), QStringLiteral("Поиск дошёл до конца и продолжен с начала"));

    // No comment holds the two words in that order, so the current entry stays at 3 and the note
    // quotes the query.
    Ask(mainWindow(), "Find1", "FindDialog1", QStringLiteral("озу рзу"));
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Status(), QStringLiteral("«озу рзу» не найдено"));
}

TEST_F(ProgramFindTest, NextBeforeAnyFindAsksForTheText)
{
    // Find Next with no earlier query opens the Find box instead of searching; Esc then hides it
    // without moving.
    Trigger(mainWindow(), "FindNext1");
    EXPECT_TRUE(Child<QDialog>(mainWindow(), "FindDialog1").isVisible());
    QTest::keyClick(&Child<QLineEdit>(Child<QDialog>(mainWindow(), "FindDialog1"), "Edit1"), Qt::Key_Escape);
    EXPECT_FALSE(Child<QDialog>(mainWindow(), "FindDialog1").isVisible());
    EXPECT_EQ(Current(), 0);
}

TEST_F(ProgramFindTest, GotoTakesEveryNumberForm)
{
    struct Case {
        const char* text;
        int entry;
    };
    // Each case starts from where the previous one left the current entry. "+2" moves from 0 to 2
    // and "−1", with a Unicode minus, moves from 2 to 1. "9" is beyond 0..4 and "two" is not a
    // number, so both leave the entry at 1.
    const Case cases[] = {{"3", 3}, {"1h", 1}, {"0x4", 4}, {"02H", 2}, {"0X0", 0}, {"+2", 2}, {"−1", 1}, {"9", 1}, {"two", 1}};
    for (const Case& c : cases) {
        Ask(mainWindow(), "Goto1", "GotoDialog1", QString::fromUtf8(c.text));
        EXPECT_EQ(Current(), c.entry) << c.text;
    }
    // The status line shows only the last failure, the one for "two".
    EXPECT_EQ(Status(), QStringLiteral("«two» — не число: десятичное, 1Fh или 0x1F, со знаком + или − от текущего места"));
    Ask(mainWindow(), "Goto1", "GotoDialog1", QStringLiteral("5"));
    // Five entries give the range 0 to 4, so "5" is refused and named in the note.
    EXPECT_EQ(Status(), QStringLiteral("«5» — вне пределов от 0 до 4"));
}

TEST_F(ProgramFindTest, MenuItemsCarryTheirKeys)
{
    // Each command must carry the same shortcut and a non-empty status tip in both windows.
    const std::pair<const char*, QKeySequence> items[] = {
        {"Find1", QKeySequence(QStringLiteral("Ctrl+F"))},
        {"FindNext1", QKeySequence(QStringLiteral("F3"))},
        {"FindPrevious1", QKeySequence(QStringLiteral("Shift+F3"))},
        {"Goto1", QKeySequence(QStringLiteral("Ctrl+G"))},
    };
    for (QWidget* window : {static_cast<QWidget*>(&mainWindow()), static_cast<QWidget*>(&customEditor())}) {
        for (const auto& [name, keys] : items) {
            EXPECT_EQ(Child<QAction>(*window, name).shortcut(), keys) << name;
            EXPECT_FALSE(Child<QAction>(*window, name).statusTip().isEmpty()) << name;
        }
    }
}

class DataFindTest : public FindTest {
protected:
    void SetUp() override
    {
        FindTest::SetUp();
        ShowMainWindow();
        ShowCustomEditor();
        // Bytes 0..19 hold their own offsets and the rest stay zero. The text "Пр" takes two bytes
        // in CP866 at 24 and 25 and in CP1251 at 28 and 29, leaving zero pairs at 20..23, 26..27
        // and 30..31.
        std::vector<std::uint8_t> bytes(32);
        for (std::size_t i = 0; i < 20; ++i) bytes[i] = static_cast<std::uint8_t>(i);
        const std::string cp866 = korvel::Cp1251ToCp866(korvel::Utf8ToCp1251("Пр"));
        const std::string cp1251 = korvel::Utf8ToCp1251("Пр");
        std::copy(cp866.begin(), cp866.end(), bytes.begin() + 24);
        std::copy(cp1251.begin(), cp1251.end(), bytes.begin() + 28);
        // The 8 is the row width that Marked's row * 8 + column mapping relies on.
        customEditor().document().reset(korvel::DataImage{bytes, 8});
    }
    int Current() { return customEditor().grid().currentByte(); }
    // The bytes whose cells are marked, in order.
    std::vector<int> Marked()
    {
        DumpGridView& view = customEditor().grid().view();
        std::vector<int> bytes;
        for (const QModelIndex& cell : view.selectionModel()->selectedIndexes()) bytes.push_back(cell.row() * 8 + cell.column());
        // selectedIndexes gives no fixed order, so the offsets are sorted before comparison.
        std::sort(bytes.begin(), bytes.end());
        return bytes;
    }
    QString Status() { return FindTest::Status(customEditor(), "StatusBar1"); }
};

TEST_F(DataFindTest, BytesAndTextsInEitherCodePageMarkTheirCells)
{
    // Bytes 6 and 7 end row 0 and bytes 8 and 9 start row 1. The cell editor shows the first
    // matched byte.
    Ask(customEditor(), "Find1", "FindDialog1", QStringLiteral("06 ?? 08 09"));
    EXPECT_EQ(Current(), 6);
    EXPECT_EQ(Marked(), (std::vector<int>{6, 7, 8, 9}));  // across the end of a row
    EXPECT_EQ(customEditor().grid().cellEditor().displayText(), QStringLiteral("06"));

    // Kind 2 finds the CP866 copy at 24; kind 1, searched from 24, then finds the CP1251 copy at
    // 28.
    Ask(customEditor(), "Find1", "FindDialog1", QStringLiteral("Пр"), 2);
    EXPECT_EQ(Current(), 24);
    EXPECT_EQ(Marked(), (std::vector<int>{24, 25}));
    Ask(customEditor(), "Find1", "FindDialog1", QStringLiteral("Пр"), 1);
    EXPECT_EQ(Current(), 28);

    // From 28 the next zero pair starts at 30. Find Next finds no later start, because 31 has only
    // one byte after it, and wraps to 20.
    Ask(customEditor(), "Find1", "FindDialog1", QStringLiteral("00 00"));
    EXPECT_EQ(Current(), 30);
    Trigger(customEditor(), "FindNext1");
    EXPECT_EQ(Current(), 20);
    EXPECT_EQ(Status(), QStringLiteral("Поиск дошёл до конца и продолжен с начала"));
    Trigger(customEditor(), "FindPrevious1");
    EXPECT_EQ(Current(), 30);  // no match starts at the last byte
    EXPECT_EQ(Status(), QStringLiteral("Поиск дошёл до начала и продолжен с конца"));
    EXPECT_EQ(Marked(), (std::vector<int>{30, 31}));

    // Single hex digits are refused as bytes, so the current byte stays at 30.
    Ask(customEditor(), "Find1", "FindDialog1", QStringLiteral("1 2"));
    EXPECT_EQ(Current(), 30);
    EXPECT_EQ(Status(), QStringLiteral("«1 2» — не байты: нужны пары шестнадцатеричных цифр или ??"));
}

// However Go to or Find ends, Enter or Esc, the keys go back to the custom editor: typed digits
// write the byte there, and F3's notes reach the editor's own status line.
TEST_F(DataFindTest, KeysGoBackToTheEditorWhenItsBoxCloses)
{
    struct Case {
        const char* item;
        const char* box;
        const char* text;
        Qt::Key key;
        int byte;  // current once the box is gone
    };
    // Goto "0x1E" reaches 30 and "0C 0D" is found at 12. "FF FF" is not found and both Esc cases
    // are cancelled, so those three leave the byte at 0.
    const Case cases[] = {{"Goto1", "GotoDialog1", "0x1E", Qt::Key_Return, 30},
                          {"Goto1", "GotoDialog1", "5", Qt::Key_Escape, 0},
                          {"Find1", "FindDialog1", "0C 0D", Qt::Key_Return, 12},
                          {"Find1", "FindDialog1", "FF FF", Qt::Key_Return, 0},
                          {"Find1", "FindDialog1", "0C 0D", Qt::Key_Escape, 0}};
    DumpGrid& grid = customEditor().grid();
    for (const Case& c : cases) {
        // Each case starts at byte 0 with focus in the cell editor, so the box must hand focus
        // back to it.
        grid.makeCurrent(0);
        grid.cellEditor().setFocus();
        Trigger(customEditor(), c.item);
        auto& box = Child<QDialog>(customEditor(), c.box);
        // Activation goes through the event loop, so the test waits until the box is really the
        // active window.
        ASSERT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; })) << c.box;
        auto& line = Child<QLineEdit>(box, "Edit1");
        line.setText(QString::fromLatin1(c.text));
        // The key goes to whatever holds focus inside the box, as a user's key would.
        QTest::keyClick(QApplication::focusWidget(), c.key);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &customEditor(); })) << c.box;
        ASSERT_EQ(Current(), c.byte) << c.box;
        // Typing AB must overwrite the current byte with 0xAB, which shows the keys reached the
        // grid. Undo then restores the image for the next case.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("AB"));
        EXPECT_EQ(customEditor().document().bytes()[static_cast<std::size_t>(c.byte)], 0xAB) << c.box;
        customEditor().document().undoStack().undo();
    }

    // The last query is not there: F3 says so where it was asked.
    Child<QStatusBar>(customEditor(), "StatusBar1").clearMessage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_EQ(Status(), QStringLiteral("«FF FF» не найдено"));
    // The note must not leak into the main window's status line.
    EXPECT_EQ(FindTest::Status(mainWindow(), "StatusBar"), QString());
}

TEST_F(DataFindTest, GotoIsAbsoluteOrRelative)
{
    struct Case {
        const char* text;
        int byte;
    };
    // Signed forms move relative to the current byte: "+5" goes from 10 to 15, "-0x3" to 12 and
    // "−2" to 10. "+1" from 31 would give 32 and "-1" from 0 would give -1, so both are refused
    // and leave the byte where it was.
    const Case cases[] = {{"10", 10}, {"+5", 15}, {"-0x3", 12}, {"−2", 10}, {"1Fh", 31}, {"+1", 31}, {"0", 0}, {"-1", 0}};
    for (const Case& c : cases) {
        Ask(customEditor(), "Goto1", "GotoDialog1", QString::fromUtf8(c.text));
        EXPECT_EQ(Current(), c.byte) << c.text;
    }
    // Only the last refusal, for "-1", remains on the status line.
    EXPECT_EQ(Status(), QStringLiteral("«-1» — вне пределов от 0 до 31"));
}

}  // namespace
