/*
 * Tests copying, pasting, exporting and importing program text in the main editor. Copy stores the
 * marked entries in the document's copy buffer and puts them on the clipboard in two forms: plain
 * lines and a tab-separated table. Paste text reads such lines back starting at the current entry,
 * overwriting existing entries, and asks before growing the program. CSV export, source export and
 * source import are checked against the library functions that write those formats. Each test
 * starts from four lettered entries. Unchanged programs are detected by comparing their new-style
 * file bytes before and after.
 */
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>

#include "program/comment_line.h"
#include "formats/csv_export.h"
#include "formats/source_writer.h"
#include "files/program_file.h"
#include "korvel_fixture.h"
#include "temp_folder.h"
#include "ui/shell/file_actions.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/form_names.h"
#include "ui/main/source_messages_window.h"

namespace {

using korvel::SharedString;
using Answer = UserPrompts::Answer;

// Entry i: comment "A", "B" ... in red, constant byte i.
korvel::Microprogram Lettered(int count)
{
    // The program is built up from empty with push_back, so a count of 0 gives an empty program;
    // the "into the empty program" case relies on that.
    korvel::Microprogram program;
    for (int i = 0; i < count; ++i) {
        korvel::CommandWord word = korvel::kEmptyCommandWord;
        word[9] = static_cast<std::uint8_t>(i);
        // The letter wraps every 26 entries, so even the 254- and 256-entry programs get
        // one-letter comments. Copy writes the colour passed here as kRed, as the first test
        // expects.
        program.push_back({SharedString(korvel::MakeCommentLine(std::string(1, static_cast<char>('A' + i % 26)), 0xFF)), word});
    }
    return program;
}

// A clipboard line for a word whose constant byte is given, with the comment's colour if any.
QString WordLine(int constant, const QString& comment, const QString& colour = {})
{
    korvel::CommandWord word = korvel::kEmptyCommandWord;
    word[9] = static_cast<std::uint8_t>(constant);
    // The line holds the word's hex, a tab and the comment, plus a tab and the colour only when a
    // colour is given. For example, WordLine(1, "B", kRed) gives the hex, then "\tB\t#FF0000\n".
    const QString line = QString::fromStdString(korvel::FormatCommandHex(word)) + QLatin1Char('\t') + comment;
    return (colour.isEmpty() ? line : line + QLatin1Char('\t') + colour) + QLatin1Char('\n');
}

const QString kRed = QStringLiteral("#FF0000");

class TextExchangeTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        // Every test therefore starts with entries A to D, holding constants 0 to 3.
        Load(4);
    }

    void Load(int entries) { document().reset(Lettered(entries), false); }
    ProgramDocument& document() { return mainWindow().document(); }
    CommandListPanel& panel() { return mainWindow().listPanel(); }
    QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
    QString Note() { return Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(); }
    // This serves as a byte-for-byte snapshot of the program, showing that a refused paste or an
    // undo left it exactly as it was.
    std::string FileBytes() { return korvel::ProgramFileBytes(document().program(), korvel::CommentStyle::New); }
    // Byte 9 is the byte that Lettered and WordLine set, so it identifies which source line landed
    // in a row.
    int Constant(int row) { return document().entry(row).word[9]; }
    std::string CommentText(int row) { return std::string(korvel::GetCommentText(document().entry(row).comment)); }

    // Each row is added with Select after the selection is cleared, so rows accumulate and an
    // empty list leaves nothing marked.
    void MarkRows(std::initializer_list<int> rows)
    {
        CommandListView& list = *Control<CommandListView>(form_names::kCommandList);
        list.clearSelection();
        for (const int row : rows) {
            list.selectionModel()->setCurrentIndex(list.model()->index(row, 0), QItemSelectionModel::Select);
        }
    }
};

