/*
 * Checks the help window as the main window drives it: help commands open their topics, guide
 * pages link only to pages that exist, and the pages state the same size limits and hex-field
 * rules the editors enforce. Pages are read from Qt resources under :/help/, optionally prefixed
 * by an edition folder. The size test learns the real limits by cancelling both size dialogs and
 * reading the maximums they were offered.
 */
#include <set>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

#include "korvel_fixture.h"
#include "ui/main/form_names.h"

namespace {

class HelpTest : public KorvelFixture {
protected:
    // Looks up the help window's child named "Browser" on each call.
    QTextBrowser& browser() { return Child<QTextBrowser>(windows->help(), "Browser"); }
};

TEST_F(HelpTest, HelpCommandsOpenTheGuideAtTheirTopics)
{
    ShowMainWindow();
    Trigger(mainWindow(), "Contents1");
    EXPECT_TRUE(windows->help().isVisible());
    // glav is the topic the contents command opens.
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("glav"));
    EXPECT_FALSE(browser().toPlainText().isEmpty());

    Trigger(mainWindow(), "HowtoUseHelp1");
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("using_help"));
    // Back returns to the topic shown before using_help.
    QTest::mouseClick(&Child<QToolButton>(windows->help(), "BackButton"), Qt::LeftButton);
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("glav"));

    Trigger(mainWindow(), "SearchforHelpOn1");
    // Search for help leaves the guide at the contents topic.
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("glav"));

    Trigger(mainWindow(), "About1");
    // The about box goes through prompts, so it is counted rather than shown.
    EXPECT_EQ(prompts.aboutBoxes, 1);
}

// "As in the original" shows the items the original did not have in Russian, and so does its guide.
TEST_F(HelpTest, TheGuideNamesTheMenuItemsAsTheScreenShowsThem)
{
    ShowMainWindow();
    // Ampersands mark accelerators, so they are removed to match how the guide writes the item.
    const QString item = Child<QAction>(mainWindow(), "Checkprogram1").text().remove(QLatin1Char('&'));
    const QString menu = Child<QMenu>(mainWindow(), "View1").title().remove(QLatin1Char('&'));
    // The displayed item must differ from the English wording, or the check below would pass
    // without testing anything.
    ASSERT_NE(item, QStringLiteral("Check program"));
    windows->help().showTopic(QStringLiteral("checks"));
    // The topic must be served from the edition folder named here.
    EXPECT_TRUE(browser().source().toString().contains(QStringLiteral("/original/")));
    EXPECT_TRUE(browser().toPlainText().contains(menu + QStringLiteral(" > ") + item)) << item.toStdString();
}

TEST_F(HelpTest, EveryGuidePageLinksOnlyToPagesThatExist)
{
    for (const char* page : {"glav", "main_window", "field_panel", "files", "full_view", "flow", "custom_editor",
                             "calculator_about", "using_help", "settings", "checks", "desktop", "trace", "printing"}) {
        windows->help().showTopic(QString::fromLatin1(page));
        const QString html = browser().toHtml();
        EXPECT_FALSE(browser().toPlainText().isEmpty()) << page;
        // Only relative links with lower-case letters and underscores before .html are captured;
        // other links are not checked.
        const QRegularExpression link(QStringLiteral("href=\"([a-z_]+)\\.html"));
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            // Every target must exist as a resource in the root help folder, whichever page links
            // to it.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/%1.html").arg(target))) << page << " -> " << target.toStdString();
        }
    }
}

// The guide's pages, in every edition, as the help window has them.
QString GuidePage(const QString& edition, const char* page)
{
    // An empty edition gives the root page; edition "ru/" and page "files" give
    // :/help/ru/files.html.
    QFile file(QStringLiteral(":/help/%1%2.html").arg(edition, QLatin1String(page)));
    // A missing page records a failure and yields empty text, which then states no sizes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// Every size range a page states ("1 to 255", "от 1 до 255", "between 1 and 255").
std::set<int> StatedSizes(const QString& page)
{
    // At least three digits are required, so "1 to 255" yields 255 while "1 to 16" is not read as
    // a limit.
    static const QRegularExpression range(QStringLiteral("(?:1 to|от 1 до|1 and) (\\d{3,})"));
    std::set<int> sizes;
    for (auto match = range.globalMatch(page); match.hasNext();) sizes.insert(match.next().captured(1).toInt());
    return sizes;
}

TEST_F(HelpTest, TheGuideGivesTheSizesAndKeysTheEditorsTake)
{
    ShowMainWindow();
    // Both answers cancel, yet each dialog still records the maximum it offered.
    prompts.memorySizes = {std::nullopt, std::nullopt};  // both dialogs cancelled
    Trigger(mainWindow(), "Changesize1");
    Trigger(windows->customEditor(), "ChangeSize1");
    ASSERT_EQ(prompts.memorySizeMaximums.size(), 2U);
    // The main window's dialog was triggered first, so its maximum is element 0 and the custom
    // editor's is element 1.
    const int commands = prompts.memorySizeMaximums[0];
    const int bytes = prompts.memorySizeMaximums[1];
    const struct {
        const char* page;
        std::set<int> sizes;
    } pages[] = {{"glav", {commands}}, {"main_window", {commands}}, {"custom_editor", {bytes}}, {"files", {commands, bytes}}};
    for (const QString& edition : {QString(), QStringLiteral("ru/"), QStringLiteral("en/"), QStringLiteral("original/")}) {
        for (const auto& page : pages) {
            EXPECT_EQ(StatedSizes(GuidePage(edition, page.page)), page.sizes) << edition.toStdString() << page.page;
        }
        // The hex field refuses what is not a hexadecimal digit, and the guide says no other.
        EXPECT_FALSE(GuidePage(edition, "field_panel").contains(QStringLiteral("<code>G1</code>"))) << edition.toStdString();
    }
    auto& hex = Child<QLineEdit>(mainWindow(), form_names::kHexField);
    const QString before = hex.text();
    hex.setFocus();
    hex.setCursorPosition(0);
    // Neither G nor Z is a hexadecimal digit, so the field's text must stay as it was.
    QTest::keyClicks(&hex, QStringLiteral("GZ"));
    EXPECT_EQ(hex.text(), before);
}

}  // namespace
