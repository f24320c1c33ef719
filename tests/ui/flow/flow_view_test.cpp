/*
 * Tests the flow window's view of the program: marking the current entry's block, choosing blocks
 * by mouse and keys, zoom and fit, what screen readers read, and exporting the picture. The
 * fixture's main window holds the document; each test resets it to a small flow program, opens the
 * flow window through its menu action and waits for the layouter. Layouts run off the window's
 * thread, so tests that edit the program wait until the layouter is idle and its picture shows the
 * current flow. Other tests count layouts started and repaints to check which edits need a new
 * layout.
 */
#include <QAccessibleActionInterface>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QWheelEvent>

#include "accessibility_events.h"
#include "flow_programs.h"
#include "korvel_fixture.h"
#include "ui/flow/flow_layouter.h"
#include "ui/flow/flow_picture.h"
#include "ui/flow/flow_view.h"

namespace {

class FlowViewTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        // Every test starts from the same small program, so the block numbers and texts below
        // hold.
        document().reset(korvel::SmallFlowProgram(), false);
    }

    ProgramDocument& document() { return mainWindow().document(); }
    FlowWindow& window() { return windows->flowView(); }
    FlowView& view() { return window().view(); }
    FlowLayouter& layouter() { return window().layouter(); }

    // Waits for the layout of the program as it is now.
    void WaitForLayout()
    {
        // Not busy alone is not enough: the picture must also show the flow of the program as it
        // is now, which a layout still queued would not. The wait gives up after ten seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !layouter().busy() && layouter().picture().flow() == layouter().flow(); }, 10000));
    }

    void ShowFlow()
    {
        ShowMainWindow();
        // Opening the flow window goes through the main window's action, as a user would.
        Trigger(mainWindow(), "Flow1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // The view needs focus for the key clicks the tests send to it.
        QApplication::setActiveWindow(&window());
        view().setFocus();
        WaitForLayout();
    }

    // A word with the jump type changed, or the ALU's function.
    korvel::CommandWord WithJump(int entry, int type, int constant)
    {
        // The entry's word is decoded, its jump type and constant replaced, and encoded again, so
        // its other fields stay as they were.
        korvel::CommandFields fields = korvel::DecodeCommand(document().entry(entry).word);
        fields.JumpType = static_cast<std::uint8_t>(type);
        fields.Constant = static_cast<std::uint8_t>(constant);
        return korvel::EncodeCommand(fields);
    }
};

TEST_F(FlowViewTest, TheCurrentEntrysBlockIsMarkedAndAClickOrReturnMakesABlockCurrent)
{
    ShowFlow();
    document().setCurrentEntry(3);
    // Making entry 3 current marks its block, moves the keyboard place there and scrolls it into
    // view.
    EXPECT_EQ(view().marks().currentBlock, 3);
    EXPECT_EQ(view().focusBlock(), 3);
    EXPECT_TRUE(view().viewport()->rect().intersects(view().blockRectInView(3)));

    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, view().blockRectInView(5).center());
    EXPECT_EQ(document().currentEntry(), 5);
    // A drag pans and chooses nothing.
    const QPoint from = view().blockRectInView(1).center();
    // The press, a 40-pixel move and the release make a drag; the current entry must stay 5.
    QTest::mousePress(view().viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view().viewport(), from + QPoint(40, 40));
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, from + QPoint(40, 40));
    EXPECT_EQ(document().currentEntry(), 5);

    // Home goes to the first block; two Downs land on block 2.
    QTest::keyClick(&view(), Qt::Key_Home);
    QTest::keyClick(&view(), Qt::Key_Down);
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_EQ(view().focusBlock(), 2);
    EXPECT_EQ(document().currentEntry(), 5) << "the arrows only move the keyboard's place";
    // Return makes the block under the keyboard place current.
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(document().currentEntry(), 2);
    QSignalSpy breakpoints(&view(), &FlowView::breakpointToggleRequested);
    // F9 asks for a breakpoint at the focused block; the test also checks that the document's
    // breakpoint set now holds entry 2.
    QTest::keyClick(&view(), Qt::Key_F9);
    ASSERT_EQ(breakpoints.size(), 1);
    EXPECT_EQ(breakpoints.front().front().toInt(), 2);
    EXPECT_EQ(document().breakpoints().entries(), (std::set<int>{2})) << "the trace's breakpoint is set there";
}

