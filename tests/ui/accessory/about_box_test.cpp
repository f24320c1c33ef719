/*
 * Checks the about dialog's title, fixed size, label text and picture. It then presses Return,
 * Enter, Space and A, which must leave the dialog open, and Escape, which must close it with a
 * Rejected result.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ui/accessory/about_box.h"

namespace {

TEST(AboutBoxTest, ClosesOnEscapeOnly)
{
    AboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Korvel"));
    EXPECT_EQ(about.size(), QSize(499, 157));
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Korvel "))) << texts.join(QLatin1Char('|')).toStdString();
    const QLabel* image = about.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A}) {
        QTest::keyClick(&about, key);
        // Streaming the key prints its code, so a failure tells which key closed the dialog.
        EXPECT_TRUE(about.isVisible()) << key;
    }
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

}  // namespace
