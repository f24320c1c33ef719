#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>

#include "korvel_fixture.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/field_controls.h"
#include "ui/main/field_panel.h"
#include "ui/shell/file_actions.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/speed_button.h"

namespace {

class MainHistoryTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        korvel::Microprogram program;
        for (const char* comment : {"A", "B", "C", "D"}) program.push_back({korvel::SharedString(comment), {korvel::kEmptyCommandWord}});
        mainWindow().document().reset(std::move(program), false);
        mainWindow().document().setFileName(Path(QStringLiteral("p.mem")));
    }

    // What Save writes now: the program file and its comment file.
    QByteArray Saved()
    {
        EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
        QByteArray bytes;
        for (const char* name : {"p.mem", "p.RML"}) {
            QFile file(Path(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            bytes += file.readAll() + '|';
        }
        return bytes;
    }

    CommandListPanel& list() { return mainWindow().listPanel(); }
    FieldControls& c() { return mainWindow().fieldPanel().controls(); }
    QAction& Undo() { return Child<QAction>(mainWindow(), "Undo1"); }
    QAction& Redo() { return Child<QAction>(mainWindow(), "Redo1"); }

    void ClickRow(int row)
    {
        CommandListView& view = *list().ListBox1;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(row, 0)).center());
    }

    // Does the change, then undoes and redoes it with the keys, in the control that has the focus.
    void ExpectUndoAndRedo(const std::function<void()>& change, QWidget& keys)
    {
        const QByteArray before = Saved();
        change();
        EXPECT_TRUE(mainWindow().document().isModified());
        const QByteArray after = Saved();
        ASSERT_NE(after, before);
        keys.setFocus();
        QTest::keyClick(&keys, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Saved(), before);
        QTest::keyClick(&keys, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Saved(), after);
        QTest::keyClick(&keys, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Saved(), after);
    }
};

TEST_F(MainHistoryTest, UndoAndRedoHeadTheEditMenuNamedAfterTheStep)
{
    QMenu& edit = Child<QMenu>(mainWindow(), "Edit1");
    EXPECT_EQ(edit.actions().at(0), &Undo());
    EXPECT_EQ(edit.actions().at(1), &Redo());
    EXPECT_FALSE(Undo().isEnabled());
    EXPECT_FALSE(Redo().isEnabled());
    EXPECT_FALSE(Undo().statusTip().isEmpty());

    QTest::mouseClick(list().SpeedButton13, Qt::LeftButton);
    EXPECT_TRUE(Undo().isEnabled());
    EXPECT_EQ(Undo().text(), QStringLiteral("Undo Insert"));
    Undo().trigger();
    EXPECT_EQ(Redo().text(), QStringLiteral("Redo Insert"));
    EXPECT_FALSE(Undo().isEnabled());
    EXPECT_EQ(mainWindow().document().size(), 4);
}

TEST_F(MainHistoryTest, EveryEditOfTheListIsUndoneToTheBytesBefore)
{
    ClickRow(1);
    for (QToolButton* button : {list().SpeedButton16, list().SpeedButton15, list().SpeedButton13, list().SpeedButton14}) {
        ExpectUndoAndRedo([button] { QTest::mouseClick(button, Qt::LeftButton); }, *list().ListBox1);
    }
    ExpectUndoAndRedo(
        [this] {
            QTest::mouseClick(list().SpeedButton40, Qt::LeftButton);  // copies the marked entry
            ClickRow(3);
            QTest::mouseClick(list().SpeedButton41, Qt::LeftButton);
        },
        *list().ListBox1);
    prompts.memorySizes = {9, 2};
    ExpectUndoAndRedo([this] { Trigger(mainWindow(), "Changesize1"); }, *list().ListBox1);
    ExpectUndoAndRedo([this] { Trigger(mainWindow(), "Changesize1"); }, *list().ListBox1);
}

TEST_F(MainHistoryTest, PanelHexFieldCommentAndColourAreUndoneInTheirOwnFields)
{
    ClickRow(2);
    ExpectUndoAndRedo([this] { QTest::mouseClick(c().SpeedButton23, Qt::LeftButton); }, *c().SpeedButton23);
    ExpectUndoAndRedo([this] { c().ComboBox4->setCurrentIndex(3); }, *c().ComboBox4);
    ExpectUndoAndRedo(
        [this] {
            c().MaskEdit1->setFocus();
            c().MaskEdit1->setCursorPosition(27);
            QTest::keyClicks(c().MaskEdit1, QStringLiteral("5A"));
        },
        *c().MaskEdit1);
    ExpectUndoAndRedo(
        [this] {
            list().Edit2->setFocus();
            list().Edit2->end(false);
            QTest::keyClicks(list().Edit2, QStringLiteral("-ten chars"));
        },
        *list().Edit2);
    ExpectUndoAndRedo([this] { emit list().ColorComboBox1->activated(9); }, *list().ColorComboBox1);
}

TEST_F(MainHistoryTest, TypingIsOneStepAndUndoShowsTheEntryItActedOn)
{
    ClickRow(2);
    list().Edit2->setFocus();
    list().Edit2->end(false);
    QTest::keyClicks(list().Edit2, QStringLiteral("0123456789"));
    EXPECT_EQ(mainWindow().document().undoStack().count(), 1);
    EXPECT_EQ(Undo().text(), QStringLiteral("Undo typing"));

    ClickRow(0);
    QTest::keyClick(list().Edit2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list().currentIndex(), 2);
    EXPECT_EQ(list().Edit2->text(), QStringLiteral("C"));
    EXPECT_EQ(mainWindow().document().entry(2).comment.view(), "C");
    EXPECT_FALSE(mainWindow().document().isModified());

    // A word typed into the hex field is one step too, and the panel shows the word undone.
    c().MaskEdit1->setFocus();
    c().MaskEdit1->setCursorPosition(0);
    QTest::keyClicks(c().MaskEdit1, QStringLiteral("1234"));
    EXPECT_EQ(mainWindow().document().undoStack().count(), 1);
    Undo().trigger();
    EXPECT_EQ(mainWindow().fieldPanel().word(), korvel::kEmptyCommandWord);
    EXPECT_EQ(c().MaskEdit1->displayText(), QString::fromStdString(korvel::FormatCommandHex(korvel::kEmptyCommandWord)));
}

TEST_F(MainHistoryTest, NewAndOpenStartANewHistory)
{
    QTest::mouseClick(list().SpeedButton13, Qt::LeftButton);
    prompts.answers = {UserPrompts::Answer::No};
    prompts.memorySizes = {3};
    Trigger(mainWindow(), "New1");
    EXPECT_FALSE(Undo().isEnabled());
    EXPECT_FALSE(mainWindow().document().isModified());
}

}  // namespace
