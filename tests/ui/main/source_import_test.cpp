#include <functional>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>
#include <QTreeView>

#include "accessibility_events.h"
#include "formats/source_reader.h"
#include "formats/source_writer.h"
#include "korvel_fixture.h"
#include "temp_folder.h"
#include "ui/bridge/file_names.h"
#include "ui/bridge/interface_messages.h"
#include "ui/document/program_document.h"
#include "ui/main/source_lines.h"
#include "ui/main/source_messages_window.h"
#include "ui/main/source_models.h"

namespace {

// The source view numbers lines as the source reader does: they end at CR, LF or CR LF.
TEST(SourceLinesTest, LinesEndWhereTheReaderEndsThem)
{
    struct Case {
        const char* text;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
    };
    for (const Case& c : cases) {
        const SourceLines lines{std::string(c.text)};
        std::vector<std::string_view> got;
        for (int line = 0; line < lines.count(); ++line) got.push_back(lines.line(line));
        EXPECT_EQ(got, c.lines) << '"' << c.text << '"';
    }
}

// Entry i has the constant i.
korvel::Microprogram ConstantsCounted(int count)
{
    korvel::Microprogram program = korvel::MakeEmptyProgram(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) program[static_cast<std::size_t>(i)].word[9] = static_cast<std::uint8_t>(i);
    return program;
}

class SourceImportTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        document().reset(ConstantsCounted(2), false);
    }

    ProgramDocument& document() { return mainWindow().document(); }
    QAction& importItem() { return Child<QAction>(mainWindow(), "ImportSource1"); }
    QString Note() { return Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(); }
    SourceMessagesWindow& messages() { return Child<SourceMessagesWindow>(mainWindow(), "SourceMessages"); }

    QString WriteSource(const char* name, const std::string& text)
    {
        const QString path = Path(QString::fromLatin1(name));
        WriteBytes(ToPath(path), text);
        return path;
    }
    // The program's source, then as many comment lines as it takes the reader a while to pass.
    QString WriteLargeSource(const korvel::Microprogram& program)
    {
        std::string text = korvel::WriteProgramSource(program);
        for (int line = 0; line < 200000; ++line) text += "# a note that the reader passes over, one of many\n";
        return WriteSource("large.kms", text);
    }
    void Import(const QString& path)
    {
        prompts.openFiles = {path};
        ASSERT_TRUE(ImportSourceAndWait(mainWindow()));
    }
    // Where the source view stands: the current line, from 1, and whether it is selected and in view.
    int ShownLine()
    {
        QTreeView& view = messages().sourceView();
        const QModelIndex current = view.currentIndex();
        EXPECT_TRUE(view.selectionModel()->isRowSelected(current.row(), {}));
        EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(current)));
        return current.siblingAtColumn(SourceLinesModel::NumberColumn).data().toInt();
    }
};

// The read runs beside the window, whose events go on being handled; what it makes lands
// when it is done, as one step of the history.
TEST_F(SourceImportTest, TheWindowAnswersWhileALargeSourceIsReadAndTheImportIsOneStep)
{
    const korvel::Microprogram imported = ConstantsCounted(200);
    const QString path = WriteLargeSource(imported);
    prompts.openFiles = {path};
    Trigger(mainWindow(), "ImportSource1");
    EXPECT_EQ(document().program(), ConstantsCounted(2));
    EXPECT_FALSE(importItem().isEnabled());  // one import at a time
    const auto& progress = Child<QProgressDialog>(mainWindow(), "ImportProgress");
    EXPECT_FALSE(progress.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    ticker.start(0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return importItem().isEnabled(); }, 120000));
    ticker.stop();
    EXPECT_GT(turns, 0);
    EXPECT_EQ(document().program(), imported);
    EXPECT_EQ(Note(), QStringLiteral("Загружено команд: 200"));
    EXPECT_EQ(mainWindow().findChild<QProgressDialog*>(QStringLiteral("ImportProgress")), nullptr);

    QAction& undo = Child<QAction>(mainWindow(), "Undo1");
    EXPECT_EQ(undo.text(), QStringLiteral("Отменить импорт исходного текста"));
    undo.trigger();
    EXPECT_EQ(document().program(), ConstantsCounted(2));
    EXPECT_FALSE(undo.isEnabled());
}

