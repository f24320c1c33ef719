/*
 * Drives the full view's grid only through the fixture's ProgramDocument and checks what it shows.
 * Its model decodes each command word into 41 named columns and follows every change and undo with
 * one row per entry. The current row and the current entry stay in step both ways, and Ctrl+C
 * copies marked rows as the list's copy does. Entries with findings get marks in the vertical
 * header, and columns fit once but keep user-set widths across runs. The Fulllist1 action's check
 * follows the view's visibility.
 */
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QUndoStack>

#include "formats/word_text.h"
#include "program/comment_line.h"
#include "korvel_fixture.h"
#include "ui/shell/interface_language.h"

namespace {

class FullViewTest : public KorvelFixture {
protected:
    // The tester is attached only after the base SetUp has built the windows. A later StartRun
    // within a test does not attach one to the new grid's model, because StartRun checks only
    // ListBox1 and ComboBox14.
    void SetUp() override
    {
        KorvelFixture::SetUp();
        CheckModel(grid().model());
    }

    QTableView& grid() { return windows->fullView().grid(); }
    QAbstractItemModel& model() { return *grid().model(); }
    ProgramDocument& document() { return mainWindow().document(); }
    // Columns are counted from 1 here and from 0 in the model, so Cell(255, 21) reads model index
    // (255, 20). Rows are entry addresses.
    QString Cell(int address, int column) { return model().index(address, column - 1).data().toString(); }

    // A program of the given size whose constant byte is the address.
    static korvel::Microprogram Numbered(int size)
    {
        korvel::Microprogram program = korvel::MakeEmptyProgram(static_cast<std::size_t>(size));
        // The cast wraps above 255, so only programs of up to 256 entries give each entry a
        // distinct constant byte.
        for (std::size_t i = 0; i < program.size(); ++i) program[i].word[9] = static_cast<std::uint8_t>(i);
        return program;
    }

