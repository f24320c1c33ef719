#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

#include "korvel_fixture.h"

namespace {

class HelpTest : public KorvelFixture {
protected:
    QTextBrowser& browser() { return Child<QTextBrowser>(windows->help(), "Browser"); }
};

TEST_F(HelpTest, HelpCommandsOpenTheGuideAtTheirTopics)
{
    ShowMainWindow();
    Trigger(mainWindow(), "Contents1");
    EXPECT_TRUE(windows->help().isVisible());
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("glav"));
    EXPECT_FALSE(browser().toPlainText().isEmpty());

    Trigger(mainWindow(), "HowtoUseHelp1");
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("using_help"));
    QTest::mouseClick(&Child<QToolButton>(windows->help(), "BackButton"), Qt::LeftButton);
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("glav"));

    Trigger(mainWindow(), "SearchforHelpOn1");
    EXPECT_EQ(windows->help().currentTopic(), QStringLiteral("glav"));

    Trigger(mainWindow(), "About1");
    EXPECT_EQ(prompts.aboutBoxes, 1);
}

TEST_F(HelpTest, EveryGuidePageLinksOnlyToPagesThatExist)
{
    for (const char* page : {"glav", "main_window", "field_panel", "files", "full_view", "custom_editor",
                             "calculator_about", "using_help", "settings", "checks", "desktop"}) {
        windows->help().showTopic(QString::fromLatin1(page));
        const QString html = browser().toHtml();
        EXPECT_FALSE(browser().toPlainText().isEmpty()) << page;
        const QRegularExpression link(QStringLiteral("href=\"([a-z_]+)\\.html"));
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/%1.html").arg(target))) << page << " -> " << target.toStdString();
        }
    }
}

}  // namespace