// The progress box's Cancel, or another program loaded meanwhile, drops what the read makes.
TEST_F(SourceImportTest, ACancelledImportLeavesTheProgramAsItWas)
{
    const QString path = WriteLargeSource(ConstantsCounted(200));
    const struct {
        const char* how;
        std::function<void()> cancel;
        korvel::Microprogram after;
        QString note;
    } cases[] = {
        // As opening a program does.
        {"load", [this] { document().reset(ConstantsCounted(3), false); }, ConstantsCounted(3), QString()},
        // The box shows only once the read has lasted a while; its button is there from the start.
        {"Cancel", [this] { Child<QProgressDialog>(mainWindow(), "ImportProgress").findChild<QPushButton*>()->click(); },
         ConstantsCounted(2), QStringLiteral("Импорт отменён")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        document().reset(ConstantsCounted(2), false);
        prompts.openFiles = {path};
        Trigger(mainWindow(), "ImportSource1");
        ASSERT_FALSE(importItem().isEnabled());
        c.cancel();
        EXPECT_TRUE(importItem().isEnabled());
        // The read ends on its own, and what it made goes unused.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_EQ(document().program(), c.after);
        EXPECT_FALSE(Child<QAction>(mainWindow(), "Undo1").isEnabled());
        EXPECT_EQ(Note(), c.note);
    }
}

// Errors and warnings are listed beside the source; choosing one, however it is chosen, shows
// its line there.
TEST_F(SourceImportTest, ErrorsAreListedAndEachOpensItsLine)
{
    std::string text = "nop\r\n# a note\r\nFoo=1\r\n";
    for (int line = 4; line < 450; ++line) text += "# a note\r\n";
    text += "RamOp=nothing\r\nspare: nop\r\n";
    const QString path = WriteSource("bad.kms", text);
    Import(path);
    EXPECT_EQ(document().program(), ConstantsCounted(2));
    EXPECT_TRUE(prompts.messages.empty());

    SourceMessagesWindow& window = messages();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(Child<QLabel>(window, "SourceMessagesHeading").text(), CannotImportMessage(path));
    QListView& list = window.messageList();
    const QAbstractItemModel& rows = *list.model();
    const korvel::SourceReadResult read = korvel::ReadProgramSource(text);
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_EQ(read.messages.size(), 3U);
    const int lines[] = {3, 450, 451};
    for (int row = 0; row < rows.rowCount(); ++row) {
        const korvel::SourceMessage& message = read.messages[static_cast<std::size_t>(row)];
        EXPECT_EQ(message.line, lines[row]);
        const QString kind = message.warning ? QStringLiteral("предупреждение") : QStringLiteral("ошибка");
        EXPECT_EQ(rows.index(row, 0).data().toString(),
                  QStringLiteral("%1:%2: %3: %4").arg(QString::number(message.line), QString::number(message.column), kind,
                                                      InterfaceText(message.text)));
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("bad.kms: ошибок 2, предупреждений 1"));
    EXPECT_EQ(window.sourceView().model()->rowCount(), 451);
    EXPECT_EQ(window.sourceView().model()->index(449, 1).data().toString(), QStringLiteral("RamOp=nothing"));
    // The first message's line is shown from the start.
    EXPECT_EQ(ShownLine(), 3);

    const AccessibilityEvents screenReader;
    const auto rect = [&list](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
    const struct {
        const char* how;
        std::function<void(int row)> choose;
    } ways[] = {
        {"click", [&](int row) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect(row)); }},
        {"double click", [&](int row) { QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect(row)); }},
        {"Down",
         [&](int row) {
             list.setCurrentIndex(list.model()->index(row - 1, 0));
             QTest::keyClick(&list, Qt::Key_Down);
         }},
        {"accessibility",
         [&](int row) {
             QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&list)->tableInterface()->cellAt(row, 0);
             ASSERT_NE(cell, nullptr);
             ASSERT_NE(cell->actionInterface(), nullptr);
             cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        for (const int row : {1, 0}) {
            list.clearSelection();
            way.choose(row);
            EXPECT_EQ(ShownLine(), lines[row]);
        }
    }

    // Enter, as a double click, takes the focus to the line.
    list.setFocus();
    list.setCurrentIndex(list.model()->index(2, 0));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(ShownLine(), 451);
    EXPECT_EQ(window.focusWidget(), &window.sourceView());
}