TEST_F(TextExchangeTest, CopyFillsTheBufferAndPutsTheMarkedEntriesOnTheClipboard)
{
    MarkRows({1, 3});
    Trigger(mainWindow(), "Copy1");
    EXPECT_EQ(document().copyBuffer().size(), 2U);
    EXPECT_EQ(clipboard().text(), WordLine(1, QStringLiteral("B"), kRed) + WordLine(3, QStringLiteral("D"), kRed));
    const QStringList table = QString::fromUtf8(clipboard().mimeData()->data(QStringLiteral("text/tab-separated-values")))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header row plus one row for each of the two marked entries; empty trailing lines are
    // skipped by the split.
    ASSERT_EQ(table.size(), 3);
    EXPECT_TRUE(table[0].startsWith(QStringLiteral("Hex\tComment\tAddress\t")));  // the header row
    const QStringList cells = table[2].split(QLatin1Char('\t'));
    EXPECT_EQ(cells.size(), 45);
    EXPECT_EQ(cells[1], QStringLiteral("D"));
    EXPECT_EQ(cells[2], QStringLiteral("3"));  // the address, then the decoded fields
    EXPECT_EQ(cells.last(), kRed);

    // The button copies the same way; with nothing marked the clipboard keeps what it held.
    MarkRows({0});
    QTest::mouseClick(Control<QToolButton>(form_names::kCopyButton), Qt::LeftButton);
    EXPECT_EQ(clipboard().text(), WordLine(0, QStringLiteral("A"), kRed));
    // With nothing marked, Copy empties the copy buffer but leaves the clipboard alone, so it
    // still holds entry 0's line.
    MarkRows({});
    Trigger(mainWindow(), "Copy1");
    EXPECT_TRUE(document().copyBuffer().empty());
    EXPECT_EQ(clipboard().text(), WordLine(0, QStringLiteral("A"), kRed));
}

TEST_F(TextExchangeTest, CopiedLinesPasteBackWithCtrlShiftV)
{
    MarkRows({0, 1});
    Trigger(mainWindow(), "Copy1");
    // The two copied entries, constants 0 and 1, are written over rows 2 and 3, and the current
    // entry stays at 2.
    mainWindow().document().setCurrentEntry(2);
    QTest::keyClick(Control<CommandListView>(form_names::kCommandList), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Constant(2), 0);
    EXPECT_EQ(Constant(3), 1);
    EXPECT_EQ(CommentText(3), "B");
    EXPECT_EQ(mainWindow().document().currentEntry(), 2);
    EXPECT_EQ(Child<QAction>(mainWindow(), "Undo1").text(), QStringLiteral("Отменить вставку текста"));
    EXPECT_EQ(Note(), QStringLiteral("Вставлено команд: 2, отброшено строк в конце: 0"));
}

// What Copy puts on the clipboard, in either flavour, pastes back as the same entries: words,
// comment texts and colours, a comment without a colour staying without one.
TEST_F(TextExchangeTest, PasteTextOfEitherCopiedFlavourRestoresEntriesExactly)
{
    // The entries cover a comment with non-ASCII bytes and a colour, a comment with no colour, an
    // empty text with a colour, and colour 0. Colour 0 must come back as a colour, not as no
    // colour.
    const korvel::Microprogram original = {
        {SharedString(korvel::MakeCommentLine("\xF1\xF7\xB8\xF2 loop", 0x00FF8000)), korvel::ParseCommandHex("12-3F-07-00-11-0F-20-48-0A-FF")},
        {SharedString("plain"), korvel::kEmptyCommandWord},
        {SharedString(korvel::MakeCommentLine("", 0x8000000F)), korvel::ParseCommandHex("FF-FF-FF-FF-FF-FF-FF-FF-FF-FF")},
        {SharedString(korvel::MakeCommentLine("black", 0)), korvel::ParseCommandHex("00-00-00-00-00-00-00-00-00-00")},
    };
    for (const QString& flavour : {QStringLiteral("text/plain"), QStringLiteral("text/tab-separated-values")}) {
        document().reset(original, false);
        MarkRows({0, 1, 2, 3});
        Trigger(mainWindow(), "Copy1");
        const QByteArray copied = clipboard().mimeData()->data(flavour);
        ASSERT_FALSE(copied.isEmpty());
        // The chosen flavour's bytes are set back as plain text, so Paste text must also read the
        // tab-separated table, header row included.
        clipboard().setText(QString::fromUtf8(copied));
        // Loading a different program first ensures that matching entries afterwards can only come
        // from the paste.
        document().reset(Lettered(4), false);
        document().setCurrentEntry(0);
        Trigger(mainWindow(), "Pastetext1");
        ASSERT_EQ(document().size(), 4) << flavour.toStdString();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(document().entry(i).word, original[static_cast<std::size_t>(i)].word) << flavour.toStdString() << ' ' << i;
            EXPECT_EQ(document().entry(i).comment, original[static_cast<std::size_t>(i)].comment) << flavour.toStdString() << ' ' << i;
        }
    }
}

