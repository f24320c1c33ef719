#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "accessibility_events.h"
#include "ui/print/listing_columns.h"
#include "ui/print/listing_columns_dialog.h"

namespace {

using korvel::Column;

// The settings keep the fields' names; reading takes them whatever their case and order, once
// each, and passes over what is not a field's name.
TEST(ListingColumnsTest, TheSettingsTextNamesTheFields)
{
    EXPECT_EQ(ListingColumnsText({Column::Constant, Column::JumpType}), QStringLiteral("Constant,JumpType"));
    EXPECT_EQ(ListingColumnsText({}), QString());
    const struct {
        const char* text;
        std::vector<Column> columns;
    } cases[] = {
        {"Constant,JumpType", {Column::Constant, Column::JumpType}},
        {" jumptype , CONSTANT,Constant", {Column::Constant, Column::JumpType}},
        {"Address,Nonsense,,RamOp", {Column::RamOp}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ListingColumnsFromText(QString::fromLatin1(c.text)), c.columns) << c.text;
    EXPECT_EQ(ListingColumnsFromText(ListingColumnsText(DefaultListingColumns())), DefaultListingColumns());
}

// The dialog starts from the columns given; a click, the space key and a screen reader's
// toggle each check a column, and "Usual columns" brings back the usual few.
TEST(ListingColumnsTest, TheDialogChecksTheColumnsByClickKeyOrScreenReader)
{
    const AccessibilityEvents screenReader;
    ListingColumnsDialog dialog(QStringLiteral("Print"), {Column::RamOp});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto check = [&dialog](const char* name) { return dialog.findChild<QCheckBox*>(QString::fromLatin1(name)); };
    ASSERT_NE(check("ListingRamOp"), nullptr);
    EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), 41);
    EXPECT_EQ(dialog.columns(), std::vector<Column>{Column::RamOp});
    EXPECT_EQ(check("ListingAluFunc")->toolTip(), QStringLiteral("ALU function: byte 2, bits 0-2"));

    QTest::mouseClick(check("ListingJumpCond"), Qt::LeftButton);
    check("ListingFlagZ")->setFocus();
    QTest::keyClick(check("ListingFlagZ"), Qt::Key_Space);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(check("ListingShifter"));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Shifter"));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(dialog.columns(), (std::vector<Column>{Column::Shifter, Column::RamOp, Column::FlagZ, Column::JumpCond}));

    dialog.findChild<QPushButton*>(QStringLiteral("UsualColumns"))->click();
    EXPECT_EQ(dialog.columns(), DefaultListingColumns());
}

}  // namespace
