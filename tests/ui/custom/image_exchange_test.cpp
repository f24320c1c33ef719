/*
 * Tests copying, pasting, exporting and importing bytes in the custom editor. Each test starts
 * from Counting(20), bytes 10h upward at width 4. FileBytes saves the current image with
 * SaveDataFile to a fixed file and returns its bytes, so image content is compared as saved
 * output. Mark selects a rectangle of cells through the view's selection model. Prompt answers and
 * file names are queued before each command, and status notes, questions and messages are checked
 * after it.
 */
#include <QClipboard>
#include <QStatusBar>
#include <QUndoStack>

#include "formats/data_exchange.h"
#include "files/data_file.h"
#include "korvel_fixture.h"
#include "temp_folder.h"
#include "ui/shell/file_actions.h"
#include "ui/custom/dump_grid.h"

namespace {

using Answer = UserPrompts::Answer;
using Bytes = std::vector<std::uint8_t>;

// Bytes 10h, 11h, 12h ... shown four to a row.
korvel::DataImage Counting(int size)
{
    korvel::DataImage image{Bytes(static_cast<std::size_t>(size)), 4};
    // The cast wraps modulo 256, so sizes above 240 start again at 00.
    for (int i = 0; i < size; ++i) image.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x10 + i);
    return image;
}

class ImageExchangeTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        ShowCustomEditor();
        document().reset(Counting(20));
    }

    DataImageDocument& document() { return customEditor().document(); }
    DumpGrid& grid() { return customEditor().grid(); }
    CellEditor& cell() { return grid().cellEditor(); }
    QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
    QString Note() { return Child<QStatusBar>(customEditor(), "StatusBar1").currentMessage(); }
    QString File(const char* name) { return Path(QString::fromLatin1(name)); }

    // What Save writes for the image now.
    std::string FileBytes()
    {
        const auto path = ToPath(File("now.mem"));
        EXPECT_TRUE(korvel::SaveDataFile(path, document().image()));
        return ReadBytes(path);
    }

    void Mark(int fromRow, int fromColumn, int toRow, int toColumn)
    {
        DumpGridView& view = grid().view();
        // ClearAndSelect replaces any earlier marking with the rectangle between the two cells.
        const QItemSelection rectangle(view.model()->index(fromRow, fromColumn), view.model()->index(toRow, toColumn));
        view.selectionModel()->select(rectangle, QItemSelectionModel::ClearAndSelect);
    }
};

