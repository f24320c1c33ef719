/*
 * Checks undo and redo in the custom editor. Each test starts from 20 bytes of 0x11 at width 4,
 * named d.mem in the test folder. Saved writes the document through the file actions and returns
 * the file's bytes. ExpectUndoAndRedo passes that function, a change and the cell editor to a
 * shared helper that compares saved bytes around undo and redo done by keys.
 */
#include <QFile>
#include <QUndoStack>

#include "korvel_fixture.h"
#include "undo_keys.h"
#include "ui/custom/dump_grid.h"
#include "ui/shell/file_actions.h"

namespace {

class CustomHistoryTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        ShowCustomEditor();
        korvel::DataImage image{std::vector<std::uint8_t>(20, 0x11), 4};
        editor().document().reset(image);
        editor().document().setFileName(Path(QStringLiteral("d.mem")));
    }

    CustomEditorWindow& editor() { return customEditor(); }
    CellEditor& cell() { return editor().grid().cellEditor(); }

    QByteArray Saved()
    {
        EXPECT_EQ(editor().fileActions().save(), SaveOutcome::Saved);
        QFile file(Path(QStringLiteral("d.mem")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void ExpectUndoAndRedo(const std::function<void()>& change)
    {
        ExpectUndoAndRedoByKeys(editor().document(), [this] { return Saved(); }, change, cell());
    }
};

TEST_F(CustomHistoryTest, BytesRowWidthAndSizeAreUndoneToTheBytesBefore)
{
    ExpectUndoAndRedo([this] { QTest::keyClicks(&cell(), QStringLiteral("AB")); });
    ExpectUndoAndRedo([this] { Trigger(editor(), "N161"); });
    // The two queued sizes serve the two ChangeSize triggers in order: first growing to 30, then
    // shrinking to 5.
    prompts.memorySizes = {30, 5};
    ExpectUndoAndRedo([this] { Trigger(editor(), "ChangeSize1"); });
    ExpectUndoAndRedo([this] { Trigger(editor(), "ChangeSize1"); });
}

TEST_F(CustomHistoryTest, TheDigitsOfACellAreOneStepAndUndoGoesBackToTheCell)
{
    editor().grid().makeCurrent(5);
    // Two digits fill one cell, so four digits make two undo steps: AB into cell 5, then CD into
    // cell 6.
    QTest::keyClicks(&cell(), QStringLiteral("ABCD"));  // cell 5, then cell 6
    EXPECT_EQ(editor().document().undoStack().count(), 2);
    EXPECT_EQ(Child<QAction>(editor(), "Undo1").text(), QStringLiteral("Отменить ввод"));
    // Each undo makes the cell it changed current again. After both, cell 5 shows 11 and the
    // document is unmodified.
    QTest::keyClick(&cell(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor().grid().currentByte(), 6);
    QTest::keyClick(&cell(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor().grid().currentByte(), 5);
    EXPECT_EQ(cell().displayText(), QStringLiteral("11"));
    EXPECT_FALSE(editor().document().isModified());
}

}  // namespace
