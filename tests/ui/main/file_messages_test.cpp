/*
 * Checks the messages both editors show when opening or saving a file fails: the headline names
 * the path and the detail line gives the reason. Each test loops over the two descriptions in
 * kEditors. It queues scripted answers in the fixture's prompts, triggers a menu action by its
 * object name, then reads back what the prompts recorded. The helpers pick the main window or the
 * custom editor and its document from the editor's kind, write bytes into the test folder, and
 * build memory images with a chosen kind byte.
 */
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "files/memory_image.h"
#include "korvel_fixture.h"

namespace {

using korvel::MemFileKind;

// One editor as the file messages see it: the kind of image it opens and the detail line it
// gives a file of the other kind. The runs speak "As in the original": the original's own
// headings in English, the reasons it did not give in Russian.
struct Editor {
    // Only streamed into failure output to tell which editor a failed expectation belongs to.
    const char* name;
    // Chooses the window and document the helpers use: Program selects the main window, any other
    // kind the custom editor.
    MemFileKind kind;
    // Compared exactly with the detail shown when this editor is handed an image of the other
    // kind.
    QString otherKindReason;
};

// One entry per editor, so every loop below runs each case in both editors.
const Editor kEditors[] = {
    {"main window", MemFileKind::Program,
     QStringLiteral("Файл — образ данных, а не программа. Откройте его в редакторе дампа (View > Custom editor, Ctrl+E).")},
    {"custom editor", MemFileKind::Data,
     QStringLiteral("Файл — программа, а не образ данных. Откройте его в главном окне (File > Open).")},
};

// A memory image header with the kind byte as given, followed by the payload.
std::string Image(std::uint8_t kind, std::uint16_t payloadSize, std::string_view payload = {})
{
    // The header is always built as a Program image and the kind is patched in afterwards, so any
    // byte can be written, including 3, which no editor opens.
    std::string bytes = korvel::SerializeMemFileHeader(korvel::MakeMemFileHeader(MemFileKind::Program, payloadSize, 8));
    // The cases rely on byte 34 of the serialized header holding the kind; if the header layout
    // moves it, the kind cases stop testing what they claim.
    bytes[34] = static_cast<char>(kind);
    return bytes + std::string(payload);
}

class FileMessagesTest : public KorvelFixture {
protected:
    QWidget& Window(const Editor& editor)
    {
        if (editor.kind == MemFileKind::Program) return mainWindow();
        return windows->customEditor();
    }
    EditorDocument& Document(const Editor& editor)
    {
        if (editor.kind == MemFileKind::Program) return mainWindow().document();
        return windows->customEditor().document();
    }

