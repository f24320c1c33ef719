/*
 * These tests drive the main window's File menu through a fixture whose prompts object is loaded
 * in advance with scripted memory sizes, file paths and Yes/No/Cancel answers, and records the
 * questions, messages, errors and file requests it receives. Each test queues the answers it
 * needs, triggers a menu item, then checks the document, window title, recent-file list and files
 * on disk. When the document is modified, New, Open and closing ask whether to save, and after Yes
 * the command goes on only if that save succeeds. Helpers write and read program files in the old
 * comment style so tests can see what was saved.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QToolButton>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "korvel_fixture.h"
#include "ui/main/command_list_panel.h"
#include "ui/shell/file_actions.h"
#include "ui/main/form_names.h"

namespace {

using korvel::CommentStyle;

class FileCommandsTest : public KorvelFixture {
protected:
    // Writes a program of the given comments (old style) and gives its path.
    QString WriteProgram(const QString& name, std::initializer_list<const char*> comments)
    {
        korvel::Microprogram program;
        // Each comment becomes one entry with an empty command word, so the file holds as many
        // commands as comments; {"x", "y"} gives two, and one Insert later makes three.
        for (const char* comment : comments) program.push_back({korvel::SharedString(comment), korvel::CommandWord{}});
        const QString path = Path(name);
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void; a failed save is reported and the path is still returned.
        EXPECT_TRUE(korvel::SaveProgramFile(path.toStdString(), program, CommentStyle::Old).ok());
        return path;
    }

    korvel::Microprogram ReadProgram(const QString& path)
    {
        // Only the loaded program is kept and any status is dropped, so callers check the result
        // by its size and comments.
        return korvel::LoadProgramFile(path.toStdString(), CommentStyle::Old).program;
    }

    void Open(const QString& path)
    {
        // The path must be queued before the menu item fires, because the open dialog takes the
        // next queued path.
        prompts.openFiles.push_back(path);
        File("Open1");
    }

    // Chooses an item of the File menu, opened first as the user opens it.
    void File(const char* item)
    {
        OpenMenu(mainWindow(), "File1");
        Trigger(mainWindow(), item);
    }

    // Inserts an empty command before the current one with the Insert button.
    void Insert() { QTest::mouseClick(Control<QToolButton>(form_names::kInsertButton), Qt::LeftButton); }

    ProgramDocument& document() { return mainWindow().document(); }

    // An untitled program of two commands and a third one inserted.
    void MakeModifiedUntitledProgram()
    {
        // Size 2 plus one inserted command gives three entries and a modified flag, and later
        // tests use a size of 3 as proof that this program was kept.
        prompts.memorySizes.push_back(2);
        File("New1");
        Insert();
        ASSERT_TRUE(document().isModified());
    }
};

TEST_F(FileCommandsTest, NewGivesEmptyCommandsAndAnUntitledProgram)
{
    prompts.memorySizes.push_back(16);
    File("New1");
    ASSERT_EQ(document().size(), 16);
    // The last of the 16 slots is checked too, so every slot is an empty entry and not only the
    // first.
    EXPECT_EQ(document().entry(15), korvel::MakeEmptyEntry());
    EXPECT_EQ(mainWindow().document().currentEntry(), 0);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(mainWindow().fileActions().fileNamePart(), QString());
    EXPECT_EQ(ShownTitle(mainWindow()), QStringLiteral("Korvel by Vantor Inc."));

    OpenMenu(mainWindow(), "File1");
    // An untitled program has no file to save to, so Save is disabled while Save As stays enabled.
    EXPECT_FALSE(Child<QAction>(mainWindow(), "Save1").isEnabled());
    EXPECT_TRUE(Child<QAction>(mainWindow(), "SaveAs1").isEnabled());

    Insert();
    // A null path cancels the Save As dialog, so only the request itself is recorded.
    prompts.saveFiles.push_back(std::nullopt);
    File("Save1");  // an untitled program is saved through Save As
    ASSERT_EQ(prompts.fileRequests.size(), 1U);
    EXPECT_EQ(prompts.fileRequests[0].title, QStringLiteral("Save program"));
    EXPECT_EQ(prompts.fileRequests[0].defaultSuffix, QStringLiteral("mem"));
}

TEST_F(FileCommandsTest, QuestionNamesTheFileWithoutItsFolder)
{
    MakeModifiedUntitledProgram();
    prompts.answers.push_back(UserPrompts::Answer::Cancel);
    File("New1");
    // An untitled program has an empty name part, which leaves nothing between "to" and "?";
    // Cancel keeps all three entries.
    EXPECT_EQ(prompts.questions, std::vector<QString>{QStringLiteral("Save changes to ?")});
    EXPECT_EQ(document().size(), 3);

    prompts.answers.push_back(UserPrompts::Answer::No);
    Open(WriteProgram(QStringLiteral("A.MEM"), {"a"}));
    Insert();
    prompts.answers.push_back(UserPrompts::Answer::No);
    // No discards A's changes, and the null size then cancels New, so only the question text is
    // checked.
    prompts.memorySizes.push_back(std::nullopt);
    File("New1");
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("Save changes to A.MEM?"));
}

TEST_F(FileCommandsTest, YesSavesThenTheCommandGoesOn)
{
    MakeModifiedUntitledProgram();
    const QString a = WriteProgram(QStringLiteral("A.MEM"), {"from a"});
    const QString b = Path(QStringLiteral("B.MEM"));
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(b);
    Open(a);
    // The untitled program's three entries went to B before A was opened in its place.
    EXPECT_EQ(ReadProgram(b).size(), 3U);
    EXPECT_EQ(document().fileName(), a);
    EXPECT_EQ(document().entry(0).comment, "from a");
    EXPECT_EQ(ShownTitle(mainWindow()), QStringLiteral("Korvel by Vantor Inc. - [A.MEM]"));
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileCommandsTest, YesFollowedByAFailedOrCancelledSaveStopsTheCommand)
{
    MakeModifiedUntitledProgram();
    const QString a = WriteProgram(QStringLiteral("A.MEM"), {"from a"});

    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(std::nullopt);  // Save As cancelled
    Open(a);
    // A cancelled Save As stops Open, so the three-entry program stays loaded and still modified.
    EXPECT_EQ(document().size(), 3);
    EXPECT_TRUE(document().isModified());

    const QString unwritable = Path(QStringLiteral("missing/B.MEM"));
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(unwritable);  // the save fails
    Open(a);
    // There is exactly one message, because the cancelled dialog reported nothing and only the
    // failed write did.
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Can not save \"%1\".").arg(unwritable)});
    EXPECT_EQ(document().size(), 3);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileCommandsTest, NewAfterYesAndACancelledSizeKeepsTheSavedProgram)
{
    Open(WriteProgram(QStringLiteral("A.MEM"), {"x", "y"}));
    Insert();
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    // Yes writes A before the size is asked, so cancelling the size leaves the saved program
    // loaded and unmodified.
    prompts.memorySizes.push_back(std::nullopt);
    File("New1");
    EXPECT_EQ(ReadProgram(Path(QStringLiteral("A.MEM"))).size(), 3U);
    EXPECT_EQ(document().size(), 3);
    EXPECT_FALSE(document().isModified());
}

TEST_F(FileCommandsTest, FailedOpenChangesNothingButTheDialogFolder)
{
    const QString a = WriteProgram(QStringLiteral("A.MEM"), {"a"});
    Open(a);
    QDir(folder.path()).mkdir(QStringLiteral("data"));
    const QString data = Path(QStringLiteral("data/D.MEM"));
    // A data file is not a program file, so opening it must fail.
    ASSERT_TRUE(korvel::SaveDataFile(data.toStdString(), korvel::DataImage{{1, 2, 3}, 8}));
    Open(data);
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Can not open \"%1\".").arg(data)});
    EXPECT_EQ(document().fileName(), a);
    // The failed open adds nothing to the recent files, which still hold only A.
    EXPECT_EQ(mainWindow().fileActions().recentFiles(), std::vector<std::string>{a.toStdString()});

    Insert();
    File("Save1");  // still writes to the previous program file
    // Two entries: the comment "a" and the inserted command.
    EXPECT_EQ(ReadProgram(a).size(), 2U);

    prompts.openFiles.push_back(std::nullopt);
    File("Open1");
    // The dialog's folder and file name follow the failed attempt even though the document did not
    // change.
    EXPECT_EQ(prompts.fileRequests.back().directory, QFileInfo(data).absolutePath());
    EXPECT_EQ(prompts.fileRequests.back().fileName, data);  // the dialog remembers its last file
    EXPECT_EQ(prompts.fileRequests.back().title, QStringLiteral("Open program"));
}

TEST_F(FileCommandsTest, RecentFilesKeepFourNewestFirstInTheReopenMenu)
{
    const QString lower = WriteProgram(QStringLiteral("a.mem"), {"a"});
    Open(lower);
    std::vector<QString> paths;
    // Five files are opened in all, one more than the list keeps, so a.mem, the oldest, falls out.
    for (const char* name : {"B.MEM", "C.MEM", "D.MEM", "E.MEM"}) {
        paths.push_back(WriteProgram(QString::fromLatin1(name), {"x"}));
        Open(paths.back());
    }
    OpenMenu(mainWindow(), "File1");
    const auto items = Child<QMenu>(mainWindow(), "Reopen1").actions();
    ASSERT_EQ(items.size(), 4);
    // Items are numbered from &0, newest first: E (paths[3]) is first and B (paths[0]) is last.
    EXPECT_EQ(items[0]->text(), QStringLiteral("&0 %1").arg(paths[3]));
    EXPECT_EQ(items[3]->text(), QStringLiteral("&3 %1").arg(paths[0]));
    EXPECT_EQ(items[3]->statusTip(), items[3]->text());

    // B is already listed, so reopening it moves it to the front and the list stays at four.
    items[3]->trigger();  // reopens B
    EXPECT_EQ(document().fileName(), paths[0]);
    EXPECT_EQ(mainWindow().fileActions().recentFiles().front(), paths[0].toStdString());
    EXPECT_EQ(mainWindow().fileActions().recentFiles().size(), 4U);
}

TEST_F(FileCommandsTest, SaveAsRenamesTheTitleAndAddsTheRecentFile)
{
    MakeModifiedUntitledProgram();
    const QString b = Path(QStringLiteral("B.MEM"));
    prompts.saveFiles.push_back(b);
    File("SaveAs1");
    EXPECT_EQ(ShownTitle(mainWindow()), QStringLiteral("Korvel by Vantor Inc. - [B.MEM]"));
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(mainWindow().fileActions().recentFiles(), std::vector<std::string>{b.toStdString()});
    // Save As also writes a file with the same base name and the RML suffix next to the program
    // file.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("B.RML"))));

    prompts.memorySizes.push_back(4);
    File("New1");
    EXPECT_EQ(ShownTitle(mainWindow()), QStringLiteral("Korvel by Vantor Inc."));
}

TEST_F(FileCommandsTest, CommentFileErrorAbandonsTheAskingCommand)
{
    MakeModifiedUntitledProgram();
    // A folder named C.RML blocks creating the comment file, so the save fails at that step.
    QDir(folder.path()).mkdir(QStringLiteral("C.RML"));
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(Path(QStringLiteral("C.MEM")));
    File("New1");
    // This failure is shown as an error, not as a message, and New stops before it asks for a
    // size.
    EXPECT_EQ(prompts.errors, std::vector<QString>{QStringLiteral("Cannot create file %1.").arg(Path(QStringLiteral("C.RML")))});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.AllAnswered());  // no size was asked for
    EXPECT_TRUE(document().isModified());
    // A save that failed on the comment file adds no recent file.
    EXPECT_TRUE(mainWindow().fileActions().recentFiles().empty());
}

TEST_F(FileCommandsTest, ClosingAsksAndCancelKeepsTheWindowOpen)
{
    ShowMainWindow();
    MakeModifiedUntitledProgram();
    prompts.answers.push_back(UserPrompts::Answer::Cancel);
    // Cancel makes close() refuse, so the window stays visible.
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(mainWindow().isVisible());
    prompts.answers.push_back(UserPrompts::Answer::No);
    EXPECT_TRUE(mainWindow().close());
    // The custom editor, never built, is neither asked nor built to be asked.
    EXPECT_EQ(prompts.questions.size(), 2U);
    EXPECT_EQ(BuiltWindow("Form5"), nullptr);
}

TEST_F(FileCommandsTest, ExportWritesTheTableAndReportsFailure)
{
    Open(WriteProgram(QStringLiteral("A.MEM"), {"abc"}));
    const QString out = Path(QStringLiteral("out.txt"));
    prompts.saveFiles.push_back(out);
    File("Export1");
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The test checks the exact byte length of the exported table.
    EXPECT_EQ(file.readAll().size(), 5 * 48);
    EXPECT_EQ(prompts.fileRequests.back().title, QStringLiteral("Export"));
    EXPECT_EQ(prompts.fileRequests.back().defaultSuffix, QStringLiteral("txt"));

    const QString bad = Path(QStringLiteral("none/out.txt"));
    prompts.saveFiles.push_back(bad);
    File("Export1");
    // A failed export shows the usual save message and leaves the document unmodified.
    EXPECT_EQ(prompts.messages.back(), QStringLiteral("Can not save \"%1\".").arg(bad));
    EXPECT_FALSE(document().isModified());
}

}  // namespace
