#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "document/comment_line.h"
#include "document/data_file.h"
#include "document/program_file.h"
#include "korvel_fixture.h"

namespace {

using korvel::CommentStyle;

class FileCommandsTest : public KorvelFixture {
protected:
    // Writes a program of the given comments (old style) and gives its path.
    QString WriteProgram(const QString& name, std::initializer_list<const char*> comments)
    {
        korvel::Microprogram program;
        for (const char* comment : comments) program.push_back({korvel::InlineString(comment), korvel::TMKObj{}});
        const QString path = Path(name);
        EXPECT_TRUE(korvel::SaveProgramFile(path.toStdString(), program, CommentStyle::Old).ok());
        return path;
    }

    korvel::Microprogram ReadProgram(const QString& path)
    {
        return korvel::LoadProgramFile(path.toStdString(), CommentStyle::Old).program;
    }

    void Open(const QString& path)
    {
        prompts.openFiles.push_back(path);
        form1().Open1Click();
    }

    // An untitled program of two commands with a change.
    void MakeModifiedUntitledProgram()
    {
        prompts.memorySizes.push_back(2);
        form1().New1Click();
        form1().Button1Click();
        ASSERT_TRUE(form1().Document().IsModified());
    }
};

TEST_F(FileCommandsTest, NewGivesEmptyCommandsAndAnUntitledProgram)
{
    prompts.memorySizes.push_back(16);
    form1().New1Click();
    ASSERT_EQ(form1().Document().Size(), 16);
    EXPECT_EQ(form1().Document().Entry(15), korvel::MakeEmptyEntry());
    EXPECT_FALSE(form1().Document().IsModified());
    EXPECT_EQ(form1().FileNamePart(), QString());
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("Korvel by Vantor Inc."));

    form1().File1Click();
    EXPECT_FALSE(form1().Save1->isEnabled());
    EXPECT_TRUE(form1().SaveAs1->isEnabled());

    prompts.saveFiles.push_back(std::nullopt);
    form1().Save1Click();  // an untitled program is saved through Save As
    ASSERT_EQ(prompts.fileRequests.size(), 1U);
    EXPECT_EQ(prompts.fileRequests[0].title, QStringLiteral("Save program"));
    EXPECT_EQ(prompts.fileRequests[0].defaultSuffix, QStringLiteral("mem"));
}

TEST_F(FileCommandsTest, QuestionNamesTheFileWithoutItsFolder)
{
    MakeModifiedUntitledProgram();
    prompts.answers.push_back(UserPrompts::Answer::Cancel);
    form1().New1Click();
    EXPECT_EQ(prompts.questions, std::vector<QString>{QStringLiteral("Save changes to ?")});
    EXPECT_EQ(form1().Document().Size(), 3);

    prompts.answers.push_back(UserPrompts::Answer::No);
    Open(WriteProgram(QStringLiteral("A.MEM"), {"a"}));
    form1().Button1Click();
    prompts.answers.push_back(UserPrompts::Answer::No);
    prompts.memorySizes.push_back(std::nullopt);
    form1().New1Click();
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
    EXPECT_EQ(ReadProgram(b).size(), 3U);
    EXPECT_EQ(form1().ProgramFileName(), a);
    EXPECT_EQ(form1().Document().Entry(0).comment, "from a");
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("Korvel by Vantor Inc. - [A.MEM]"));
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileCommandsTest, YesFollowedByAFailedOrCancelledSaveStopsTheCommand)
{
    MakeModifiedUntitledProgram();
    const QString a = WriteProgram(QStringLiteral("A.MEM"), {"from a"});

    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(std::nullopt);  // Save As cancelled
    Open(a);
    EXPECT_EQ(form1().Document().Size(), 3);
    EXPECT_TRUE(form1().Document().IsModified());

    const QString unwritable = Path(QStringLiteral("missing/B.MEM"));
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(unwritable);  // the save fails
    Open(a);
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Can not save \"%1\".").arg(unwritable)});
    EXPECT_EQ(form1().Document().Size(), 3);
    EXPECT_TRUE(form1().Document().IsModified());
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileCommandsTest, NewAfterYesAndACancelledSizeKeepsTheSavedProgram)
{
    Open(WriteProgram(QStringLiteral("A.MEM"), {"x", "y"}));
    form1().Button1Click();
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.memorySizes.push_back(std::nullopt);
    form1().New1Click();
    EXPECT_EQ(ReadProgram(Path(QStringLiteral("A.MEM"))).size(), 3U);
    EXPECT_EQ(form1().Document().Size(), 3);
    EXPECT_FALSE(form1().Document().IsModified());
}