TEST_F(ImageExchangeTest, CopyTakesTheMarkedRectangleRowByRowAsHexTextOrACArray)
{
    // From byte 1 (11h), Shift+Right and Shift+Down extend the mark to byte 6, covering rows 0 and
    // 1, columns 1 and 2. Ctrl+Insert copies them as 11 12 and 15 16, one line per row.
    grid().makeCurrent(1);
    QTest::keyClick(&cell(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&cell(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentByte(), 6);
    QTest::keyClick(&cell(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard().text(), QStringLiteral("11 12\n15 16"));
    Trigger(customEditor(), "CopyasCarray1");
    EXPECT_EQ(clipboard().text(), QStringLiteral("const unsigned char data[] = { 0x11, 0x12, 0x15, 0x16 };\n"));

    // Blank cells past the end take no part; a plain move marks the current byte alone.
    document().reset(Counting(18));
    Mark(3, 1, 4, 3);
    Trigger(customEditor(), "Copy1");
    EXPECT_EQ(clipboard().text(), QStringLiteral("1D 1E 1F\n21"));
    // Down from byte 2 goes to byte 6, 16h, and the copy takes that byte alone.
    grid().makeCurrent(2);
    QTest::keyClick(&cell(), Qt::Key_Down);
    Trigger(customEditor(), "Copy1");
    EXPECT_EQ(clipboard().text(), QStringLiteral("16"));
    EXPECT_FALSE(document().isModified());
}

TEST_F(ImageExchangeTest, PasteOverwritesFromTheCurrentByteAndGrowsOnlyWhenAsked)
{
    // Each case gives an image size, a current byte, clipboard text and answers to any question.
    // It then gives the expected size, the bytes written from the current byte on, and the status
    // note.
    const struct {
        const char* what;
        int size;
        int current;
        QString text;
        std::vector<Answer> answers;
        int sizeAfter;
        Bytes written;  // from the current byte on; empty when nothing is written
        QString note;
    } cases[] = {
        {"inside", 20, 2, QStringLiteral("AA BB\nCC"), {}, 20, {0xAA, 0xBB, 0xCC},
         QStringLiteral("Вставлено байтов: 3, отброшено в конце: 0")},
        {"at the last byte, kept", 20, 19, QStringLiteral("AA BB CC"), {Answer::No}, 20, {0xAA},
         QStringLiteral("Вставлено байтов: 1, отброшено в конце: 2")},
        {"at the last byte, grown", 20, 19, QStringLiteral("AA BB CC"), {Answer::Yes}, 22, {0xAA, 0xBB, 0xCC},
         QStringLiteral("Вставлено байтов: 3, отброшено в конце: 0")},
        {"cancelled", 20, 19, QStringLiteral("AA BB CC"), {Answer::Cancel}, 20, {}, QString()},
        {"into the empty image", 0, -1, QStringLiteral("0xAA,0xBB"), {Answer::Yes}, 2, {0xAA, 0xBB},
         QStringLiteral("Вставлено байтов: 2, отброшено в конце: 0")},
        {"a C array", 20, 0, QStringLiteral("const unsigned char data[] = { 0xAA, 0xBB };\n"), {}, 20, {0xAA, 0xBB},
         QStringLiteral("Вставлено байтов: 2, отброшено в конце: 0")},
        {"empty clipboard", 20, 0, QString(), {}, 20, {}, QStringLiteral("В буфере обмена нет байтов")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        document().reset(Counting(c.size));
        grid().makeCurrent(c.current);
        clipboard().setText(c.text);
        prompts.answers = {c.answers.begin(), c.answers.end()};
        Child<QStatusBar>(customEditor(), "StatusBar1").clearMessage();
        const std::string before = FileBytes();

        QTest::keyClick(&cell(), Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_TRUE(prompts.AllAnswered());
        EXPECT_EQ(document().size(), c.sizeAfter);
        EXPECT_EQ(Note(), c.note);
        // A case that writes nothing must leave the saved output identical and the document
        // unmodified.
        if (c.written.empty()) {
            EXPECT_EQ(FileBytes(), before);
            EXPECT_FALSE(document().isModified());
            continue;
        }
        // The empty image has current byte -1, so its written bytes are checked from byte 0.
        const int first = std::max(c.current, 0);
        EXPECT_EQ(Bytes(document().bytes().begin() + first, document().bytes().begin() + first + static_cast<int>(c.written.size())),
                  c.written);
        EXPECT_EQ(grid().currentByte(), first);
        EXPECT_EQ(cell().displayText(), QStringLiteral("AA"));
        // A paste is one undo step, and Ctrl+Z restores the earlier saved output and the
        // unmodified state.
        EXPECT_EQ(document().undoStack().count(), 1);
        QTest::keyClick(&cell(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(FileBytes(), before);
        EXPECT_FALSE(document().isModified());
    }
    // Four questions were asked, one per case with a queued answer: the three cases at the last
    // byte and the empty image. The first names the three clipboard bytes and the one that fits.
    EXPECT_EQ(prompts.questions.size(), 4U);
    EXPECT_TRUE(prompts.questions[0].startsWith(QStringLiteral("В буфере обмена байтов: 3; размер образа позволяет вставить с байта 19 только 1.\n")));
    EXPECT_EQ(prompts.questionWindows[0], &customEditor());
}

TEST_F(ImageExchangeTest, UnreadableTextPastesNothingAndListsTheBadLines)
{
    const std::string before = FileBytes();
    clipboard().setText(QStringLiteral("00 01\n02 xyz\n03"));
    Trigger(customEditor(), "Paste1");
    EXPECT_EQ(FileBytes(), before);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("Ничего не вставлено: строка текста в буфере обмена не читается как шестнадцатеричные байты."));
    EXPECT_EQ(prompts.messageDetails[0], QStringLiteral("Строка 2: \"xyz\" — не шестнадцатеричный байт."));
}

TEST_F(ImageExchangeTest, ExportThenImportGivesTheSameImageAndImportIsOneStep)
{
    const korvel::DataImage original = Counting(40);
    document().reset(original);
    // Export picks the format from each file name, and the written file must equal ExportDataBytes
    // of the same bytes in that format.
    for (const char* name : {"data.bin", "data.hex", "data.c"}) {
        prompts.saveFiles = {File(name)};
        Trigger(customEditor(), "Export1");
        const auto format = korvel::DataFormatOfFile(ToPath(File(name)));
        EXPECT_EQ(ReadBytes(ToPath(File(name))), korvel::ExportDataBytes(original.bytes, format).contents) << name;
    }
    EXPECT_EQ(prompts.fileRequests.back().directory, folder.path());

    // Only binary and hex files are imported back. Each replaces a 3-byte image with the 40 bytes
    // while keeping width 8, and one Undo returns the saved output from before.
    for (const char* name : {"data.bin", "data.hex"}) {
        document().reset({Bytes(3, 0xEE), 8});
        const std::string before = FileBytes();
        prompts.openFiles = {File(name)};
        Trigger(customEditor(), "Import1");
        EXPECT_EQ(document().bytes(), original.bytes) << name;
        EXPECT_EQ(document().rowWidth(), 8);
        EXPECT_EQ(Note(), QStringLiteral("Загружено байтов: 40"));
        EXPECT_EQ(Child<QAction>(customEditor(), "Undo1").text(), QStringLiteral("Отменить импорт"));
        Trigger(customEditor(), "Undo1");
        EXPECT_EQ(FileBytes(), before) << name;
    }
    EXPECT_TRUE(prompts.messages.empty());

    // Over unsaved changes Import asks first, as Open does: Cancel keeps them.
    document().setByte(0, 0x55);
    const std::vector<std::uint8_t> edited = document().bytes();
    prompts.openFiles = {File("data.bin")};
    prompts.answers = {UserPrompts::Answer::Cancel};
    Trigger(customEditor(), "Import1");
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("Save changes to ?"));
    EXPECT_EQ(document().bytes(), edited);
    prompts.openFiles = {File("data.bin")};
    prompts.answers = {UserPrompts::Answer::No};
    Trigger(customEditor(), "Import1");
    EXPECT_EQ(document().bytes(), original.bytes);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_F(ImageExchangeTest, RefusedImportNamesTheReasonAndChangesNothing)
{
    // Four imports are refused, each for its own reason: a hex record whose checksum does not
    // match, a file of 65536 bytes, a C array, and a file that does not exist. Nothing changes,
    // and each message carries its detail.
    WriteBytes(ToPath(File("bad.hex")), ":0400000010111213AA\r\n:00000001FF\r\n");
    WriteBytes(ToPath(File("big.bin")), std::string(65536, 'x'));
    WriteBytes(ToPath(File("data.c")), korvel::FormatCArray(Bytes{1, 2}));
    const std::string before = FileBytes();
    for (const char* name : {"bad.hex", "big.bin", "data.c", "missing.bin"}) {
        prompts.openFiles = {File(name)};
        Trigger(customEditor(), "Import1");
    }
    EXPECT_EQ(FileBytes(), before);
    EXPECT_FALSE(document().isModified());
    ASSERT_EQ(prompts.messages.size(), 4U);
    // What was read but cannot be imported, and what could not be read.
    EXPECT_EQ(prompts.messages[0], CannotImportMessage(File("bad.hex")));
    EXPECT_EQ(prompts.messageDetails[0], QStringLiteral("Строка 1: контрольная сумма должна быть B6, а не AA."));
    EXPECT_EQ(prompts.messageDetails[1], QStringLiteral("В файле больше 65 535 байтов, а образ данных вмещает не больше."));
    EXPECT_EQ(prompts.messageDetails[2], QStringLiteral("Массив C можно экспортировать, но не импортировать."));
    EXPECT_EQ(prompts.messages[3], CannotOpenMessage(File("missing.bin")));
    EXPECT_EQ(prompts.messageDetails[3], QStringLiteral("Файла нет."));
}

}  // namespace
