#include <QHeaderView>
#include <QTableView>

#include "korvel_fixture.h"
#include "ui/widgets/dump_grid.h"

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
    QTableView& view() { return editor().grid().view(); }
};

TEST_F(DumpGridTest, ABlankCellPastTheEndIsNeverHighlighted)
{
    editor().document().reset({std::vector<std::uint8_t>(10), 4});  // the last row holds two bytes
    const QModelIndex blank = view().model()->index(2, 3);
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, view().visualRect(blank).center());
    EXPECT_EQ(editor().grid().currentByte(), 9);
    const QModelIndexList highlighted = view().selectionModel()->selectedIndexes();
    EXPECT_FALSE(highlighted.contains(blank));
    EXPECT_LE(highlighted.size(), 1);
}

TEST_F(DumpGridTest, TheRowNumbersKeepTheirColumnForAnEmptyImage)
{
    editor().document().reset({{}, 1});
    QCoreApplication::processEvents();
    EXPECT_GT(view().verticalHeader()->width(), 10);
}

}  // namespace