TEST_F(FileCommandsTest, FailedOpenChangesNothingButTheDialogFolder)
{
    const QString a = WriteProgram(QStringLiteral("A.MEM"), {"a"});
    Open(a);
    QDir(folder.path()).mkdir(QStringLiteral("data"));
    const QString data = Path(QStringLiteral("data/D.MEM"));
    ASSERT_TRUE(korvel::SaveDataFile(data.toStdString(), {1, 2, 3}, 8));
    Open(data);
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Can not open \"%1\".").arg(data)});
    EXPECT_EQ(form1().ProgramFileName(), a);
    EXPECT_EQ(form1().RecentFiles(), std::vector<std::string>{a.toStdString()});

    form1().Button1Click();
    form1().Save1Click();  // still writes to the previous program file
    EXPECT_EQ(ReadProgram(a).size(), 2U);

    prompts.openFiles.push_back(std::nullopt);
    form1().Open1Click();
    EXPECT_EQ(prompts.fileRequests.back().directory, QFileInfo(data).absolutePath());
    EXPECT_EQ(prompts.fileRequests.back().fileName, data);  // the dialog remembers its last file
    EXPECT_EQ(prompts.fileRequests.back().title, QStringLiteral("Open program"));
}

TEST_F(FileCommandsTest, RecentFilesKeepFourNewestFirstInTheReopenMenu)
{
    const QString lower = WriteProgram(QStringLiteral("a.mem"), {"a"});
    Open(lower);
    std::vector<QString> paths;
    for (const char* name : {"B.MEM", "C.MEM", "D.MEM", "E.MEM"}) {
        paths.push_back(WriteProgram(QString::fromLatin1(name), {"x"}));
        Open(paths.back());
    }
    form1().File1Click();
    const auto items = form1().Reopen1->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&0 %1").arg(paths[3]));
    EXPECT_EQ(items[3]->text(), QStringLiteral("&3 %1").arg(paths[0]));
    EXPECT_EQ(items[3]->statusTip(), items[3]->text());

    items[3]->trigger();  // reopens B
    EXPECT_EQ(form1().ProgramFileName(), paths[0]);
    EXPECT_EQ(form1().RecentFiles().front(), paths[0].toStdString());
    EXPECT_EQ(form1().RecentFiles().size(), 4U);
}

TEST_F(FileCommandsTest, SaveAsRenamesTheTitleAndAddsTheRecentFile)
{
    MakeModifiedUntitledProgram();
    const QString b = Path(QStringLiteral("B.MEM"));
    prompts.saveFiles.push_back(b);
    form1().SaveAs1Click();
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("Korvel by Vantor Inc. - [B.MEM]"));
    EXPECT_FALSE(form1().Document().IsModified());
    EXPECT_EQ(form1().RecentFiles(), std::vector<std::string>{b.toStdString()});
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("B.RML"))));

    prompts.memorySizes.push_back(4);
    form1().New1Click();
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("Korvel by Vantor Inc."));
}

TEST_F(FileCommandsTest, CommentFileErrorAbandonsTheAskingCommand)
{
    MakeModifiedUntitledProgram();
    QDir(folder.path()).mkdir(QStringLiteral("C.RML"));
    prompts.answers.push_back(UserPrompts::Answer::Yes);
    prompts.saveFiles.push_back(Path(QStringLiteral("C.MEM")));
    form1().New1Click();
    EXPECT_EQ(prompts.errors, std::vector<QString>{QStringLiteral("Cannot create file %1.").arg(Path(QStringLiteral("C.RML")))});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.AllAnswered());  // no size was asked for
    EXPECT_TRUE(form1().Document().IsModified());
    EXPECT_TRUE(form1().RecentFiles().empty());
}

TEST_F(FileCommandsTest, ClosingAsksAndCancelKeepsTheWindowOpen)
{
    ShowMainWindow();
    MakeModifiedUntitledProgram();
    prompts.answers.push_back(UserPrompts::Answer::Cancel);
    EXPECT_FALSE(form1().close());
    EXPECT_TRUE(form1().isVisible());
    prompts.answers.push_back(UserPrompts::Answer::No);
    EXPECT_TRUE(form1().close());
}

TEST_F(FileCommandsTest, ExportWritesTheTableAndReportsFailure)
{
    Open(WriteProgram(QStringLiteral("A.MEM"), {"abc"}));
    const QString out = Path(QStringLiteral("out.txt"));
    prompts.saveFiles.push_back(out);
    form1().Export1Click();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().size(), 5 * 48);
    EXPECT_EQ(prompts.fileRequests.back().title, QStringLiteral("Export"));
    EXPECT_EQ(prompts.fileRequests.back().defaultSuffix, QStringLiteral("txt"));

    const QString bad = Path(QStringLiteral("none/out.txt"));
    prompts.saveFiles.push_back(bad);
    form1().Export1Click();
    EXPECT_EQ(prompts.messages.back(), QStringLiteral("Can not save \"%1\".").arg(bad));
    EXPECT_FALSE(form1().Document().IsModified());
}

}  // namespace