    // Creates or truncates the file; a failed open only records a test failure, and the path is
    // still returned so the case runs on.
    QString Write(const QString& name, const std::string& bytes)
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Opens the path through the editor's Open dialog and gives the message and its detail.
    std::pair<QString, QString> OpenFails(const Editor& editor, const QString& path)
    {
        // The queued path is the Open dialog's next answer; if the open succeeds no message is
        // recorded and the empty pair fails the expectations.
        prompts.openFiles.push_back(path);
        Trigger(Window(editor), "Open1");
        // Keeps back() off an empty vector when no message was shown at all.
        if (prompts.messages.empty()) return {};
        return {prompts.messages.back(), prompts.messageDetails.back()};
    }
};

TEST_F(FileMessagesTest, OpenKeepsItsMessageAndNamesTheReasonInBothEditors)
{
    // A directory with a .mem name, so opening it fails with the directory reason.
    QDir(folder.path()).mkdir(QStringLiteral("folder.mem"));
    for (const Editor& editor : kEditors) {
        const auto kind = static_cast<std::uint8_t>(editor.kind);
        // The kind the other editor opens, written into other.mem below.
        const auto otherKind = static_cast<std::uint8_t>(editor.kind == MemFileKind::Program ? MemFileKind::Data : MemFileKind::Program);
        // The "gone" folder is never created, so its path misses like missing.mem; short.mem keeps
        // 20 bytes of a header, foreign.mem is 40 bytes without the signature, and cut.mem's
        // header promises 20 payload bytes while 10 follow.
        const std::pair<QString, QString> cases[] = {
            {Path(QStringLiteral("missing.mem")), QStringLiteral("Файла нет.")},
            {Path(QStringLiteral("gone/A.MEM")), QStringLiteral("Файла нет.")},
            {Path(QStringLiteral("folder.mem")), QStringLiteral("Is a directory.")},
            {Write(QStringLiteral("short.mem"), Image(kind, 0).substr(0, 20)),
             QStringLiteral("Файл — не образ памяти: он короче заголовка образа памяти.")},
            {Write(QStringLiteral("foreign.mem"), std::string(40, 'x')),
             QStringLiteral("Файл — не образ памяти: он не начинается с подписи образа памяти.")},
            {Write(QStringLiteral("cut.mem"), Image(kind, 20, "0123456789")),
             QStringLiteral("Файл обрывается внутри содержимого: он короче, чем сказано в заголовке.")},
            {Write(QStringLiteral("other.mem"), Image(otherKind, 0)), editor.otherKindReason},
            {Write(QStringLiteral("kind3.mem"), Image(3, 0)),
             QStringLiteral("Файл — образ памяти неизвестного вида: ни программа, ни образ данных.")},
        };
        for (const auto& [path, reason] : cases) {
            const auto [message, detail] = OpenFails(editor, path);
            EXPECT_EQ(message, QStringLiteral("Can not open \"%1\".").arg(path)) << editor.name;
            EXPECT_EQ(detail, reason) << editor.name << ' ' << path.toStdString();
            // A failed open must leave the document without a file name.
            EXPECT_TRUE(Document(editor).fileName().isEmpty()) << editor.name;
        }
    }
    // Every queued path was consumed, so each case reached the Open dialog.
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileMessagesTest, UnreadableFileNamesThePermission)
{
    if (geteuid() == 0) GTEST_SKIP() << "needs another user: root reads any file whatever its permissions";
    for (const Editor& editor : kEditors) {
        const QString path = Write(QStringLiteral("locked.mem"), Image(static_cast<std::uint8_t>(editor.kind), 0));
        // An empty permission set removes read rights from everyone, the owner included.
        QFile::setPermissions(path, {});
        EXPECT_EQ(OpenFails(editor, path).second, QStringLiteral("Нет прав: файл нельзя читать.")) << editor.name;
        // The same name is reused for the next editor, so the locked file is removed first.
        QFile::remove(path);
    }
}

TEST_F(FileMessagesTest, FailedSavesKeepTheirMessagesAndNameTheReason)
{
    for (const Editor& editor : kEditors) {
        // Answers the New dialog's size question so each editor has a fresh document to save.
        prompts.memorySizes.push_back(2);
        Trigger(Window(editor), "New1");
        // The "gone" folder does not exist, so Save As fails with the missing-folder reason.
        const QString path = Path(QStringLiteral("gone/B.MEM"));
        prompts.saveFiles.push_back(path);
        OpenMenu(Window(editor), "File1");
        Trigger(Window(editor), "SaveAs1");
        ASSERT_FALSE(prompts.messages.empty()) << editor.name;
        EXPECT_EQ(prompts.messages.back(), QStringLiteral("Can not save \"%1\".").arg(path)) << editor.name;
        EXPECT_EQ(prompts.messageDetails.back(), QStringLiteral("Такой папки нет.")) << editor.name;
    }

    // In old style a comment file that cannot take its place stops the save with an error box.
    QDir(folder.path()).mkdir(QStringLiteral("C.RML"));
    prompts.saveFiles.push_back(Path(QStringLiteral("C.MEM")));
    OpenMenu(mainWindow(), "File1");
    Trigger(mainWindow(), "SaveAs1");
    // This failure goes to the error box record, not to messages, and names the comment file's
    // path.
    EXPECT_EQ(prompts.errors, std::vector<QString>{QStringLiteral("Cannot create file %1.").arg(Path(QStringLiteral("C.RML")))});
    EXPECT_EQ(prompts.errorDetails, std::vector<QString>{QStringLiteral("Is a directory.")});
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(FileMessagesTest, UnsavedChangesQuestionStandsOverItsEditor)
{
    for (const Editor& editor : kEditors) {
        // Marks the document modified so New asks about unsaved changes; the Cancel answer then
        // stops New.
        Document(editor).markModifiedWithoutChange();
        prompts.answers.push_back(UserPrompts::Answer::Cancel);
        Trigger(Window(editor), "New1");
        // Each question is recorded with the window it stands over; equal sizes mean none was
        // asked without one.
        ASSERT_EQ(prompts.questionWindows.size(), prompts.questions.size());
        // The document is untitled, so nothing stands between "to" and "?".
        EXPECT_EQ(prompts.questions.back(), QStringLiteral("Save changes to ?")) << editor.name;
        EXPECT_EQ(prompts.questionWindows.back(), &Window(editor)) << editor.name;
    }
    EXPECT_TRUE(prompts.AllAnswered());
}

}  // namespace