TEST_F(TextExchangeTest, PasteTextOverwritesGrowsOnlyWhenAskedAndUndoesInOneStep)
{
    // Three lines with no colour, holding constants 0x70 to 0x72 and comments x, y and z.
    const QString threeLines = WordLine(0x70, QStringLiteral("x")) + WordLine(0x71, QStringLiteral("y")) +
                               WordLine(0x72, QStringLiteral("z"));
    // With the current entry at c.current, only entries - current rows fit. At current 3 of 4 only
    // one fits: No writes one line and drops two, and Yes grows the program to 3 + 3 = 6. At 256
    // entries no question is asked, and the extra lines are dropped. Cancel writes nothing and
    // leaves no note.
    const struct {
        const char* what;
        int entries;
        int current;
        QString text;
        std::vector<Answer> answers;
        int sizeAfter;
        int firstWritten;  // -1 when nothing is written
        QString note;
    } cases[] = {
        {"inside", 4, 1, threeLines, {}, 4, 1, QStringLiteral("Вставлено команд: 3, отброшено строк в конце: 0")},
        {"at the last entry, kept", 4, 3, threeLines, {Answer::No}, 4, 3,
         QStringLiteral("Вставлено команд: 1, отброшено строк в конце: 2")},
        {"at the last entry, grown", 4, 3, threeLines, {Answer::Yes}, 6, 3,
         QStringLiteral("Вставлено команд: 3, отброшено строк в конце: 0")},
        {"cancelled", 4, 3, threeLines, {Answer::Cancel}, 4, -1, QString()},
        {"into the empty program", 0, -1, threeLines, {Answer::Yes}, 3, 0,
         QStringLiteral("Вставлено команд: 3, отброшено строк в конце: 0")},
        {"grown to 256 at most", 254, 253, threeLines, {Answer::Yes}, 256, 253,
         QStringLiteral("Вставлено команд: 3, отброшено строк в конце: 0")},
        {"no room at 256", 256, 255, threeLines, {}, 256, 255,
         QStringLiteral("Вставлено команд: 1, отброшено строк в конце: 2")},
        {"empty clipboard", 4, 1, QString(), {}, 4, -1, QStringLiteral("В буфере обмена нет команд")},
        {"blank lines only", 4, 1, QStringLiteral("\n \n"), {}, 4, -1, QStringLiteral("В буфере обмена нет команд")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.entries);
        mainWindow().document().setCurrentEntry(c.current);
        clipboard().setText(c.text);
        // Queuing exactly the expected answers lets AllAnswered confirm that the growth question
        // was asked exactly when the case expects it.
        prompts.answers = {c.answers.begin(), c.answers.end()};
        Child<QStatusBar>(mainWindow(), "StatusBar").clearMessage();
        const std::string before = FileBytes();

        Trigger(mainWindow(), "Pastetext1");
        EXPECT_TRUE(prompts.AllAnswered());
        EXPECT_EQ(document().size(), c.sizeAfter);
        EXPECT_EQ(Note(), c.note);
        // When nothing is written, the document must stay unmodified and its bytes unchanged.
        if (c.firstWritten < 0) {
            EXPECT_FALSE(document().isModified());
            EXPECT_EQ(FileBytes(), before);
            continue;
        }
        EXPECT_EQ(Constant(c.firstWritten), 0x70);
        EXPECT_EQ(CommentText(c.firstWritten), "x");
        EXPECT_EQ(mainWindow().document().currentEntry(), c.firstWritten);
        // The whole paste, growth included, is one undo step; undoing it restores both size and
        // bytes and clears the modified flag.
        EXPECT_EQ(document().undoStack().count(), 1);
        document().undoStack().undo();
        EXPECT_EQ(FileBytes(), before);
        EXPECT_FALSE(document().isModified());
    }
    // Five of the cases queue an answer, so five questions were asked. The first comes from the
    // "kept" case, and the last, which offers 256, from the "grown to 256 at most" case.
    EXPECT_EQ(prompts.questions.size(), 5U);
    EXPECT_TRUE(prompts.questions[0].startsWith(
        QStringLiteral("В буфере обмена команд: 3; размер программы позволяет вставить с команды 3 только 1.\n")));
    EXPECT_NE(prompts.questions.back().indexOf(QStringLiteral("Увеличить размер программы до 256?")), -1);
    // Pastes that succeed, or are cancelled or empty, report only through the status line, never a
    // message box.
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TextExchangeTest, UnreadableTextPastesNothingAndListsTheBadLines)
{
    mainWindow().document().setCurrentEntry(0);
    const std::string before = FileBytes();
    clipboard().setText(WordLine(1, QStringLiteral("ok")) + QStringLiteral("12 34\n") + WordLine(2, QString()) +
                        QStringLiteral("\nZZ-0C-00-00-00-00-00-48-00-00\n"));
    Trigger(mainWindow(), "Pastetext1");
    EXPECT_EQ(FileBytes(), before);
    EXPECT_FALSE(document().isModified());
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("Ничего не вставлено: строки текста в буфере обмена (3) не читаются как слова команд."));
    EXPECT_EQ(prompts.messageDetails[0], QStringLiteral("Строка 2: В строке байтов: 2, а в командном слове их 10.\n"
                                                       "Строка 4: Между командными словами стоит пустая строка.\n"
                                                       "Строка 5: \"ZZ\" — не шестнадцатеричный байт."));
}

