/*
 * Checks that the main window, created on its own with its own QApplication and no shared fixture,
 * shows the expected product title once exposed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/main/main_window.h"

namespace {

TEST(MainWindowTest, OpensWithTheProductTitle)
{
    int argc = 0;
    QApplication application(argc, nullptr);
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvel by Vantor Inc."));
}

}  // namespace
