#include <unistd.h>
#include <sys/stat.h>

#include <functional>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "korvel_fixture.h"
#include "memory_files.h"
#include "temp_folder.h"
#include "ui/main/command_list_panel.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/file_watch.h"
#include "ui/custom/dump_grid.h"
#include "ui/main/form_names.h"

namespace {

using Outcome = FileWatch::Outcome;

class FileWatchTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        program = WriteProgramFile(Path(QStringLiteral("prog.mem")), {"zero", "one", "two", "three"});
        Open(program);
    }

    void Open(const QString& path)
    {
        prompts.openFiles.push_back(path);
        OpenMenu(mainWindow(), "File1");
        Trigger(mainWindow(), "Open1");
        ASSERT_EQ(mainWindow().fileActions().recentFiles().front(), path.toStdString());
    }

    // What the watch made of the next change it was told of.
    static Outcome NextCheck(FileWatch& watch)
    {
        QSignalSpy checked(&watch, &FileWatch::checked);
        EXPECT_TRUE(checked.wait(5000)) << "no change reported";
        return checked.isEmpty() ? Outcome::Unchanged : checked.first().first().value<Outcome>();
    }

    ProgramDocument& document() { return mainWindow().document(); }
    QString Comment(int entry) { return QString::fromStdString(document().entry(entry).comment.str()); }
    QString Status() { return Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(); }
    void Insert() { QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton); }
    QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QString program;
};

TEST_F(FileWatchTest, UnmodifiedProgramIsReadAgainKeepingTheCurrentEntry)
{
    mainWindow().document().setCurrentEntry(2);
    WriteProgramFile(program, {"new zero", "new one", "new two"});
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Reloaded);
    EXPECT_EQ(document().size(), 3);
    EXPECT_EQ(Comment(2), QStringLiteral("new two"));
    EXPECT_EQ(mainWindow().document().currentEntry(), 2);
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(Status().contains(QStringLiteral("prog.mem")));
    EXPECT_TRUE(prompts.questions.empty());

    // Shrunk below the current entry: the last one becomes current.
    WriteProgramFile(program, {"only"});
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Reloaded);
    EXPECT_EQ(mainWindow().document().currentEntry(), 0);
}

TEST_F(FileWatchTest, CommentFileWrittenInPlaceIsAChangeOfTheProgram)
{
    QFile comments(Path(QStringLiteral("prog.RML")));
    ASSERT_TRUE(comments.exists());
    ASSERT_TRUE(comments.open(QIODevice::WriteOnly | QIODevice::Truncate));
    comments.write("edited\r\n");
    comments.close();
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Reloaded);
    EXPECT_EQ(Comment(0), QStringLiteral("edited"));
    EXPECT_EQ(Comment(1), QString());
}

TEST_F(FileWatchTest, OurOwnSaveIsNoChange)
{
    Insert();
    OpenMenu(mainWindow(), "File1");
    Trigger(mainWindow(), "Save1");
    ASSERT_FALSE(document().isModified());
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Unchanged);
    EXPECT_EQ(document().size(), 5);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(FileWatchTest, ModifiedProgramAsksAndNoKeepsItsContentsUntilSaveAsksAgain)
{
    Insert();
    prompts.answers.push_back(UserPrompts::Answer::No);
    WriteProgramFile(program, {"theirs"});
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Kept);
    EXPECT_EQ(prompts.questions,
              std::vector<QString>{QStringLiteral("Файл prog.mem изменён на диске. «Да» прочитает его заново, и ваши изменения пропадут; "
                                                  "«Нет» оставит ваши изменения, а «Save» спросит, прежде чем записывать поверх файла.")});
    EXPECT_EQ(prompts.questionWindows.back(), &mainWindow());
    EXPECT_EQ(document().size(), 5);
    EXPECT_TRUE(document().isModified());

    // Save asks before writing over their file; No leaves it.
    const QByteArray theirs = FileBytes(program);
    prompts.answers.push_back(UserPrompts::Answer::No);
    EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Cancelled);
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("Файл prog.mem изменён на диске. Записать поверх него?"));
    EXPECT_EQ(FileBytes(program), theirs);

    prompts.answers.push_back(UserPrompts::Answer::Yes);
    EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    EXPECT_EQ(korvel::LoadProgramFile(program.toStdString(), korvel::CommentStyle::Old).program.size(), 5U);
    // Saved over: the next Save asks nothing.
    Insert();
    EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    EXPECT_EQ(prompts.questions.size(), 3U);
    EXPECT_TRUE(prompts.AllAnswered());
}