// A long source is shown a stretch of lines at a time, the stretch around the chosen message's

// The import reads the files a source includes, beside it; a message in one names that file and
// chooses the line of the imported source that includes it.
TEST_F(SourceImportTest, AMessageInAnIncludedFileNamesItAndChoosesTheIncludingLine)
{
    WriteSource("part.kms", "nop\nFoo=1\n");
    const QString path = WriteSource("main.kms", "nop\n# the part\n.include \"part.kms\"\n");
    Import(path);
    QListView& list = messages().messageList();
    ASSERT_EQ(list.model()->rowCount(), 1);
    EXPECT_TRUE(list.model()->index(0, 0).data().toString().startsWith(Path(QStringLiteral("part.kms")) + QStringLiteral(":2:1: ")))
        << list.model()->index(0, 0).data().toString().toStdString();
    list.setCurrentIndex(list.model()->index(0, 0));
    EXPECT_EQ(ShownLine(), 3);
}

// An import that makes the program offers its listing: each command's address, word and the line
// it came from.
TEST_F(SourceImportTest, AnImportOffersItsListing)
{
    QAction& listing = Child<QAction>(mainWindow(), "SourceListing1");
    EXPECT_FALSE(listing.isEnabled());
    Import(WriteSource("two.kms", "start: nop\n  JumpType=jump Constant=start\n"));
    ASSERT_TRUE(listing.isEnabled());
    listing.trigger();
    auto& window = Child<QDialog>(mainWindow(), "SourceListing");
    EXPECT_TRUE(window.isVisible());
    const QString text = Child<QPlainTextEdit>(window, "SourceListingText").toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("two.kms"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2: JumpType=jump Constant=start"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("start"))) << text.toStdString();
}
// line, so that the window does not lay out millions of rows.
TEST_F(SourceImportTest, ALongSourceIsShownAroundTheChosenLine)
{
    const int last = 3 * SourceLinesModel::kStretchLines + 2;
    std::string text = "FooBar=1\n";
    for (int line = 2; line < last; ++line) text += "#\n";
    text += "FooBar=2\n";
    Import(WriteSource("long.kms", text));
    QListView& list = messages().messageList();
    CheckModel(list.model());
    CheckModel(messages().sourceView().model());
    EXPECT_EQ(ShownLine(), 1);
    for (const int row : {1, 0, 1}) {
        list.setCurrentIndex(list.model()->index(row, 0));
        EXPECT_EQ(ShownLine(), row == 0 ? 1 : last);
        EXPECT_EQ(messages().sourceView().model()->rowCount(), SourceLinesModel::kStretchLines);
    }
    EXPECT_EQ(messages().sourceView().currentIndex().data().toString(), QStringLiteral("FooBar=2"));
}

// A source with warnings only is imported, and they are listed; a clean one then puts the
// list away, and a file that cannot be read says why, as before.
TEST_F(SourceImportTest, WarningsAreListedWithTheImportAndACleanImportPutsThemAway)
{
    const QString warned = WriteSource("warned.kms", "spare: nop\nnop\n");
    Import(warned);
    EXPECT_EQ(document().program().size(), 2U);
    EXPECT_EQ(Note(), QStringLiteral("Загружено команд: 2"));
    ASSERT_TRUE(messages().isVisible());
    EXPECT_EQ(Child<QLabel>(messages(), "SourceMessagesHeading").text(),
              QStringLiteral("Импортировано из %1, с предупреждениями:").arg(warned));
    ASSERT_EQ(messages().messageList().model()->rowCount(), 1);
    EXPECT_TRUE(messages().messageList().model()->index(0, 0).data().toString().startsWith(QStringLiteral("1:1: предупреждение: ")));
    EXPECT_EQ(ShownLine(), 1);

    // The imported program is unsaved: its changes are let go.
    prompts.answers = {UserPrompts::Answer::No};
    Import(WriteSource("clean.kms", "nop\nnop\nnop\n"));
    EXPECT_EQ(document().program().size(), 3U);
    EXPECT_FALSE(messages().isVisible());

    const QString missing = Path(QStringLiteral("missing.kms"));
    prompts.answers = {UserPrompts::Answer::No};
    Import(missing);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0], CannotOpenMessage(missing));
    EXPECT_EQ(document().program().size(), 3U);
    EXPECT_TRUE(prompts.AllAnswered());
}

}  // namespace
