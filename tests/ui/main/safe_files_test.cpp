// The editors with files that must not be lost or hang them: exports over the program's own
// files, named pipes and devices to open, comment files that cannot be read.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "document/comment_line.h"
#include "document/program_file.h"
#include "korvel_fixture.h"
#include "temp_folder.h"
#include "ui/shell/file_actions.h"

namespace {

using korvel::CommentStyle;

class SafeFilesTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ::alarm(60);  // an open that waited for a writer would hang: the alarm ends the run
    }
    void TearDown() override
    {
        ::alarm(0);
        KorvelFixture::TearDown();
    }

    std::filesystem::path FilePath(const QString& name) const { return ToPath(Path(name)); }

    // A program of two commands saved in the style, with its comments.
    QString SaveProgram(const QString& name, CommentStyle style)
    {
        korvel::Microprogram program = korvel::MakeEmptyProgram(2);
        program[0].comment = "first";
        program[1].comment = "second";
        EXPECT_TRUE(korvel::SaveProgramFile(FilePath(name), program, style).ok());
        return Path(name);
    }

    void SetStyle(CommentStyle style)
    {
        QAction& option = Child<QAction>(mainWindow(), "NewRMLstyle1");
        option.setChecked(style == CommentStyle::New);
    }

    void OpenProgram(const QString& path)
    {
        prompts.openFiles.push_back(path);
        Trigger(mainWindow(), "Open1");
    }
};

TEST_F(SafeFilesTest, ExportRefusesTheProgramsOwnFileAndItsCommentFile)
{
    for (const CommentStyle style : {CommentStyle::Old, CommentStyle::New}) {
        SetStyle(style);
        const QString program = SaveProgram(QStringLiteral("P.MEM"), style);
        OpenProgram(program);
        ASSERT_EQ(mainWindow().document().fileName(), program);
        const std::string programBytes = ReadBytes(FilePath(QStringLiteral("P.MEM")));
        const bool hasComments = style == CommentStyle::Old;
        const std::string commentBytes = hasComments ? ReadBytes(FilePath(QStringLiteral("P.RML"))) : std::string();
        std::filesystem::create_hard_link(FilePath(QStringLiteral("P.MEM")), FilePath(QStringLiteral("HARD.MEM")));

        struct Case {
            QString path;
            QString reason;
        };
        const QString own = QStringLiteral("It is the program's own file; the export would replace the program.");
        const QString comments = QStringLiteral("It is the program's comment file (.RML); the export would replace the comments.");
        const Case cases[] = {
            {program, own},
            {Path(QStringLiteral("./P.MEM")), own},
            {Path(QStringLiteral("HARD.MEM")), own},
            // The comment file is refused also in new style, where it does not exist yet.
            {Path(QStringLiteral("P.RML")), comments},
        };
        for (const Case& c : cases) {
            prompts.messages.clear();
            prompts.messageDetails.clear();
            prompts.saveFiles.push_back(c.path);
            Trigger(mainWindow(), "Export1");
            ASSERT_EQ(prompts.messages.size(), 1U) << c.path.toStdString();
            EXPECT_EQ(prompts.messages[0], QStringLiteral("Can not save \"%1\".").arg(c.path));
            EXPECT_EQ(prompts.messageDetails[0], c.reason);
        }
        EXPECT_EQ(ReadBytes(FilePath(QStringLiteral("P.MEM"))), programBytes);
        EXPECT_EQ(std::filesystem::exists(FilePath(QStringLiteral("P.RML"))), hasComments);
        if (hasComments) {
            EXPECT_EQ(ReadBytes(FilePath(QStringLiteral("P.RML"))), commentBytes);
        }

        // Anywhere else the table is written.
        prompts.messages.clear();
        prompts.saveFiles.push_back(Path(QStringLiteral("table.txt")));
        Trigger(mainWindow(), "Export1");
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_TRUE(std::filesystem::exists(FilePath(QStringLiteral("table.txt"))));
        for (const char* name : {"P.MEM", "P.RML", "HARD.MEM", "table.txt"}) std::filesystem::remove(FilePath(QString::fromLatin1(name)));
    }
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(SafeFilesTest, PipesAndDevicesAreRefusedAtOnceInBothEditors)
{
    const QString pipe = Path(QStringLiteral("pipe.mem"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {pipe, QStringLiteral("The file is a named pipe, not a regular file.")},
        {QStringLiteral("/dev/zero"), QStringLiteral("The file is a device, not a regular file.")},
    };
    for (const Case& c : cases) {
        for (QWidget* window : {static_cast<QWidget*>(&mainWindow()), static_cast<QWidget*>(&customEditor())}) {
            prompts.messages.clear();
            prompts.messageDetails.clear();
            prompts.openFiles.push_back(c.path);
            Trigger(*window, "Open1");
            ASSERT_EQ(prompts.messages.size(), 1U);
            EXPECT_EQ(prompts.messages[0], QStringLiteral("Can not open \"%1\".").arg(c.path));
            EXPECT_EQ(prompts.messageDetails[0], c.reason);
        }
    }
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(SafeFilesTest, ACommentFileThatCannotBeReadStopsTheOpenAndIsKept)
{
    for (const CommentStyle style : {CommentStyle::Old, CommentStyle::New}) {
        SetStyle(style);
        const QString program = SaveProgram(QStringLiteral("Q.MEM"), CommentStyle::Old);
        std::filesystem::remove(FilePath(QStringLiteral("Q.RML")));
        ASSERT_EQ(::mkfifo(FilePath(QStringLiteral("Q.RML")).c_str(), 0600), 0);
        prompts.messages.clear();
        prompts.messageDetails.clear();
        OpenProgram(program);
        ASSERT_EQ(prompts.messages.size(), 1U);
        EXPECT_EQ(prompts.messages[0], QStringLiteral("Can not open \"%1\".").arg(program));
        EXPECT_EQ(prompts.messageDetails[0],
                  QStringLiteral("The comment file (.RML) beside it cannot be read. The file is a named pipe, not a regular file."));
        EXPECT_TRUE(mainWindow().document().fileName().isEmpty());
        EXPECT_TRUE(std::filesystem::is_fifo(FilePath(QStringLiteral("Q.RML"))));
        std::filesystem::remove(FilePath(QStringLiteral("Q.RML")));
    }
}

// "Load last prog on startup" with a named pipe as the newest recent file: the window comes up
// and says why the file was not opened.
TEST_F(SafeFilesTest, APipeAsTheLastProgramDoesNotStopTheStartUp)
{
    const QString pipe = Path(QStringLiteral("last.mem"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EndRun();
    {
        QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
        stored.setValue(QStringLiteral("1.5/MRUList"), pipe + QStringLiteral("\r\n"));
        stored.setValue(QStringLiteral("1.5/Loadlastprogonstartup1_Checked"), QStringLiteral("True"));
        stored.setValue(QStringLiteral("1.0/CustomEditor/MRUList"), pipe + QStringLiteral("\r\n"));
        stored.setValue(QStringLiteral("1.0/CustomEditor/Loadlastprogonstartup1_Checked"), QStringLiteral("True"));
        stored.setValue(QStringLiteral("1.5/Customeditor1_Checked"), QStringLiteral("True"));
    }
    StartRun();
    ShowMainWindow();
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_TRUE(customEditor().isVisible());
    ASSERT_EQ(prompts.messages.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(prompts.messages[i], QStringLiteral("Can not open \"%1\".").arg(pipe));
        EXPECT_EQ(prompts.messageDetails[i], QStringLiteral("The file is a named pipe, not a regular file."));
    }
}

}  // namespace