// While Save asks whether to write over a changed file, another change is not asked about on
// top of it: it is looked at once the question is answered, against the file as it is then.
TEST_F(FileWatchTest, QuestionsAboutTheFileAreAskedOneAtATime)
{
    Insert();
    prompts.answers = {UserPrompts::Answer::No};
    WriteProgramFile(program, {"theirs"});
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Kept);
    prompts.answers = {UserPrompts::Answer::Yes};
    prompts.whileAsking = [this] {
        WriteProgramFile(program, {"theirs", "again"});
        QTest::qWait(800);
    };
    prompts.questions.clear();
    EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    EXPECT_EQ(prompts.mostQuestionsOpen, 1);
    EXPECT_EQ(prompts.questions.size(), 1U);
    // The change made while Save asked was written over by the save, which the user chose.
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Unchanged);
    EXPECT_EQ(korvel::LoadProgramFile(program.toStdString(), korvel::CommentStyle::Old).program.size(), 5U);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileWatchTest, YesReadsTheChangedFileInsteadOfTheChanges)
{
    Insert();
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    WriteProgramFile(program, {"theirs"});
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Reloaded);
    EXPECT_EQ(document().size(), 1);
    EXPECT_EQ(Comment(0), QStringLiteral("theirs"));
    EXPECT_FALSE(document().isModified());
}

TEST_F(FileWatchTest, VanishedFileIsReportedOnceAndSaveWritesItAgain)
{
    ASSERT_TRUE(QFile::remove(program));
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Disappeared);
    EXPECT_TRUE(Status().contains(QStringLiteral("удалён")));
    EXPECT_TRUE(document().isModified());
    OpenMenu(mainWindow(), "File1");
    ASSERT_TRUE(Child<QAction>(mainWindow(), "Save1").isEnabled());
    Trigger(mainWindow(), "Save1");
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(korvel::LoadProgramFile(program.toStdString(), korvel::CommentStyle::Old).program.size(), 4U);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(FileWatchTest, FileThatComesBackAsItWasLeavesTheProgramUnmodified)
{
    const QByteArray bytes = FileBytes(program);
    ASSERT_TRUE(QFile::remove(program));
    ASSERT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Disappeared);
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Unchanged);
    EXPECT_FALSE(document().isModified());
}

TEST_F(FileWatchTest, DataImageIsReadAgainKeepingTheCurrentCell)
{
    ShowCustomEditor();
    const QString data = WriteDataFile(Path(QStringLiteral("data.mem")), std::vector<std::uint8_t>(16, 0x11));
    prompts.openFiles.push_back(data);
    Trigger(customEditor(), "Open1");
    customEditor().grid().makeCurrent(9);
    WriteDataFile(data, std::vector<std::uint8_t>(12, 0x22), 8);
    EXPECT_EQ(NextCheck(customEditor().fileWatch()), Outcome::Reloaded);
    EXPECT_EQ(customEditor().document().bytes(), std::vector<std::uint8_t>(12, 0x22));
    EXPECT_EQ(customEditor().document().rowWidth(), 8);
    EXPECT_EQ(customEditor().grid().currentByte(), 9);
    EXPECT_TRUE(Child<QStatusBar>(customEditor(), "StatusBar1").currentMessage().contains(QStringLiteral("data.mem")));

    // Its question stands over the custom editor.
    QTest::keyClicks(&customEditor().grid().cellEditor(), QStringLiteral("AB"));
    prompts.answers.push_back(UserPrompts::Answer::No);
    WriteDataFile(data, {1, 2, 3});
    EXPECT_EQ(NextCheck(customEditor().fileWatch()), Outcome::Kept);
    EXPECT_EQ(prompts.questionWindows, std::vector<const QWidget*>{&customEditor()});
}

// The program shown stays as it was read, and unmodified: the user changed nothing. Once the
// file can be read again, it is.
TEST_F(FileWatchTest, UnreadableReplacementKeepsTheProgramUnmodified)
{
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("garbage");
    file.close();
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::ReloadFailed);
    EXPECT_EQ(document().size(), 4);
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(Status().contains(QStringLiteral("не прочитан")));
    WriteProgramFile(program, {"again"});
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Reloaded);
    EXPECT_EQ(document().size(), 1);
    EXPECT_TRUE(prompts.questions.empty());
}

}  // namespace

namespace {

// What another program may put under the name of the open program or of its comment file:
// the watch answers each at once, from a bounded look, and loses nothing.
class HostileFileTest : public FileWatchTest {
protected:
    void SetUp() override
    {
        FileWatchTest::SetUp();
        ::alarm(60);  // an open that waited for a writer would hang: the alarm ends the run
    }
    void TearDown() override
    {
        ::alarm(0);
        FileWatchTest::TearDown();
    }

