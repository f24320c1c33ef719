// The editors with files that must not be lost or hang them: exports over the program's own
// files, named pipes and devices to open, comment files that cannot be read.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStatusBar>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "korvel_fixture.h"
#include "sample_programs.h"
#include "temp_folder.h"
#include "ui/shell/file_actions.h"
#include "ui/main/form_names.h"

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

// Every export of both editors refuses to replace a file the document was read from, under
// any of its names, and leaves it as it was; anywhere else it writes.
TEST_F(SafeFilesTest, ExportsRefuseTheFilesTheDocumentWasReadFrom)
{
    SetStyle(CommentStyle::Old);
    OpenProgram(SaveProgram(QStringLiteral("P.MEM"), CommentStyle::Old));
    ASSERT_EQ(mainWindow().document().fileName(), Path(QStringLiteral("P.MEM")));
    ShowCustomEditor();
    ASSERT_TRUE(korvel::SaveDataFile(FilePath(QStringLiteral("D.MEM")), {{1, 2, 3}, 8}));
    prompts.openFiles.push_back(Path(QStringLiteral("D.MEM")));
    Trigger(customEditor(), "Open1");
    ASSERT_EQ(customEditor().document().fileName(), Path(QStringLiteral("D.MEM")));

    const char* inputs[] = {"P.MEM", "P.RML", "D.MEM"};
    std::vector<std::string> before;
    for (const char* input : inputs) before.push_back(ReadBytes(FilePath(QString::fromLatin1(input))));
    struct Case {
        QWidget* window;
        const char* item;
        const char* input;
    };
    const Case cases[] = {
        {&mainWindow(), "Export1", "P.MEM"},    {&mainWindow(), "Export1", "P.RML"},
        {&mainWindow(), "ExportCSV1", "P.MEM"}, {&mainWindow(), "ExportCSV1", "P.RML"},
        {&mainWindow(), "ExportSource1", "P.MEM"}, {&mainWindow(), "ExportSource1", "P.RML"},
        {&customEditor(), "Export1", "D.MEM"},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromLatin1(c.input);
        std::filesystem::remove(FilePath(QStringLiteral("hard")));
        std::filesystem::remove(FilePath(QStringLiteral("soft")));
        std::filesystem::create_hard_link(FilePath(input), FilePath(QStringLiteral("hard")));
        std::filesystem::create_symlink(FilePath(input), FilePath(QStringLiteral("soft")));
        // The same file, another spelling, a hard link and a symbolic link.
        for (const QString& name : {Path(input), Path(QStringLiteral("./") + input), Path(QStringLiteral("hard")),
                                    Path(QStringLiteral("soft"))}) {
            const std::string what = std::string(c.item) + " to " + name.toStdString();
            prompts.messages.clear();
            prompts.messageDetails.clear();
            prompts.saveFiles.push_back(name);
            Trigger(*c.window, c.item);
            ASSERT_EQ(prompts.messages.size(), 1U) << what;
            EXPECT_EQ(prompts.messages[0], CannotSaveMessage(name)) << what;
            EXPECT_TRUE(prompts.messageDetails[0].startsWith(QStringLiteral("Это тот же файл, что и исходный"))) << what;
            for (std::size_t i = 0; i < std::size(inputs); ++i) {
                EXPECT_EQ(ReadBytes(FilePath(QString::fromLatin1(inputs[i]))), before[i]) << what;
            }
        }
        prompts.messages.clear();
        prompts.saveFiles.push_back(Path(QStringLiteral("elsewhere.txt")));
        Trigger(*c.window, c.item);
        EXPECT_TRUE(prompts.messages.empty()) << c.item;
        EXPECT_TRUE(std::filesystem::remove(FilePath(QStringLiteral("elsewhere.txt")))) << c.item;
    }
    EXPECT_TRUE(prompts.AllAnswered());
}

// In new style the comment file a program would be read with is refused although it does not
// exist yet: an export there would become the program's comments.
TEST_F(SafeFilesTest, ExportRefusesTheCommentFileANewStyleProgramWouldRead)
{
    SetStyle(CommentStyle::New);
    OpenProgram(SaveProgram(QStringLiteral("P.MEM"), CommentStyle::New));
    for (const char* item : {"Export1", "ExportCSV1", "ExportSource1"}) {
        prompts.messages.clear();
        prompts.saveFiles.push_back(Path(QStringLiteral("P.RML")));
        Trigger(mainWindow(), item);
        ASSERT_EQ(prompts.messages.size(), 1U) << item;
        EXPECT_TRUE(prompts.messageDetails.back().startsWith(QStringLiteral("Это тот же файл, что и исходный"))) << item;
        EXPECT_FALSE(std::filesystem::exists(FilePath(QStringLiteral("P.RML")))) << item;
    }
}

