/*
 * Checks what assistive tools see of the application's windows. Each secondary window, once shown,
 * must report the Window role and use its title as its name, and the full view's grid must keep
 * the Table role. The help browser must offer its page as read-only text whose opening lines match
 * what the widget displays.
 */
#include <functional>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTextBrowser>

#include "app/help_window.h"
#include "korvel_fixture.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/check_window.h"

namespace {

class WindowAccessibilityTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        // The main window is shown first because the check window is opened through one of its
        // actions and found as its child.
        ShowMainWindow();
    }

    // Throws rather than returning null, so a widget with no accessible interface fails its test
    // at once instead of being dereferenced.
    static QAccessibleInterface& AccessibleOf(QObject& object)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
        if (accessible == nullptr) throw std::runtime_error("no accessible interface");
        return *accessible;
    }
};

TEST_F(WindowAccessibilityTest, WindowsBesideTheMainOneAreWindowsNamedByTheirTitles)
{
    // Each entry pairs a label, used only in failure messages, with a function that shows one
    // window and returns it. The check window is reached by triggering the main window's action
    // and then looking it up by object name.
    const std::initializer_list<std::pair<const char*, std::function<QWidget&()>>> windowsToOpen = {
        {"full view", [this]() -> QWidget& { windows->fullView().show(); return windows->fullView(); }},
        {"trace", [this]() -> QWidget& { windows->trace().show(); return windows->trace(); }},
        {"check window", [this]() -> QWidget& {
             Trigger(mainWindow(), "Checkprogram1");
             return Child<CheckWindow>(mainWindow(), "CheckWindow");
         }},
        {"help", [this]() -> QWidget& { windows->help().showTopic(QStringLiteral("glav")); return windows->help(); }},
    };
    for (const auto& [name, openWindow] : windowsToOpen) {
        QWidget& window = openWindow();
        // ASSERT ends the test at the first window that never appears, because its role and name
        // would mean nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
        QAccessibleInterface& accessible = AccessibleOf(window);
        EXPECT_EQ(accessible.role(), QAccessible::Window) << name;
        EXPECT_EQ(accessible.text(QAccessible::Name), window.windowTitle()) << name;
    }
    // A window's own parts keep the roles Qt gives them.
    EXPECT_EQ(AccessibleOf(windows->fullView().grid()).role(), QAccessible::Table);
}

TEST_F(WindowAccessibilityTest, TheHelpPageReadsAsText)
{
    windows->help().showTopic(QStringLiteral("glav"));
    auto& browser = Child<QTextBrowser>(windows->help(), "Browser");
    // An empty page would make the line comparison below pass with nothing to compare, so the test
    // stops here.
    ASSERT_FALSE(browser.toPlainText().isEmpty());

    QAccessibleTextInterface* text = AccessibleOf(browser).textInterface();
    ASSERT_NE(text, nullptr);
    // The page's opening lines, as a screen reader reads them.
    const QString read = text->text(0, text->characterCount());
    // Only the first two lines of the plain text are checked, each trimmed and looked for as a
    // substring of everything the text interface reads. This way, differences in spacing between
    // the two renderings do not matter.
    for (const QString& line : browser.toPlainText().split(QLatin1Char('\n')).mid(0, 2)) {
        EXPECT_TRUE(read.contains(line.trimmed())) << line.toStdString();
    }
    EXPECT_TRUE(AccessibleOf(browser).state().readOnly);
}

}  // namespace
