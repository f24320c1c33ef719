/*
 * Checks keyboard shortcuts and window layout on the main window, which the fixture shows before
 * each test. Ctrl+S must act on the document as it is after an edit, even if the File menu was
 * opened earlier when nothing could be saved. Ctrl+C pressed in the custom editor's cell editor
 * must still reach that window's change-size command. The layout leaves no gap above the status
 * bar. The command list scrolls sideways only for lines too wide for it. Dialog answers come in
 * order from the fixture's prompts queue.
 */
#include <QFileInfo>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>

#include "korvel_fixture.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/custom/dump_grid.h"
#include "ui/main/form_names.h"

namespace {

class ShortcutsTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        // Showing the window here matters because a widget's visibility, and so the scroll bar
        // checks, depends on its window being shown.
        ShowMainWindow();
    }
};

TEST_F(ShortcutsTest, SaveKeyActsOnTheStateAfterAnEdit)
{
    prompts.memorySizes = {3};
    Trigger(mainWindow(), "New1");
    OpenMenu(mainWindow(), "File1");  // the menu was looked at while nothing could be saved
    // Inserting a command makes the document modified, so the shortcut should find Save enabled
    // even though the menu was last drawn with it disabled.
    QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton);
    // The new program has no file name yet, so saving asks for one, and this queued answer
    // supplies it.
    prompts.saveFiles = {Path(QStringLiteral("new.mem"))};
    QTest::keyClick(Control<CommandListView>(form_names::kCommandList), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("new.mem"))));
    EXPECT_FALSE(mainWindow().document().isModified());
    EXPECT_FALSE(Child<QAction>(mainWindow(), "Save1").isEnabled());
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(ShortcutsTest, ChangeSizeKeyReachesTheCustomEditorFromItsCellEditor)
{
    ShowCustomEditor();
    CustomEditorWindow& editor = customEditor();
    editor.document().reset({std::vector<std::uint8_t>(4), 1});
    CellEditor& cell = editor.grid().cellEditor();
    cell.setFocus();
    prompts.memorySizes = {9};
    QTest::keyClick(&cell, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(editor.document().size(), 9);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(ShortcutsTest, TheWindowHasNoEmptyBandAndTheListScrollsSidewaysOnlyForLongLines)
{
    QWidget& content = Child<QWidget>(mainWindow(), "Content");
    // This is the distance from the content's bottom edge to the window's bottom; if it equals the
    // status bar's height, nothing lies between them.
    const int below = mainWindow().height() - content.mapTo(&mainWindow(), QPoint(0, content.height())).y();
    EXPECT_EQ(below, Child<QStatusBar>(mainWindow(), "StatusBar").height());

    CommandListView& list = *Control<CommandListView>(form_names::kCommandList);
    mainWindow().document().reset({{korvel::SharedString("short"), korvel::CommandWord{}}}, false);
    // Processing events lets the view lay out again before its scroll bar is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    // A 300-character comment is wider than the list, so the horizontal scroll bar must now
    // appear.
    mainWindow().document().reset({{korvel::SharedString(std::string(300, 'w')), korvel::CommandWord{}}}, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());

    // The View menu's checks are drawn, not pictures in their place.
    for (const char* item : {"Fulllist1", "Calculator1", "Customeditor1"}) {
        EXPECT_FALSE(Child<QAction>(mainWindow(), item).isIconVisibleInMenu()) << item;
    }
}

}  // namespace
