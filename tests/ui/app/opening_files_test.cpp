/*
 * Checks command-line parsing, then the opening of program and data memory images, both at
 * start-up and by drag and drop through the window router. The OpeningFilesTest helpers write
 * files into the fixture folder and store last-file settings. Drop sends a drag-enter and then a
 * drop, and waits for the router's opened signal, because the files open only after the drop event
 * returns. Each test then checks both editors' documents, their recent-file lists and the recorded
 * prompts.
 */
#include <QLineEdit>
#include <QToolButton>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUrl>

#include "app/command_line.h"
#include "korvel_fixture.h"
#include "memory_files.h"
#include "ui/main/command_list_panel.h"
#include "ui/shell/file_actions.h"
#include "ui/main/form_names.h"

namespace {

// Help and version take over and drop the files; an unknown option gives WrongUsage but keeps
// them; after "--" every word is a file, even "--help"; a lone "-" is a file name too.
TEST(CommandLineTest, OptionsAndFiles)
{
    using Action = CommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
    };
    const Case cases[] = {
        {{}, Action::Run, {}},
        {{"a.mem", "b.mem"}, Action::Run, {"a.mem", "b.mem"}},
        {{"a.mem", "--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--version", "a.mem"}, Action::Version, {}},
        {{"--frobnicate", "a.mem"}, Action::WrongUsage, {"a.mem"}},
        {{"--", "-odd.mem", "--help"}, Action::Run, {"-odd.mem", "--help"}},
        {{"-"}, Action::Run, {"-"}},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = ParseCommandLine(c.arguments);
        // The joined arguments are printed with a failure so that the failing row can be told
        // apart.
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.files, c.files) << c.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(ParseCommandLine({"-x"}).problem, QStringLiteral("korvel: unknown option -x"));
    EXPECT_TRUE(CommandLineUsage().startsWith(QStringLiteral("Usage: korvel [FILE...]")));
    EXPECT_TRUE(VersionText().startsWith(QStringLiteral("korvel 1.")));
}

class OpeningFilesTest : public KorvelFixture {
protected:
    QString Program(const char* name, std::initializer_list<const char*> comments)
    {
        // Each comment becomes one entry in order, so the first comment is what FirstComment later
        // reads from entry 0; the full path is returned.
        return WriteProgramFile(Path(QString::fromLatin1(name)), comments);
    }
    QString Data(const char* name, std::vector<std::uint8_t> bytes) { return WriteDataFile(Path(QString::fromLatin1(name)), bytes); }

    // A drop from a file manager: the drag comes in over the widget, then lets go there; the
    // files open once the drop is over.
    bool Drop(QWidget& widget, const QStringList& paths)
    {
        // The spy is set up before any event is sent so that an opened signal emitted during the
        // drop is not missed.
        QSignalSpy opened(&windows->router, &FileRouter::opened);
        QMimeData data;
        QList<QUrl> urls;
        // As a file manager gives them: the name's bytes, percent-encoded.
        for (const QString& path : paths) {
            // Percent-encoding the raw name bytes, with "/" left as is, lets a name that is not
            // UTF-8 reach the widget byte for byte.
            urls.append(QUrl::fromEncoded("file://" + QByteArray::fromStdString(FileNameToBytes(path)).toPercentEncoding("/")));
        }
        data.setUrls(urls);
        // The paths are also set as text, so the drop carries both URLs and text; a text-only drag
        // is refused, as the last test shows.
        data.setText(paths.join('\n'));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &enter);
        // A refused drag-enter means no drop is sent, so the helper reports failure instead of
        // waiting.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &drop);
        // Gives true only when the drop was accepted and opened fired within five seconds.
        return drop.isAccepted() && opened.wait(5000);
    }

    // Remembers a last file of each kind and asks for it to be loaded at start-up.
    void RememberLastFiles(const QString& program, const QString& data)
    {
        // The program editor's keys sit under 1.5 and the custom editor's under 1.0/CustomEditor;
        // each recent list holds one name ending in CRLF.
        settings->setValue(QStringLiteral("1.5/Loadlastprogonstartup1_Checked"), QStringLiteral("True"));
        settings->setValue(QStringLiteral("1.5/MRUList"), program + QStringLiteral("\r\n"));
        settings->setValue(QStringLiteral("1.0/CustomEditor/Loadlastprogonstartup1_Checked"), QStringLiteral("True"));
        settings->setValue(QStringLiteral("1.0/CustomEditor/MRUList"), data + QStringLiteral("\r\n"));
    }

    QString MainStatus() { return Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(); }
    QString FirstComment() { return QString::fromStdString(mainWindow().document().entry(0).comment.str()); }
};

