#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

#include "korvel_fixture.h"

namespace {

class HelpTest : public KorvelFixture {};

TEST_F(HelpTest, HelpCommandsOpenTheGuideAtTheirTopics)
{
    ShowMainWindow();
    form1().Contents1->trigger();
    EXPECT_TRUE(windows->help.isVisible());
    EXPECT_EQ(windows->help.CurrentTopic(), QStringLiteral("glav"));
    EXPECT_FALSE(windows->help.Browser->toPlainText().isEmpty());

    form1().HowtoUseHelp1->trigger();
    EXPECT_EQ(windows->help.CurrentTopic(), QStringLiteral("using_help"));
    windows->help.BackButton->click();
    EXPECT_EQ(windows->help.CurrentTopic(), QStringLiteral("glav"));

    form1().SearchforHelpOn1->trigger();
    EXPECT_EQ(windows->help.CurrentTopic(), QStringLiteral("glav"));

    form1().About1->trigger();
    EXPECT_EQ(prompts.aboutBoxes, 1);
}

TEST_F(HelpTest, EveryGuidePageLinksOnlyToPagesThatExist)
{
    for (const char* page : {"glav", "main_window", "field_panel", "files", "full_view", "custom_editor",
                             "calculator_about", "using_help", "settings"}) {
        windows->help.ShowTopic(QString::fromLatin1(page));
        const QString html = windows->help.Browser->toHtml();
        EXPECT_FALSE(windows->help.Browser->toPlainText().isEmpty()) << page;
        const QRegularExpression link(QStringLiteral("href=\"([a-z_]+)\\.html"));
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/%1.html").arg(target))) << page << " -> " << target.toStdString();
        }
    }
}

}  // namespace