TEST_F(TextExchangeTest, ExportCsvWritesTheDecodedProgram)
{
    const QString path = Path(QStringLiteral("program.csv"));
    prompts.saveFiles = {path};
    Trigger(mainWindow(), "ExportCSV1");
    ASSERT_EQ(prompts.fileRequests.size(), 1U);
    EXPECT_EQ(prompts.fileRequests[0].defaultSuffix, QStringLiteral("csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must match the library's CSV export of the loaded program exactly.
    EXPECT_EQ(file.readAll().toStdString(), korvel::ExportProgramCsv(document().program()));

    // The folder "no" does not exist, so the export fails with a single message whose detail names
    // that cause.
    prompts.saveFiles = {Path(QStringLiteral("no/program.csv"))};
    Trigger(mainWindow(), "ExportCSV1");
    EXPECT_EQ(prompts.fileRequests[1].directory, folder.path());
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messageDetails[0], QStringLiteral("Такой папки нет."));
}

// The program goes out as source text and comes back as it was, as one step of the history;
// a source with errors lists them all and changes nothing.
TEST_F(TextExchangeTest, SourceExportedThenImportedGivesTheProgramBackInOneStep)
{
    korvel::Microprogram program = Lettered(5);
    // Entry 1 gets a word with every byte 0xFF, alongside the lettered words, to check that it
    // survives export and import.
    program[1].word = korvel::CommandWord{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    document().reset(program, false);
    const QString path = Path(QStringLiteral("program.kms"));
    prompts.saveFiles = {path};
    Trigger(mainWindow(), "ExportSource1");
    ASSERT_EQ(prompts.fileRequests.size(), 1U);
    EXPECT_EQ(prompts.fileRequests[0].defaultSuffix, QStringLiteral("kms"));
    EXPECT_EQ(ReadBytes(ToPath(path)), korvel::WriteProgramSource(program));

    // Two entries replace the five, so the import visibly restores the program and its undo
    // returns to Lettered(2).
    Load(2);
    prompts.openFiles = {path};
    ASSERT_TRUE(ImportSourceAndWait(mainWindow()));
    EXPECT_EQ(document().program(), program);
    // A program imported from source counts as unsaved, even though it came from a file.
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(Child<QAction>(mainWindow(), "Undo1").text(), QStringLiteral("Отменить импорт исходного текста"));
    EXPECT_EQ(Note(), QStringLiteral("Загружено команд: 5"));
    Trigger(mainWindow(), "Undo1");
    EXPECT_EQ(document().program(), Lettered(2));
    EXPECT_FALSE(document().isModified());

    // Unsaved changes are asked about first: Cancel keeps them.
    document().setWord(0, korvel::CommandWord{});
    prompts.openFiles = {path};
    prompts.answers = {Answer::Cancel};
    ASSERT_TRUE(ImportSourceAndWait(mainWindow()));
    EXPECT_EQ(document().entry(0).word, korvel::CommandWord{});
    EXPECT_TRUE(prompts.AllAnswered());

    const QString bad = Path(QStringLiteral("bad.kms"));
    WriteBytes(ToPath(bad), "Foo=1\nnop\nRamOp=nothing\n");
    const korvel::Microprogram before = document().program();
    prompts.openFiles = {bad};
    // No lets the unsaved edit go. The source has errors, so the program stays as it was, and the
    // errors appear in the messages window rather than a message box.
    prompts.answers = {Answer::No};
    ASSERT_TRUE(ImportSourceAndWait(mainWindow()));
    EXPECT_EQ(document().program(), before);
    EXPECT_TRUE(prompts.messages.empty());
    const auto& list = Child<SourceMessagesWindow>(mainWindow(), "SourceMessages");
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(Child<QLabel>(list, "SourceMessagesHeading").text(), CannotImportMessage(bad));
    const QAbstractItemModel& rows = *list.messageList().model();
    ASSERT_EQ(rows.rowCount(), 2);
    // Each row reads line:column: kind: text, with lines numbered from 1.
    EXPECT_EQ(rows.index(0, 0).data().toString(), QStringLiteral("1:1: ошибка: неизвестное поле \"Foo\""));
    EXPECT_EQ(rows.index(1, 0).data().toString(),
              QStringLiteral("3:7: ошибка: \"nothing\" — не значение поля RamOp: укажите один из его текстов, псевдоним, число от 0 до 3 или "
                              "константу"));
}

}  // namespace