TEST_F(OpeningFilesTest, EachKindOpensInItsEditorInPlaceOfTheLastFile)
{
    RememberLastFiles(Program("last.mem", {"last"}), Data("lastdata.mem", {9}));
    const QString program = Program("prog.mem", {"given", "two"});
    const QString data = Data("image.mem", {1, 2, 3});
    // Relative names count from the working folder.
    const QString working = QDir::currentPath();
    // Changing the working folder lets the bare "image.mem" resolve inside the fixture folder; it
    // is restored straight after the call so later tests see the old folder.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // The data file is listed before the program, yet each goes to its own editor and replaces the
    // remembered last file.
    windows->router.openAtStartup({QStringLiteral("image.mem"), program});
    QDir::setCurrent(working);

    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(mainWindow().document().fileName(), program);
    EXPECT_EQ(FirstComment(), QStringLiteral("given"));
    EXPECT_TRUE(customEditor().isVisible());
    EXPECT_TRUE(Child<QAction>(mainWindow(), "Customeditor1").isChecked());
    EXPECT_EQ(customEditor().document().fileName(), data);
    EXPECT_EQ(customEditor().document().bytes(), (std::vector<std::uint8_t>{1, 2, 3}));
    // A file opened this way becomes the newest entry of its own editor's recent list.
    EXPECT_EQ(mainWindow().fileActions().recentFiles().front(), program.toStdString());
    EXPECT_EQ(customEditor().fileActions().recentFiles().front(), data.toStdString());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(OpeningFilesTest, WithoutArgumentsTheLastFilesLoadAsBefore)
{
    const QString last = Program("last.mem", {"last"});
    RememberLastFiles(last, Data("lastdata.mem", {9}));
    windows->router.openAtStartup({});
    EXPECT_EQ(mainWindow().document().fileName(), last);
    // With no arguments only the remembered program loads, and the custom editor's window is not
    // built.
    EXPECT_EQ(BuiltWindow("Form5"), nullptr);
}

TEST_F(OpeningFilesTest, BadArgumentsAreReportedAndTheOthersStillOpen)
{
    const QString missing = Path(QStringLiteral("missing.mem"));
    const QString text = Path(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a memory image at all, but long enough to hold a header");
    file.close();
    const QString program = Program("prog.mem", {"good"});
    const QString data = Data("image.mem", {7});

    windows->router.openAtStartup({missing, program, text, data});
    // Both failures are reported in argument order, and the good files in between still open.
    EXPECT_EQ(prompts.messages, (std::vector<QString>{CannotOpenMessage(missing), CannotOpenMessage(text)}));
    EXPECT_EQ(prompts.messageDetails[0], QStringLiteral("Файла нет."));
    EXPECT_TRUE(prompts.messageDetails[1].contains(QStringLiteral("не образ памяти")));
    EXPECT_EQ(mainWindow().document().fileName(), program);
    EXPECT_EQ(customEditor().document().fileName(), data);
}

TEST_F(OpeningFilesTest, DroppedProgramOpensAfterTheQuestionWhereverItLands)
{
    ShowMainWindow();
    const QString a = Program("a.mem", {"a"});
    const QString b = Program("b.mem", {"b"});
    ASSERT_TRUE(Drop(mainWindow(), {a}));
    EXPECT_EQ(FirstComment(), QStringLiteral("a"));

    // A file dropped on the comment field opens; its name is not typed into the comment.
    QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton);
    // Inserting an entry makes the document modified, so the next drop must ask about saving
    // first.
    ASSERT_TRUE(mainWindow().document().isModified());
    // With Cancel, a.mem stays open with its two entries, the original one and the inserted one.
    prompts.answers.push_back(UserPrompts::Answer::Cancel);
    ASSERT_TRUE(Drop(*Control<QLineEdit>(form_names::kCommentText), {b}));
    EXPECT_EQ(prompts.questions, std::vector<QString>{QStringLiteral("Save changes to a.mem?")});
    EXPECT_EQ(mainWindow().document().fileName(), a);
    EXPECT_EQ(mainWindow().document().size(), 2);

    // With No the changes are dropped and b.mem opens; the comment field shows b's comment rather
    // than the dropped path.
    prompts.answers.push_back(UserPrompts::Answer::No);
    ASSERT_TRUE(Drop(*Control<QLineEdit>(form_names::kCommentText), {b}));
    EXPECT_EQ(FirstComment(), QStringLiteral("b"));
    EXPECT_EQ(Control<QLineEdit>(form_names::kCommentText)->text(), QStringLiteral("b"));
    // Both queued answers must have been used, one for each question.
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(OpeningFilesTest, DroppingSeveralFilesOpensTheFirstOfEachKind)
{
    ShowMainWindow();
    const QString p1 = Program("p1.mem", {"first"});
    const QString p2 = Program("p2.mem", {"second"});
    const QString d1 = Data("d1.mem", {1});
    const QString d2 = Data("d2.mem", {2});
    // A data image dropped on the main window brings the custom editor up, built for it.
    ASSERT_EQ(BuiltWindow("Form5"), nullptr);
    // Dropping a data image on the main window is enough to build and show the custom editor.
    ASSERT_TRUE(Drop(mainWindow(), {d2}));
    EXPECT_TRUE(customEditor().isVisible());
    EXPECT_TRUE(Child<QAction>(mainWindow(), "Customeditor1").isChecked());
    EXPECT_EQ(customEditor().document().bytes(), std::vector<std::uint8_t>{2});

    // The order is mixed: the first data file and the first program open, and the later ones, d2
    // and p2, are named in the status bar of the window they were dropped on.
    ASSERT_TRUE(Drop(customEditor(), {d1, p1, d2, p2}));
    EXPECT_EQ(mainWindow().document().fileName(), p1);
    EXPECT_EQ(customEditor().document().fileName(), d1);
    // Only p1 enters the recent list, because p2 was never opened.
    EXPECT_EQ(mainWindow().fileActions().recentFiles().size(), 1U);
    EXPECT_TRUE(Child<QStatusBar>(customEditor(), "StatusBar1").currentMessage().contains(QStringLiteral("d2.mem, p2.mem")));

    // Once closed, the custom editor comes back for a new data drop.
    customEditor().close();
    ASSERT_FALSE(customEditor().isVisible());
    ASSERT_TRUE(Drop(mainWindow(), {d2}));
    EXPECT_TRUE(customEditor().isVisible());
    EXPECT_EQ(customEditor().document().bytes(), std::vector<std::uint8_t>{2});
}

// Names are bytes and need not be UTF-8: such a file opens from the command line and from a
// drop, and saves under its own name, byte for byte.
TEST_F(OpeningFilesTest, NamesThatAreNoUtf8OpenAndSaveAsTheyAre)
{
    ShowMainWindow();
    // The name is built from raw bytes that are not valid UTF-8, so the conversion helpers are
    // exercised both ways.
    const std::string odd = FileNameToBytes(folder.path()) + "/\xff\xfe.mem";
    ASSERT_TRUE(korvel::SaveProgramFile(odd, ProgramOf({"odd"}), korvel::CommentStyle::Old).ok());
    const QString name = FileNameFromBytes(odd);
    windows->router.openAtStartup({name});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(FirstComment(), QStringLiteral("odd"));
    // The recent list keeps the original bytes, not a re-encoded form of the name.
    EXPECT_EQ(mainWindow().fileActions().recentFiles().front(), odd);

    QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton);
    EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    // Reading the file back by its byte name shows two entries, so the save went to that exact
    // file.
    EXPECT_EQ(korvel::LoadProgramFile(odd, korvel::CommentStyle::Old).program.size(), 2U);

    // Opening another file first means the next drop really reopens the odd name rather than
    // finding it already open.
    ASSERT_TRUE(Drop(mainWindow(), {Program("plain.mem", {"plain"})}));
    ASSERT_TRUE(Drop(mainWindow(), {name}));
    EXPECT_EQ(mainWindow().document().fileName(), name);
    EXPECT_EQ(mainWindow().document().size(), 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(OpeningFilesTest, DragsOfTextAreLeftToTheFields)
{
    ShowMainWindow();
    QMimeData text;
    text.setText(QStringLiteral("words"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&mainWindow(), &enter);
    // A drag carrying only text is refused by the main window, so the text fields below can take
    // it.
    EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
