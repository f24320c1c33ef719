// The real question box: Enter gives the answer the caller chose as the default.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/qt_user_prompts.h"
#include "korvel_fixture.h"

namespace {

// Presses Enter in the next question box once it is up.
void PressEnterInNextBox()
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->deleteLater();
        poll->stop();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start(10);
}

TEST(QtUserPromptsTest, EnterGivesTheDefaultAnswer)
{
    using Answer = UserPrompts::Answer;
    for (const Answer preferred : {Answer::Yes, Answer::No, Answer::Cancel}) {
        QtUserPrompts prompts;
        PressEnterInNextBox();
        EXPECT_EQ(prompts.askYesNoCancel(nullptr, QStringLiteral("Korvel"), QStringLiteral("Read it again?"), preferred),
                  preferred)
            << static_cast<int>(preferred);
    }
}

}  // namespace
