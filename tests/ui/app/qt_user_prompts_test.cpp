// The real boxes and file dialogs: their titles, icons, default answers and sizes.
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/qt_user_prompts.h"
#include "ui/bridge/interface_messages.h"
#include "ui/print/listing_columns_dialog.h"

namespace {

// What the modal box on top showed; the box is closed as soon as it is seen.
struct SeenBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};

SeenBox CloseTheBoxThatOpens(const std::function<void()>& open)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        seen.seen = true;
        seen.title = box->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(box)) seen.icon = message->icon();
        static_cast<QDialog*>(box)->reject();
    });
    open();
    return seen;
}

// Every box has the application's name as its title, whichever window asks; its icon says
// whether it asks, refuses or reports a command abandoned.
TEST(QtUserPromptsTest, BoxesTakeTheApplicationsNameAndTheIconOfTheirKind)
{
    QtUserPrompts real;
    UserPrompts& prompts = real;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Custom editor"));
    window.show();
    struct Case {
        const char* kind;
        std::function<void()> open;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"question", [&] { (void)prompts.askYesNoCancel(&window, QStringLiteral("Save changes to a.mem?")); }, QMessageBox::Question},
        {"refusal", [&] { prompts.showMessage(&window, QStringLiteral("Can not open a.mem"), QStringLiteral("Why")); }, QMessageBox::Warning},
        {"abandoned", [&] { prompts.showError(&window, QStringLiteral("Cannot create file a.RML.")); }, QMessageBox::Critical},
        {"text", [&] { (void)prompts.askText(&window, QStringLiteral("Bytes per row:"), QStringLiteral("8")); }, QMessageBox::NoIcon},
    };
    ASSERT_EQ(QApplication::applicationName(), QStringLiteral("Korvel"));
    for (const Case& c : cases) {
        const SeenBox box = CloseTheBoxThatOpens(c.open);
        ASSERT_TRUE(box.seen) << c.kind;
        EXPECT_EQ(box.title, QStringLiteral("Korvel")) << c.kind;
        EXPECT_EQ(box.icon, c.icon) << c.kind;
    }
}

// The save dialog refuses a file the request rules out before it asks about replacing it, and
// stays open for another choice. It opens wide enough for its columns and keeps the size the
// user gives it.
TEST(QtUserPromptsTest, SaveDialogRefusesBeforeAskingAndKeepsItsSize)
{
    QTemporaryDir folder;
    const QString comments = folder.filePath(QStringLiteral("prog.RML"));
    QFile existing(comments);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    FileDialogRequest request{QStringLiteral("Export"), QStringLiteral("Any files (*)"), QString(), folder.path(), QString(), true};
    request.refusal = [comments](const QString& path) -> std::optional<QString> {
        if (QFileInfo(path) != QFileInfo(comments)) return std::nullopt;
        return QStringLiteral("It is the program's comment file.");
    };
    QtUserPrompts prompts;

    QStringList boxes;
    bool columnsFit = false;
    bool openAfterRefusal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        const auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        columnsFit = files != nullptr && files->header()->length() <= files->viewport()->width();
        dialog->selectFile(comments);
        QTimer::singleShot(0, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.append(box->text() + QLatin1Char(' ') + box->informativeText());
                box->done(QMessageBox::No);
            }
        });
        static_cast<QDialog*>(dialog)->accept();  // as OK or Enter does
        openAfterRefusal = dialog->isVisible();
        dialog->resize(700, 420);
        dialog->reject();
    });
    EXPECT_EQ(prompts.chooseFileToSave(nullptr, request), std::nullopt);
    EXPECT_TRUE(columnsFit);
    EXPECT_EQ(boxes, QStringList{CannotSaveMessage(comments) + QStringLiteral(" It is the program's comment file.")});
    EXPECT_TRUE(openAfterRefusal);

    QSize reopened;
    QTimer::singleShot(0, [&reopened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            reopened = dialog->size();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    EXPECT_EQ(prompts.chooseFileToOpen(nullptr, request), std::nullopt);
    EXPECT_EQ(reopened, QSize(700, 420));
}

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
        EXPECT_EQ(prompts.askYesNoCancel(nullptr, QStringLiteral("Read it again?"), preferred),
                  preferred)
            << static_cast<int>(preferred);
    }
}

// The columns dialog gives the columns checked when OK is pressed, and nothing on Cancel.
TEST(QtUserPromptsTest, TheListingColumnsAreTheCheckedOnes)
{
    using korvel::Column;
    for (const char* button : {"OkButton", "CancelButton"}) {
        QtUserPrompts prompts;
        QTimer::singleShot(0, [button] {
            auto* dialog = qobject_cast<ListingColumnsDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            dialog->findChild<QAbstractButton*>(QStringLiteral("ListingRamOp"))->click();
            dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        const std::optional<std::vector<Column>> columns = prompts.askListingColumns(nullptr, QStringLiteral("Print"), {Column::Constant});
        if (std::string_view(button) == "OkButton") {
            EXPECT_EQ(columns, (std::vector<Column>{Column::Constant, Column::RamOp}));
        } else {
            EXPECT_EQ(columns, std::nullopt);
        }
    }
}

// The preview has its pages painted on the printer it was given.
TEST(QtUserPromptsTest, ThePreviewPaintsOnThePrinter)
{
    QtUserPrompts prompts;
    QPrinter printer;
    int painted = 0;
    QTimer::singleShot(0, [] {
        if (auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget())) preview->reject();
    });
    prompts.showPrintPreview(nullptr, printer, [&](QPrinter& target) {
        EXPECT_EQ(&target, &printer);
        ++painted;
    });
    EXPECT_GT(painted, 0);
}

}  // namespace