    void ShowFullView()
    {
        // The view is reached through the main window's Fulllist1 action, so the main window is
        // shown first.
        ShowMainWindow();
        Trigger(mainWindow(), "Fulllist1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows->fullView()));
    }
};

TEST_F(FullViewTest, WordsDecodeFieldByFieldUnderNamedColumns)
{
    // Entry 1 is a value-initialised CommandWord, the ten zero bytes that the second loop below
    // reads.
    document().reset({{korvel::SharedString(""), korvel::kEmptyCommandWord}, {korvel::SharedString(""), korvel::CommandWord{}}}, false);
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(model().columnCount(), 41);
    EXPECT_EQ(model().headerData(1, Qt::Vertical).toString(), QStringLiteral("1"));
    // The original's grid had no headings: they speak Russian in "As in the original".
    EXPECT_EQ(model().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Адрес B"));
    EXPECT_EQ(model().headerData(40, Qt::Horizontal).toString(), QStringLiteral("Условие"));
    EXPECT_EQ(model().headerData(7, Qt::Horizontal).toString(), QStringLiteral("Вход R"));
    // The tooltip names the byte and bits this column decodes. The loop at the end of this test
    // writes exactly those bits.
    EXPECT_EQ(model().headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Источник по входу R АЛУ (канал B): байт 1, биты 5-6"));

    const QStringList empty{"0", "0", "No", "No", "No", "No", "No", "0", "No", "0", "Ничего", "0", "0", "No", "С8",
                            "Из младшего байта", "Grayed", "Grayed", "Grayed", "Grayed", "0", "Продолжить", "No", "No",
                            "No", "Чтение слова (чет.)", "No", "No", "No", "No", "Dec", "No", "No", "No", "No", "No",
                            "No", "No", "No", "No", "C (перенос)"};
    // Row 0 is the empty word. Each failure is streamed with its 1-based column so it names the
    // field.
    for (int column = 1; column <= 41; ++column) EXPECT_EQ(Cell(0, column), empty[column - 1]) << column;
    // Ten zero bytes: the inverted bits read the other way.
    for (int column = 1; column <= 41; ++column) {
        // Only these four columns read differently for the zero word than for the empty word.
        // Every other column must match row 0.
        const bool inverted = column == 5 || column == 6 || column == 28 || column == 30;
        EXPECT_EQ(Cell(1, column), inverted ? QStringLiteral("Yes") : empty[column - 1]) << column;
    }
    // The source of input R shows the panel's labels.
    korvel::CommandWord word = korvel::kEmptyCommandWord;
    for (const auto& [bits, label] : {std::pair{0, "0"}, {1, "РЗУ"}, {2, "ОЗУ"}, {3, "МК"}}) {
        // Clears bits 5-6 of byte 1 and puts the two-bit value there, keeping the other bits. With
        // bits = 3, both bits of mask 0x60 are set and column 8 must show МК.
        word[1] = static_cast<std::uint8_t>((word[1] & ~0x60) | bits << 5);
        document().setWord(0, word);
        EXPECT_EQ(Cell(0, 8), QString::fromUtf8(label));
    }
}

TEST_F(FullViewTest, OneRowPerEntryFollowingEveryChange)
{
    // With 256 entries, every constant value 0-255 appears once, and entry 255 shows 255 in column
    // 21.
    document().reset(Numbered(256), false);
    EXPECT_EQ(model().rowCount(), 256);
    EXPECT_EQ(model().headerData(255, Qt::Vertical).toString(), QStringLiteral("255"));
    EXPECT_EQ(Cell(255, 21), QStringLiteral("255"));

    // Counts dataChanged from here on: one setWord must emit it exactly once.
    QSignalSpy changes(&model(), &QAbstractItemModel::dataChanged);
    document().setWord(200, korvel::CommandWord{0, 0, 0, 0, 0, 0, 0, 0, 0, 99});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(Cell(200, 21), QStringLiteral("99"));
    document().changeSize(3);
    EXPECT_EQ(model().rowCount(), 3);
    // changeSize went onto the undo stack, so undoing it brings back all 256 rows. Entry 200 keeps
    // its edited constant, 99, rather than the Numbered value 200.
    document().undoStack().undo();
    EXPECT_EQ(model().rowCount(), 256);
    EXPECT_EQ(Cell(200, 21), QStringLiteral("99"));
}

TEST_F(FullViewTest, TheCurrentRowIsTheCurrentEntryEitherWay)
{
    document().reset(Numbered(40), false);
    ShowFullView();
    // The document drives the grid here: making entry 30 current makes row 30 current and
    // selected.
    document().setCurrentEntry(30);
    EXPECT_EQ(grid().currentIndex().row(), 30);
    EXPECT_TRUE(grid().selectionModel()->isRowSelected(30, {}));

    grid().setFocus();
    // The grid drives the document back: with focus, Up from row 30 makes entry 29 current.
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(document().currentEntry(), 29);
    grid().scrollToTop();
    // Scrolling is settled before the rect is read, so row 2's centre is on screen when the click
    // lands.
    QCoreApplication::processEvents();
    const QRect row2 = grid().visualRect(model().index(2, 3));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(document().currentEntry(), 2);
}

TEST_F(FullViewTest, CtrlCCopiesTheMarkedRowsAsTheListsCopyDoes)
{
    korvel::Microprogram program = Numbered(6);
    program[2].comment = korvel::MakeCommentLine("two", 0xFF);
    document().reset(program, false);
    ShowFullView();
    grid().setFocus();
    grid().selectionModel()->select(QItemSelection(model().index(4, 0), model().index(4, 40)), QItemSelectionModel::ClearAndSelect);
    // Row 4 is marked first and row 2 added after, yet the expected texts take entries {2, 4}. The
    // copy follows address order, not the order of marking.
    grid().selectionModel()->select(QItemSelection(model().index(2, 0), model().index(2, 40)), QItemSelectionModel::Select);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
    // Both clipboard formats are compared with the document's own formatters, so the grid's copy
    // must match them byte for byte.
    EXPECT_EQ(copied.text().toStdString(), korvel::FormatWordText(program, {2, 4}));
    EXPECT_EQ(copied.data(QStringLiteral("text/tab-separated-values")).toStdString(), korvel::FormatWordTable(program, {2, 4}));
}

TEST_F(FullViewTest, EntriesWithFindingsAreMarkedInTheAddressColumn)
{
    korvel::Microprogram program = korvel::MakeEmptyProgram(3);
    program[1].word[8] = 1;  // jumps to the constant's address, 9: past the end
    program[1].word[9] = 9;
    document().reset(program, false);
    // The finding shows on entry 1's vertical header section as an icon and a tooltip led by its
    // severity and check name.
    EXPECT_FALSE(model().headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(model().headerData(1, Qt::Vertical, Qt::ToolTipRole).toString().startsWith(QStringLiteral("ошибка: jump-past-end")));
    QSignalSpy marks(&model(), &QAbstractItemModel::headerDataChanged);
    document().setWord(1, korvel::kEmptyCommandWord);
    // At least one headerDataChanged is required, since the number of emissions is not fixed. The
    // empty word then clears the finding and its icon.
    EXPECT_GE(marks.count(), 1);
    EXPECT_FALSE(model().headerData(1, Qt::Vertical, Qt::DecorationRole).isValid());
}

TEST_F(FullViewTest, ColumnsFitTheirContentOnceThenKeepTheUsersWidths)
{
    document().reset(Numbered(3), false);
    ShowFullView();
    QHeaderView& header = *grid().horizontalHeader();
    const QFontMetrics metrics(header.font());
    for (int column = 0; column < header.count(); ++column) {
        // Each column must be at least as wide as its heading's text in the header's font.
        EXPECT_GE(header.sectionSize(column), metrics.horizontalAdvance(model().headerData(column, Qt::Horizontal).toString()))
            << column;
    }
    header.resizeSection(10, 177);
    EndRun();
    StartRun();
    ShowFullView();
    // After EndRun and StartRun on the same settings file, column 10 keeps the 177 pixels set by
    // hand rather than refitting.
    EXPECT_EQ(grid().horizontalHeader()->sectionSize(10), 177);
}

// A program opened after the view was first shown still fits: every byte of entry i is i, which
// gives every field each of its values somewhere, in each language's texts, and each heading
// shows whole, though the widths of the language before were stored.
TEST_F(FullViewTest, ColumnsFitEveryValueOfTheirFieldWhicheverProgramCameFirst)
{
    for (const InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::Russian, InterfaceLanguage::Original}) {
        EndRun();
        {
            // Writes the language into the settings.ini that StartRun reads. The inner scope
            // destroys this QSettings before the next run opens the file.
            QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
            StoreLanguage(stored, language);
        }
        StartRun();
        // Widths are fitted first to this one-entry program. The 256-entry program arrives only
        // afterwards, so the view must refit to it.
        document().reset(Numbered(1), false);
        ShowFullView();
        korvel::Microprogram every = korvel::MakeEmptyProgram(256);
        for (std::size_t i = 0; i < every.size(); ++i) every[i].word.fill(static_cast<std::uint8_t>(i));
        document().reset(every, false);
        // Precision -1 makes the size hints measure every row, not a sample, so a hint covers the
        // widest value.
        grid().horizontalHeader()->setResizeContentsPrecision(-1);
        grid().verticalHeader()->setResizeContentsPrecision(-1);
        for (int column = 0; column < model().columnCount(); ++column) {
            const int width = grid().horizontalHeader()->sectionSize(column);
            const std::string name = LanguageCode(language).toStdString() + " " + model().headerData(column, Qt::Horizontal).toString().toStdString();
            // The cast reaches QAbstractItemView::sizeHintForColumn, the widest cell. The next
            // check covers the heading.
            EXPECT_GE(width, static_cast<QAbstractItemView&>(grid()).sizeHintForColumn(column)) << name;
            EXPECT_GE(width, grid().horizontalHeader()->sectionSizeHint(column)) << name;
        }
    }
}

TEST_F(FullViewTest, FullListShowsAndHidesTheViewWithItsCheckInStep)
{
    ShowMainWindow();
    QAction& item = Child<QAction>(mainWindow(), "Fulllist1");
    ASSERT_TRUE(item.isEnabled());
    Trigger(mainWindow(), "Fulllist1");
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(windows->fullView().isVisible());
    Trigger(mainWindow(), "Fulllist1");
    EXPECT_FALSE(item.isChecked());
    EXPECT_FALSE(windows->fullView().isVisible());

    Trigger(mainWindow(), "Fulllist1");
    // Closing the view by its own frame, not through the action, must also clear the item's check.
    windows->fullView().close();
    EXPECT_FALSE(windows->fullView().isVisible());
    EXPECT_FALSE(item.isChecked());
}

}  // namespace