// The comment style chosen in the Options menu decides where the next save writes the
// comments, and counts as a change until then.
TEST_F(SafeFilesTest, TheCommentStyleChosenInTheMenuDecidesWhereSaveWritesComments)
{
    SetStyle(CommentStyle::Old);
    OpenProgram(SaveProgram(QStringLiteral("P.MEM"), CommentStyle::Old));
    const auto inProgramFile = [this] { return ReadBytes(FilePath(QStringLiteral("P.MEM"))).find("second") != std::string::npos; };
    ASSERT_FALSE(inProgramFile());

    ASSERT_TRUE(Child<QAction>(mainWindow(), "NewRMLstyle1").isEnabled());
    Trigger(mainWindow(), "NewRMLstyle1");
    EXPECT_TRUE(mainWindow().document().isModified());
    ASSERT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    EXPECT_TRUE(inProgramFile());

    Trigger(mainWindow(), "NewRMLstyle1");
    EXPECT_TRUE(mainWindow().document().isModified());
    mainWindow().document().setComment(0, korvel::SharedString("changed"));
    ASSERT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    EXPECT_FALSE(inProgramFile());
    EXPECT_NE(ReadBytes(FilePath(QStringLiteral("P.RML"))).find("changed"), std::string::npos);
}

// Opening changes nothing, whatever style the file is in: Save is offered while the file is in
// the other style, the status line says so, and closing asks nothing; Save then moves the
// comments.
TEST_F(SafeFilesTest, OpeningAFileInTheOtherStyleChangesNothingButSaveMovesTheComments)
{
    struct Case {
        CommentStyle chosen;
        CommentStyle file;
        bool rewriteDue;
    };
    const Case cases[] = {
        {CommentStyle::New, CommentStyle::Old, true},
        {CommentStyle::Old, CommentStyle::Old, false},
        {CommentStyle::New, CommentStyle::New, false},
        {CommentStyle::Old, CommentStyle::New, false},
    };
    ShowMainWindow();
    QAction& save = Child<QAction>(mainWindow(), "Save1");
    for (const Case& c : cases) {
        const std::string what = std::string(c.chosen == CommentStyle::New ? "new" : "old") + " chosen, " +
                                 (c.file == CommentStyle::New ? "new" : "old") + " file";
        std::filesystem::remove(FilePath(QStringLiteral("P.RML")));
        SetStyle(c.chosen);
        Child<QStatusBar>(mainWindow(), "StatusBar").clearMessage();
        OpenProgram(SaveProgram(QStringLiteral("P.MEM"), c.file));
        EXPECT_FALSE(mainWindow().document().isModified()) << what;
        EXPECT_FALSE(ShownTitle(mainWindow()).contains(QLatin1Char('*'))) << what;
        EXPECT_EQ(save.isEnabled(), c.rewriteDue) << what;
        const QString note = Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage();
        EXPECT_EQ(note.contains(QStringLiteral("Следующее сохранение")), c.rewriteDue) << what << note.toStdString();
        EXPECT_TRUE(mainWindow().fileActions().querySave()) << what;
        EXPECT_TRUE(prompts.questions.empty()) << what;
    }

    SetStyle(CommentStyle::New);
    OpenProgram(SaveProgram(QStringLiteral("P.MEM"), CommentStyle::Old));
    ASSERT_TRUE(save.isEnabled());
    QTest::keyClick(Control<QWidget>(form_names::kCommandList), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(std::filesystem::exists(FilePath(QStringLiteral("P.RML"))));
    EXPECT_NE(ReadBytes(FilePath(QStringLiteral("P.MEM"))).find("second"), std::string::npos);
    EXPECT_FALSE(save.isEnabled());
    EXPECT_FALSE(mainWindow().document().isModified());
}

// A program whose name leaves no room for a .RML name beside it has no comment file: it opens
// in either style and saves in new style; an old-style save names the .RML file that cannot be.
TEST_F(SafeFilesTest, AProgramNameTooLongForACommentFileOpensAndSaves)
{
    const QString name = QString(252, QLatin1Char('p')) + QStringLiteral(".m");
    const QString program = SaveProgram(name, CommentStyle::New);
    for (const CommentStyle style : {CommentStyle::Old, CommentStyle::New}) {
        SetStyle(style);
        OpenProgram(program);
        EXPECT_TRUE(prompts.messages.empty()) << prompts.messageDetails.front().toStdString();
        EXPECT_EQ(mainWindow().document().fileName(), program);
        EXPECT_EQ(mainWindow().document().size(), 2);
    }
    mainWindow().document().changeSize(3);
    EXPECT_EQ(mainWindow().fileActions().save(), SaveOutcome::Saved);
    EXPECT_EQ(korvel::LoadProgramFile(FilePath(name), CommentStyle::New).program.size(), 3U);

    SetStyle(CommentStyle::Old);
    mainWindow().document().changeSize(4);
    EXPECT_NE(mainWindow().fileActions().save(), SaveOutcome::Saved);
    ASSERT_EQ(prompts.errors.size(), 1U);
    EXPECT_TRUE(prompts.errors[0].contains(QString(252, QLatin1Char('p')) + QStringLiteral(".RML")));
    EXPECT_EQ(prompts.errorDetails[0], QStringLiteral("Имя файла слишком длинное."));
    EXPECT_EQ(korvel::LoadProgramFile(FilePath(name), CommentStyle::New).program.size(), 3U);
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
        {pipe, QStringLiteral("Это именованный канал, а не обычный файл.")},
        {QStringLiteral("/dev/zero"), QStringLiteral("Это устройство, а не обычный файл.")},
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
                  QStringLiteral("Файл комментариев (.RML) рядом с ним не удаётся прочитать. Это именованный канал, а не обычный файл."));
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
        EXPECT_EQ(prompts.messageDetails[i], QStringLiteral("Это именованный канал, а не обычный файл."));
    }
}

}  // namespace