TEST_F(FlowViewTest, AnEditThatChangesNoJumpRepaintsAndAJumpEditLaysOutAnew)
{
    ShowFlow();
    const int started = layouter().layoutsStarted();
    QSignalSpy repaints(&layouter(), &FlowLayouter::repaintNeeded);
    // A comment and the ALU bits of a word change no jump, so the flow stays the same and each
    // edit only needs a repaint: two in all.
    document().setComment(0, korvel::SharedString(korvel::MakeCommentLine("Begin", 0xFF0000)));
    korvel::CommandWord alu = document().entry(1).word;
    // Flipping the low four bits of byte 2 changes the word without touching its jump fields.
    alu[2] ^= 0x0F;  // the ALU's bits, no jump's
    document().setWord(1, alu);
    EXPECT_EQ(layouter().layoutsStarted(), started);
    EXPECT_EQ(repaints.size(), 2);

    // A new jump type and constant for entry 0 change the flow, so one more layout starts and runs
    // at once.
    document().setWord(0, WithJump(0, 1, 4));
    EXPECT_EQ(layouter().layoutsStarted(), started + 1);
    EXPECT_TRUE(layouter().busy()) << "the layout runs off the window's thread";
    WaitForLayout();
    // The finished picture must show the flow built from the program as it is now.
    EXPECT_EQ(layouter().picture().flow(), korvel::BuildProgramFlow(document().program()));
}

// A flow of more blocks than Graphviz lays out in good time is not laid out, and says so; a
// program of a usual size is laid out again.
TEST_F(FlowViewTest, AFlowTooLargeToLayOutSaysSoAndStartsNoLayout)
{
    ShowFlow();
    const int started = layouter().layoutsStarted();
    // One entry more than the limit, each a returning entry and so a block of its own, goes just
    // past what the layouter accepts.
    korvel::Microprogram returns(FlowLayouter::kMostBlocksLaidOut + 1, korvel::MakeEmptyEntry());
    for (korvel::ProgramEntry& entry : returns) entry.word[8] = 4;  // each returns: a block each
    document().reset(returns, false);
    EXPECT_EQ(layouter().layoutsStarted(), started);
    // No layout starts, the view is empty, and the state label names the block count.
    EXPECT_EQ(view().blockCount(), 0);
    const QString state = Child<QLabel>(window(), "FlowState").text();
    EXPECT_TRUE(state.contains(QString::number(FlowLayouter::kMostBlocksLaidOut + 1))) << state.toStdString();
    // A program of the usual size is laid out again.
    document().reset(korvel::SmallFlowProgram(), false);
    WaitForLayout();
    EXPECT_EQ(layouter().layoutsStarted(), started + 1);
    EXPECT_GT(view().blockCount(), 0);
}

TEST_F(FlowViewTest, WhileALayoutRunsOnlyTheNewestFlowWaits)
{
    ShowFlow();
    const int started = layouter().layoutsStarted();
    QSignalSpy laidOut(&layouter(), &FlowLayouter::laidOut);
    // Four jump edits to entry 3 in a row: the first starts a layout, and each later one replaces
    // the flow waiting behind it, so two layouts start in all.
    for (int constant : {4, 5, 3, 2}) document().setWord(3, WithJump(3, 1, constant));
    WaitForLayout();
    EXPECT_EQ(layouter().layoutsStarted(), started + 2);
    // The first layout's result is dropped because a newer flow followed it; only the second is
    // shown.
    EXPECT_EQ(laidOut.size(), 1) << "the layout overtaken is dropped";
    EXPECT_EQ(layouter().picture().flow(), korvel::BuildProgramFlow(document().program()));
}