    // Puts the thing under the name, as a rename over it would.
    static void Replace(const QString& path, const std::function<void(const std::filesystem::path&)>& make)
    {
        const std::filesystem::path target = ToPath(path);
        const std::filesystem::path made = target.parent_path() / "made";
        make(made);
        std::filesystem::rename(made, target);
    }
};

TEST_F(HostileFileTest, PipesDevicesAndHugeFilesAreAnsweredAtOnce)
{
    const auto pipe = [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    const auto device = [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); };
    const QString comments = Path(QStringLiteral("prog.RML"));
    struct Case {
        const char* what;
        QString name;
        std::function<void(const std::filesystem::path&)> make;
        Outcome outcome;
        int size;  // the program's size after the look: 4 as it was, else as read
    };
    const Case cases[] = {
        {"a pipe as the program", program, pipe, Outcome::ReloadFailed, 4},
        {"a pipe as the comment file", comments, pipe, Outcome::ReloadFailed, 4},
        {"a link to a device as the program", program, device, Outcome::ReloadFailed, 4},
        {"a link to a device as the comment file", comments, device, Outcome::ReloadFailed, 4},
        {"a 2 GiB program",
         program,
         [](const std::filesystem::path& path) {
             ASSERT_TRUE(korvel::SaveProgramFile(path, ProgramOf({"a", "b"}), korvel::CommentStyle::New).ok());
             std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
         },
         Outcome::Reloaded, 2},
        {"a 2 GiB comment file", comments,
         [](const std::filesystem::path& path) {
             WriteBytes(path, "big\r\n");
             std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
         },
         Outcome::Reloaded, 4},
    };
    for (const Case& c : cases) {
        for (const bool modified : {false, true}) {
            const std::string what = std::string(c.what) + (modified ? ", modified" : ", unmodified");
            WriteProgramFile(program, {"zero", "one", "two", "three"});
            Open(program);
            ASSERT_EQ(document().size(), 4) << what;
            if (modified) {
                Insert();
                prompts.answers.push_back(UserPrompts::Answer::No);
            }
            QElapsedTimer looked;
            looked.start();
            Replace(c.name, c.make);
            const Outcome outcome = NextCheck(mainWindow().fileWatch());
            EXPECT_LT(looked.elapsed(), 3000) << what;
            if (modified) {
                // The user's changes stay; the question was asked.
                EXPECT_EQ(outcome, Outcome::Kept) << what;
                EXPECT_EQ(document().size(), 5) << what;
                EXPECT_TRUE(document().isModified()) << what;
            } else {
                EXPECT_EQ(outcome, c.outcome) << what;
                EXPECT_EQ(document().size(), c.size) << what;
                EXPECT_FALSE(document().isModified()) << what;
            }
            EXPECT_TRUE(prompts.AllAnswered()) << what;
            // The next case starts from a fresh program: the changes are given up.
            document().markSaved();
            std::filesystem::remove(ToPath(program));
            std::filesystem::remove(ToPath(comments));
        }
    }
}

// A file whose writer is not done is not read until it has kept still: the program is read
// once, whole, and nothing is asked although the user changed nothing.
TEST_F(HostileFileTest, AHalfWrittenFileIsReadOnceItIsComplete)
{
    const QString comments = Path(QStringLiteral("prog.RML"));
    QFile file(comments);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("new zero\r\nnew one\r\n");
    file.flush();
    QSignalSpy checked(&mainWindow().fileWatch(), &FileWatch::checked);
    QTest::qWait(150);
    file.write("new two\r\nnew three\r\n");
    file.close();
    ASSERT_TRUE(checked.wait(5000));
    EXPECT_EQ(checked.size(), 1);
    EXPECT_EQ(checked.first().first().value<Outcome>(), Outcome::Reloaded);
    EXPECT_EQ(Comment(3), QStringLiteral("new three"));
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(prompts.questions.empty());
}

// While the comment file keeps turning into something else faster than the quiet time, the
// watch neither reads nor asks; once it keeps still, one question, whose default keeps the
// user's changes.
TEST_F(HostileFileTest, AFileThatKeepsChangingIsAskedAboutOnceWhenStill)
{
    const std::filesystem::path comments = ToPath(Path(QStringLiteral("prog.RML")));
    // A link loop right before nothing: both lead nowhere, but only one is missing.
    const std::function<void()> kinds[] = {
        [&] { WriteBytes(comments, "theirs\r\n"); },
        [&] { ASSERT_EQ(::mkfifo(comments.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink(comments.filename(), comments); },
        [] {},
        [&] { std::filesystem::create_directory(comments); },
    };
    Insert();
    std::size_t turns = 0;
    QTimer turner;
    QObject::connect(&turner, &QTimer::timeout, [&] {
        std::filesystem::remove_all(comments);
        kinds[turns++ % std::size(kinds)]();
    });
    QSignalSpy checked(&mainWindow().fileWatch(), &FileWatch::checked);
    turner.start(150);
    QTest::qWait(2000);
    turner.stop();
    EXPECT_TRUE(checked.isEmpty());
    EXPECT_TRUE(prompts.questions.empty());

    prompts.answers.push_back(UserPrompts::Answer::No);
    EXPECT_EQ(NextCheck(mainWindow().fileWatch()), Outcome::Kept);
    EXPECT_EQ(prompts.questionDefaults, std::vector<UserPrompts::Answer>{UserPrompts::Answer::No});
    EXPECT_FALSE(checked.wait(1000));
    EXPECT_EQ(prompts.questions.size(), 1U);
    EXPECT_EQ(document().size(), 5);
    EXPECT_TRUE(document().isModified());
}

}  // namespace
