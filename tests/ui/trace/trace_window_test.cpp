/*
 * Drives the trace window, which steps a loaded microprogram through its sequencer. F10 takes one
 * step, while F5 runs until a breakpoint or the run step limit. F9 and the list's row menu toggle
 * breakpoints, condition toggles or per-jump questions choose branches, and reset clears the path.
 * JumpEntry builds words that only jump. The fixture loads a four-entry loop, opens the window
 * with the Trace1 action and checks both list models. Answers to questions come from the fixture's
 * prompts queues, which a test fills before stepping.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "korvel_fixture.h"
#include "ui/main/command_list.h"
#include "ui/trace/trace_session.h"
#include "ui/trace/trace_texts.h"
#include "ui/widgets/interface_text.h"

namespace {

// A word that only jumps: the type, the constant and the condition JumpCond selects.
korvel::ProgramEntry JumpEntry(int type, int constant = 0, int jumpCond = 0)
{
    // The word starts empty. jumpCond goes into the high nibble of byte 5 with the low nibble
    // kept, the type goes into byte 8 and the constant into byte 9.
    korvel::CommandWord word = korvel::kEmptyCommandWord;
    word[5] = static_cast<std::uint8_t>((word[5] & 0x0F) | (jumpCond << 4));
    word[8] = static_cast<std::uint8_t>(type);
    word[9] = static_cast<std::uint8_t>(constant);
    return {korvel::SharedString(""), word};
}

class TraceWindowTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        // Load Сч/РгА with 2, a body at 1, repeat it while Сч/РгА ≠ 0, then stay at 3.
        document().reset({JumpEntry(6, 2), JumpEntry(0), JumpEntry(13, 1), JumpEntry(1, 3)}, false);
        Trigger(mainWindow(), "Trace1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&trace()));
        CheckModel(Child<QListView>(trace(), "TracePath").model());
        CheckModel(Child<QListView>(trace(), "TraceStack").model());
    }

    TraceWindow& trace() { return windows->trace(); }
    TraceSession& session() { return trace().session(); }
    ProgramDocument& document() { return mainWindow().document(); }
    QAbstractItemView& list() { return Child<QAbstractItemView>(mainWindow(), "ListBox1"); }
    QString Shown(const char* label) { return Child<QLabel>(trace(), label).text(); }

    // A key pressed in the window, as the user does with the window active.
    static void Press(QWidget& window, Qt::Key key)
    {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key);
    }
    void RunToTheEnd()
    {
        Press(trace(), Qt::Key_F5);
        // A run may take many steps, so up to ten seconds are allowed for it to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!session().isRunning(), 10000);
    }
};

TEST_F(TraceWindowTest, F10StepsAndTheCurrentEntryFollows)
{
    // Starting at 0, the steps leave for 1, 2, 1, 2, 1, 2, 3 and then stay at 3, which makes eight
    // steps.
    const int expected[] = {1, 2, 1, 2, 1, 2, 3, 3};  // the body runs 2 + 1 times
    for (const int entry : expected) {
        Press(trace(), Qt::Key_F10);
        EXPECT_EQ(session().trace().address(), entry);
        EXPECT_EQ(document().currentEntry(), entry);
        EXPECT_EQ(list().currentIndex().row(), entry);
        EXPECT_EQ(Shown("TraceAddress"), EntryName(entry));
    }
    EXPECT_EQ(Shown("TraceCounter"), EntryName(0));
    EXPECT_EQ(Shown("TraceSteps"), QStringLiteral("8"));
    // The path, the last step first.
    const QAbstractItemModel& path = *Child<QListView>(trace(), "TracePath").model();
    ASSERT_EQ(path.rowCount(), 8);
    EXPECT_EQ(path.index(0, 0).data().toString(), EntryName(3));
    EXPECT_EQ(path.index(7, 0).data().toString(), EntryName(0));

    // Reset returns both the trace address and the current entry to 0 and empties the path.
    Child<QAction>(trace(), "TraceReset").trigger();
    EXPECT_EQ(session().trace().address(), 0);
    EXPECT_EQ(document().currentEntry(), 0);
    EXPECT_EQ(path.rowCount(), 0);
}

TEST_F(TraceWindowTest, F5RunsToABreakpointSetWithF9OnTheList)
{
    document().setCurrentEntry(2);
    // F9, pressed with the main window active, toggles a breakpoint at the current entry. The list
    // model reports it through its role and its accessible description.
    Press(mainWindow(), Qt::Key_F9);
    EXPECT_TRUE(document().breakpoints().contains(2));
    EXPECT_TRUE(list().model()->index(2, 0).data(CommandListModel::BreakpointRole).toBool());
    EXPECT_TRUE(list().model()->index(2, 0).data(Qt::AccessibleDescriptionRole).toString().contains(Ui("Breakpoint")));

    // The first run stops at 2 after two steps. The second run must step off the breakpoint and
    // goes 2 to 1 to 2, giving four steps in all.
    RunToTheEnd();
    EXPECT_EQ(document().currentEntry(), 2);
    EXPECT_EQ(Shown("TraceNote"), Ui("Stopped at the breakpoint at %1").arg(EntryName(2)));
    RunToTheEnd();  // once round the loop
    EXPECT_EQ(session().trace().stepCount(), 4);

    // The row's pop-up menu sets a breakpoint at the row under the pointer, not the current one.
    document().breakpoints().toggle(2);
    const QRect row3 = list().visualRect(list().model()->index(3, 0));
    // The menu is requested at row 3's centre while entry 2 stays current, so RowBreakpoint must
    // use the row under the pointer.
    emit list().customContextMenuRequested(row3.center());
    auto& menu = Child<QMenu>(list(), "ListRowMenu");
    Child<QAction>(menu, "RowBreakpoint").trigger();
    menu.close();
    EXPECT_EQ(document().breakpoints().entries(), std::set<int>{3});
    RunToTheEnd();
    EXPECT_EQ(session().trace().address(), 3);

    // Without a breakpoint on its way an endless loop ends after the most steps a run takes.
    document().breakpoints().toggle(3);
    RunToTheEnd();
    EXPECT_EQ(session().trace().stepCount(), 7 + TraceSession::kMostRunSteps);
    EXPECT_EQ(Shown("TraceNote"), Ui("Ran %1 steps without coming to a breakpoint: Run goes on from here").arg(TraceSession::kMostRunSteps));
}

TEST_F(TraceWindowTest, TheTogglesAreTheConditionsUnlessEachJumpAsks)
{
    // On Z = 0 jump to 2, on Z = 1 go on to 1.
    document().reset({JumpEntry(8, 2, 2), JumpEntry(1, 0), JumpEntry(1, 0)}, false);
    auto& z = Child<QToolButton>(trace(), "TraceCondition2");
    EXPECT_EQ(z.text(), ConditionLabel(2));
    // With the toggles as they start, Z reads 0 and the jump to 2 is taken; one click flips Z, and
    // the step then goes on to 1.
    Press(trace(), Qt::Key_F10);
    EXPECT_EQ(document().currentEntry(), 2);
    Child<QAction>(trace(), "TraceReset").trigger();
    QTest::mouseClick(&z, Qt::LeftButton);
    Press(trace(), Qt::Key_F10);
    EXPECT_EQ(document().currentEntry(), 1);

    // Asked, the answer counts and the toggles do not.
    Child<QAction>(trace(), "TraceReset").trigger();
    auto& ask = Child<QCheckBox>(trace(), "TraceAskConditions");
    // Asking per jump disables the toggles. The queued answer 0 takes the jump to 2, and the
    // nullopt that follows cancels the next question.
    ask.click();
    EXPECT_FALSE(z.isEnabled());
    prompts.choices = {0, std::nullopt};
    Press(trace(), Qt::Key_F10);
    EXPECT_EQ(document().currentEntry(), 2);
    ASSERT_EQ(prompts.choiceQuestions.size(), 1U);
    EXPECT_EQ(prompts.choiceQuestions[0], ConditionQuestion(0, 2, false));
    EXPECT_EQ(prompts.choiceOffers[0], (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    // A cancelled question leaves the trace where it was.
    Child<QAction>(trace(), "TraceReset").trigger();
    Press(trace(), Qt::Key_F10);
    EXPECT_EQ(session().trace().address(), 0);
    EXPECT_EQ(Shown("TraceNote"), Ui("The step was not taken: the question was cancelled"));
    // Both queued answers must have been used, the cancel included.
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(TraceWindowTest, AModifiedAddressAsksItsBitsOnceUntilReset)
{
    korvel::ProgramEntry modified = JumpEntry(1, 0x04);
    // With constant 4 and the answer 3 for the two bits, the jump lands on 4 | 3 = 7; the question
    // offers 0 to 3.
    modified.word[8] |= 0x10;  // the opcode gives bits 0 and 1
    document().reset({modified, JumpEntry(0), JumpEntry(0), JumpEntry(0), JumpEntry(0), JumpEntry(0), JumpEntry(0), JumpEntry(1, 0)}, false);
    prompts.numbers = {3};
    Press(trace(), Qt::Key_F10);
    EXPECT_EQ(document().currentEntry(), 7);
    ASSERT_EQ(prompts.numberRanges.size(), 1U);
    EXPECT_EQ(prompts.numberRanges[0], (std::pair<int, int>{0, 3}));
    EXPECT_EQ(prompts.numberPrompts[0], AddressBitsQuestion(0, korvel::AddressBitsSource::Opcode));
    Press(trace(), Qt::Key_F10);
    // Entry 7 jumps to 0, and 0 jumps back to 7 using the bits already given, so no second
    // question is asked until reset.
    Press(trace(), Qt::Key_F10);  // the bits are known: nothing asked
    EXPECT_EQ(document().currentEntry(), 7);
    EXPECT_EQ(Shown("TraceGiven"), GivenValues(session().trace()));
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(TraceWindowTest, APathRowMakesItsEntryCurrent)
{
    // Three steps go 0 to 1 to 2 to 1, so the path rows read 2, 1 and 0, and row 2 is the step
    // from 0.
    for (int i = 0; i < 3; ++i) Press(trace(), Qt::Key_F10);
    auto& path = Child<QListView>(trace(), "TracePath");
    const QModelIndex first = path.model()->index(2, 0);  // the step from 0
    QTest::mouseClick(path.viewport(), Qt::LeftButton, {}, path.visualRect(first).center());
    EXPECT_EQ(document().currentEntry(), 0);
    EXPECT_EQ(session().trace().address(), 1);  // the trace stays where it is
}

TEST_F(TraceWindowTest, AShorterProgramStopsTheTraceWhereItStands)
{
    for (int i = 0; i < 3; ++i) Press(trace(), Qt::Key_F10);
    // Three steps leave the trace at 1; cutting the program to one entry puts that address outside
    // it. The stop note is shown, and further F10 presses do not move the trace.
    document().changeSize(1);
    EXPECT_EQ(Shown("TraceNote"), StopNote({korvel::TraceOutcome::Kind::Stopped, 0, {}, 0, {}, korvel::TraceStop::OutsideProgram, 0}, 1, 16, 1));
    Press(trace(), Qt::Key_F10);
    EXPECT_EQ(session().trace().address(), 1);
}

TEST_F(TraceWindowTest, TheWindowSaysWhatItFollowsAndNamesItsControls)
{
    EXPECT_EQ(Shown("TraceScope"),
              Ui("The trace follows the sequencer only: the ALU, the flags and the RAM are not computed; a condition is what you set."));
    // The stack depth limit starts at 16. Each listed control must expose a non-empty accessible
    // name.
    EXPECT_EQ(Child<QSpinBox>(trace(), "TraceDepthLimit").value(), 16);
    QStringList names;
    for (const char* control : {"TraceStepButton", "TraceRunButton", "TraceResetButton", "TraceCondition0", "TraceCondition4", "TraceCondition7",
                                "TraceAskConditions", "TraceDepthLimit", "TraceStack", "TracePath"}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Child<QWidget>(trace(), control));
        ASSERT_NE(accessible, nullptr) << control;
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control;
        names << accessible->text(QAccessible::Name);
    }
    EXPECT_TRUE(names.contains(Ui("Condition %1").arg(ConditionLabel(4))));
    EXPECT_TRUE(names.contains(Ui("Stack depth limit")));
    EXPECT_TRUE(names.contains(Ui("Path, the last step first")));
}

}  // namespace