TEST_F(FlowViewTest, ZoomFollowsTheKeysTheWheelAndFit)
{
    ShowFlow();
    const double before = view().zoom();
    // Each Ctrl+Plus multiplies the zoom by 1.25 and each Ctrl+Minus divides by it.
    QTest::keyClick(&view(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view().zoom(), before * 1.25);
    QTest::keyClick(&view(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&view(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view().zoom(), before / 1.25);
    const QPointF at = view().viewport()->rect().center();
    // An angle delta of 240 is two wheel notches of 120: from before / 1.25 two zoom steps give
    // before * 1.25.
    QWheelEvent wheel(at, view().viewport()->mapToGlobal(at), {}, QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view().viewport(), &wheel);
    EXPECT_DOUBLE_EQ(view().zoom(), before * 1.25);

    // The window is made small, and the events are processed so the viewport takes its new size
    // before the fit.
    window().resize(200, 150);
    QCoreApplication::processEvents();
    // Ctrl+0 fits the scene into the viewport, which here needs a zoom below 1; each side may be
    // one pixel over for rounding.
    QTest::keyClick(&view(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_LT(view().zoom(), 1.0);
    EXPECT_LE(view().sceneRect().width() * view().zoom(), view().viewport()->width() + 1);
    EXPECT_LE(view().sceneRect().height() * view().zoom(), view().viewport()->height() + 1);
}

TEST_F(FlowViewTest, ScreenReadersReadTheBlocksAsAListAndOpenThem)
{
    // The events object is set up before the window is shown.
    const AccessibilityEvents events;
    ShowFlow();
    // The view reads as a list of the six blocks, with each block's name and its edges in the
    // interface's language.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 6);
    struct Case {
        int block;
        const char* name;
        const char* edges;
    };
    // "As in the original" says what the original did not have in Russian.
    const Case cases[] = {
        {0, "0, Start", "переход к 1"},
        {1, "1", "переход к 3 при Z = 0, иначе к 2"},
        {2, "2, Call <sub> & go", "переход к 5 (вызов), после возврата к 3"},
        {4, "4, недостижим, ошибка", "переход к адресу за концом программы"},
        {5, "5, Пуск", "переход к адресу из стека (возврат)"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* block = list->child(c.block);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->role(), QAccessible::ListItem);
        EXPECT_EQ(block->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(block->text(QAccessible::Description), QString::fromUtf8(c.edges));
        EXPECT_EQ(list->indexOfChild(block), c.block);
    }
    QAccessibleInterface* third = list->child(3);
    // Pressing block 3 through its action makes entry 3 current and gives that block both
    // selection and focus.
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(document().currentEntry(), 3);
    EXPECT_TRUE(third->state().selected);
    EXPECT_TRUE(third->state().focused);
    EXPECT_EQ(list->focusChild(), third);
}

TEST_F(FlowViewTest, ExportWritesSvgOrPngAllOrNothing)
{
    ShowMainWindow();
    const QString svg = Path(QStringLiteral("flow.svg"));
    const QString png = Path(QStringLiteral("flow.png"));
    // The two save prompts are answered in order: the first export goes to the SVG file, the
    // second to the PNG file.
    prompts.saveFiles = {svg, png};
    Trigger(mainWindow(), "ExportFlow1");
    Trigger(mainWindow(), "ExportFlow1");
    ASSERT_EQ(prompts.fileRequests.size(), 2U);
    // The file prompt offers PNG as well as SVG.
    EXPECT_TRUE(prompts.fileRequests.front().filter.contains(QStringLiteral("*.png")));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    EXPECT_TRUE(svgBytes.contains("<svg"));
    // The SVG labels use the interface's language.
    EXPECT_TRUE(svgBytes.contains("после возврата")) << "the labels speak the interface's language";
    QFile pngFile(png);
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    // The PNG file starts with the standard PNG signature.
    EXPECT_TRUE(pngFile.readAll().startsWith("\x89PNG"));
    // Neither export shows a message.
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
