/*
 * Tests the custom editor's dump grid below the level of its model: highlighting past the end, the
 * row-number column of an empty image, and marking whole rows and columns by pressing their
 * numbers. It also covers paging through the largest image and the accessible table the view
 * offers. Helpers fill the document with counting bytes, press a number at the centre of its
 * section, turn the grid's marked byte runs into (first, count) pairs, and fetch the view's table
 * interface.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QScrollBar>

#include "korvel_fixture.h"
#include "ui/custom/dump_grid.h"

namespace {

class DumpGridTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        ShowCustomEditor();
    }
    CustomEditorWindow& editor() { return customEditor(); }
    DumpGrid& grid() { return editor().grid(); }
    DumpGridView& view() { return grid().view(); }

    // Bytes 0, 1, 2 ... at the given row width.
    void Make(int size, int width)
    {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        editor().document().reset({std::move(bytes), width});
        // processEvents handles the events queued by the reset before a test reads geometry or
        // selection.
        QCoreApplication::processEvents();
    }

    // A press of the left button on the number of a row (Qt::Vertical) or column.
    void PressNumber(Qt::Orientation orientation, int section, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The press goes to whichever child widget lies at the number's centre, with the point
        // mapped into that child's coordinates. No child there fails the test.
        const QPoint point = view().numberRect(orientation, section).center();
        QWidget* strip = view().childAt(point);
        ASSERT_NE(strip, nullptr);
        QTest::mouseClick(strip, Qt::LeftButton, modifiers, strip->mapFrom(&view(), point));
    }

    // The marked runs as (first byte, count).
    std::vector<std::pair<int, int>> Marked()
    {
        std::vector<std::pair<int, int>> runs;
        for (const korvel::ByteRun& run : grid().markedBytes()) runs.emplace_back(run.first, run.count);
        return runs;
    }

    QAccessibleTableInterface& Table()
    {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&view());
        if (grid == nullptr || grid->tableInterface() == nullptr) throw std::runtime_error("the grid is no table");
        return *grid->tableInterface();
    }

    bool CurrentCellInView()
    {
        const QRect cell = view().visualRect(view().currentIndex());
        // A cell counts as in view only when its whole rectangle lies inside the viewport and the
        // cell editor is showing.
        return view().viewport()->rect().contains(cell) && grid().cellEditor().isVisible();
    }
};

TEST_F(DumpGridTest, ABlankCellPastTheEndIsNeverHighlighted)
{
    // With 10 bytes at width 4, row 2 holds bytes 8 and 9, so cell (2,3) is blank. Clicking it
    // makes byte 9 current, and at most one cell is highlighted, never the blank one.
    editor().document().reset({std::vector<std::uint8_t>(10), 4});  // the last row holds two bytes
    const QModelIndex blank = view().model()->index(2, 3);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, view().visualRect(blank).center());
    EXPECT_EQ(grid().currentByte(), 9);
    const QModelIndexList highlighted = view().selectionModel()->selectedIndexes();
    EXPECT_FALSE(highlighted.contains(blank));
    EXPECT_LE(highlighted.size(), 1);
}

TEST_F(DumpGridTest, TheRowNumbersKeepTheirColumnForAnEmptyImage)
{
    editor().document().reset({{}, 1});
    QCoreApplication::processEvents();
    // Even with no rows, the viewport starts more than 10 pixels in, to the right of the row
    // numbers.
    EXPECT_GT(view().viewport()->geometry().left(), 10);
}

TEST_F(DumpGridTest, PressingNumbersMarksWholeRowsAndColumns)
{
    Make(20, 8);
    // Row 1 at width 8 is bytes 8 to 15, marked as one run of 8, and its first byte becomes
    // current.
    PressNumber(Qt::Vertical, 1);
    EXPECT_EQ(grid().currentByte(), 8);
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{8, 8}}));
    PressNumber(Qt::Vertical, 2, Qt::ShiftModifier);  // a band from the last press; the blank cells take no part
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{8, 8}, {16, 4}}));
    // Column 5 marks bytes 5 and 13 only, because row 2 holds just 4 bytes and has no byte 21. The
    // focus returns to the cell editor.
    PressNumber(Qt::Horizontal, 5);
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{5, 1}, {13, 1}}));
    EXPECT_TRUE(grid().cellEditor().hasFocus());
}

TEST_F(DumpGridTest, TheLastRowsOfTheLargestImageAreReachedAndNumbered)
{
    Make(65535, 1);
    CellEditor& cell = grid().cellEditor();
    // page is the number of whole rows the viewport holds. At width 1 each row is one byte, so
    // PageDown from byte 0 lands on byte page.
    const int page = view().viewport()->height() / view().cellSize().height();
    ASSERT_GT(page, 1);
    struct Step {
        Qt::Key key;
        int byte;
    };
    // The steps go to page, then 2 * page, back to page, one up and one down, and the current cell
    // must stay in view after each.
    for (const Step step : {Step{Qt::Key_PageDown, page}, Step{Qt::Key_PageDown, 2 * page}, Step{Qt::Key_PageUp, page},
                            Step{Qt::Key_Up, page - 1}, Step{Qt::Key_Down, page}}) {
        QTest::keyClick(&cell, step.key);
        EXPECT_EQ(grid().currentByte(), step.byte) << step.key;
        EXPECT_TRUE(CurrentCellInView()) << step.key;
    }
    // Byte 65534 is the last. The scroll bar must reach its maximum, and the row must be numbered
    // FFFE, with a number rectangle inside the view wide enough to draw those four digits.
    grid().makeCurrent(65534);
    EXPECT_TRUE(CurrentCellInView());
    EXPECT_EQ(view().verticalScrollBar()->value(), view().verticalScrollBar()->maximum());
    EXPECT_EQ(Table().rowDescription(65534), QStringLiteral("FFFE"));
    const QRect number = view().numberRect(Qt::Vertical, 65534);
    EXPECT_TRUE(view().rect().contains(number));
    EXPECT_GE(number.width(), view().fontMetrics().horizontalAdvance(QStringLiteral("FFFE")));
}

TEST_F(DumpGridTest, AssistiveToolsReadATableOfBytesWithNumberedRowsAndColumns)
{
    Make(20, 8);
    QAccessibleTableInterface& table = Table();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&view())->role(), QAccessible::Table);
    // 20 bytes at width 8 make a 3 by 8 table. Cell (2,3) is byte 19 and reads 13, while cell
    // (2,4) lies past the end and is blank.
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 8);
    QAccessibleInterface* cell = table.cellAt(2, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("13"));
    EXPECT_EQ(table.cellAt(2, 4)->text(QAccessible::Name), QString());  // past the end
    EXPECT_EQ(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("02"));
    EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("03"));
    EXPECT_EQ(cell->tableCellInterface()->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
    // A cell and its number are where they are drawn.
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&view());
    EXPECT_EQ(whole->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    // Children count the header row and the row-number column as well, so each row has 8 + 1 = 9
    // children. Cell (2,3) is therefore child (2 + 1) * 9 + (3 + 1) = 31.
    EXPECT_EQ(whole->indexOfChild(cell), 3 * 9 + 4);
    EXPECT_EQ(whole->child(3 * 9 + 4), cell);

    // Marking through the table acts as pressing the number does.
    EXPECT_TRUE(table.selectRow(1));
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{8, 8}}));
    EXPECT_TRUE(table.isRowSelected(1));
    EXPECT_TRUE(cell->tableCellInterface()->columnHeaderCells().value(0)->actionInterface() != nullptr);
    cell->tableCellInterface()->columnHeaderCells().value(0)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Marked(), (std::vector<std::pair<int, int>>{{3, 1}, {11, 1}, {19, 1}}));
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(grid().currentByte(), 19);
}

}  // namespace
