/*
 * Checks the main window's panel as Qt's accessibility interfaces present it. Tests cover the hex
 * field's read value, toggle actions and key presses that change the stored command word, the
 * roles, names and states that buttons report, and the constant list popup's height. SetUp shows
 * the main window and loads a one-entry program holding the empty word. Each test therefore starts
 * from that word and reads entry 0 back through Stored.
 */
#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>

#include "korvel_fixture.h"
#include "ui/main/field_panel.h"
#include "ui/widgets/constant_combo_box.h"
#include "ui/widgets/speed_button.h"
#include "ui/widgets/trigger_button.h"
#include "ui/main/form_names.h"

namespace {

// The panel as a screen reader or a test robot sees and drives it.
class AccessibilityTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        mainWindow().document().reset({{korvel::SharedString("c"), korvel::kEmptyCommandWord}}, false);
    }

    korvel::CommandWord Stored() { return mainWindow().document().entry(0).word; }

    static QAccessibleInterface& Accessible(QObject* object)
    {
        // Throwing on a null interface turns a widget without an accessibility interface into a
        // test failure rather than a null dereference.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        if (accessible == nullptr) throw std::runtime_error("no accessible interface");
        return *accessible;
    }
    static void Toggle(QObject* button)
    {
        QAccessibleActionInterface* actions = Accessible(button).actionInterface();
        ASSERT_NE(actions, nullptr);
        // The button must offer the toggle action before it is done, as an assistive tool would
        // find it.
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    }
};

TEST_F(AccessibilityTest, TheHexFieldReadsAsItIsShown)
{
    // The Value text must equal what the field shows, the word's ten bytes in hex joined by
    // dashes.
    EXPECT_EQ(Accessible(Control<QLineEdit>(form_names::kHexField)).text(QAccessible::Value), QStringLiteral("00-0C-00-00-00-00-00-48-00-00"));
}

TEST_F(AccessibilityTest, ToggleActionsChangeTheWordLikeAClick)
{
    // A toggle, a button of a radio group, a trigger.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{Control<SpeedButton>(form_names::kSignExtend), Control<SpeedButton>(form_names::kRSourceRegisters), Control<TriggerButton>(form_names::kTrigger1)}) {
        // Each button is compared with the word just before its own toggle, so the three changes
        // are checked one at a time.
        const korvel::CommandWord was = Stored();
        Toggle(button);
        EXPECT_NE(Stored(), was) << button->objectName().toStdString();
    }
    // After its toggle action, the radio-group button is the checked one of its group.
    EXPECT_TRUE(Control<SpeedButton>(form_names::kRSourceRegisters)->isChecked());
    // A key press acts the same.
    const korvel::CommandWord was = Stored();
    Control<SpeedButton>(form_names::kRegisterWriteLow)->setFocus();
    // Space on the focused button must change the word just as the toggle action did.
    QTest::keyClick(Control<SpeedButton>(form_names::kRegisterWriteLow), Qt::Key_Space);
    EXPECT_NE(Stored(), was);
}

TEST_F(AccessibilityTest, ButtonsTellTheirRoleNameAndState)
{
    EXPECT_EQ(Accessible(Control<SpeedButton>(form_names::kRSourceZero)).role(), QAccessible::RadioButton);
    EXPECT_EQ(Accessible(Control<SpeedButton>(form_names::kSignExtend)).role(), QAccessible::CheckBox);
    EXPECT_TRUE(Accessible(Control<SpeedButton>(form_names::kCounterHold)).state().checked);  // the empty word holds the counter

    QAccessibleInterface& trigger = Accessible(Control<TriggerButton>(form_names::kTrigger2));
    EXPECT_EQ(trigger.text(QAccessible::Name), QStringLiteral("2"));
    EXPECT_EQ(trigger.text(QAccessible::Value), QStringLiteral("Grayed"));
    // A trigger starts partly checked, reported both as the Value text Grayed and as
    // checkStateMixed. One click moves it to Checked while its Name stays 2.
    EXPECT_TRUE(trigger.state().checkStateMixed);
    QTest::mouseClick(Control<TriggerButton>(form_names::kTrigger2), Qt::LeftButton);
    EXPECT_EQ(trigger.text(QAccessible::Name), QStringLiteral("2"));
    EXPECT_EQ(trigger.text(QAccessible::Value), QStringLiteral("Checked"));
}

TEST_F(AccessibilityTest, TheConstantListOpensWithSixteenRows)
{
    QComboBox& list = *Control<ConstantComboBox>(form_names::kConstantHexadecimal);
    list.showPopup();
    QAbstractItemView& rows = *list.view();
    const int rowHeight = rows.sizeHintForRow(0);
    // Allowing 15 to 17 row heights leaves room for frames and margins while still requiring about
    // sixteen rows in view.
    EXPECT_LE(rows.viewport()->height(), 17 * rowHeight);
    EXPECT_GE(rows.viewport()->height(), 15 * rowHeight);
    list.hidePopup();
}

}  // namespace
