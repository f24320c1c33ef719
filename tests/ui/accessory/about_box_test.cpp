#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ui/accessory/about_box.h"

namespace {

TEST(AboutBoxTest, ClosesOnEscapeOnly)
{
    TForm6 about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Korvel"));
    EXPECT_EQ(about.size(), QSize(499, 157));
    EXPECT_EQ(about.ProductName->text(), QStringLiteral("Korvel "));
    EXPECT_FALSE(about.Image1->pixmap().isNull());

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A}) {
        QTest::keyClick(&about, key);
        EXPECT_TRUE(about.isVisible()) << key;
    }
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

}  // namespace
