#include <QAction>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include "korvel_fixture.h"
#include "pdf_pages.h"
#include "program/code_page.h"
#include "program/comment_line.h"
#include "ui/print/listing_columns.h"
#include "ui/shell/interface_language.h"

namespace {

using korvel::Column;

// Entry i: the constant i and the comment "шаг i".
korvel::Microprogram Steps(int count)
{
    korvel::Microprogram program;
    for (int i = 0; i < count; ++i) {
        korvel::CommandWord word = korvel::kEmptyCommandWord;
        word[9] = static_cast<std::uint8_t>(i);
        program.push_back({korvel::SharedString(korvel::MakeCommentLine(korvel::Utf8ToCp1251("шаг " + std::to_string(i)), 0)), word});
    }
    return program;
}

// The main window's Print preview, Print and Export PDF, in English unless a test asks for
// another language.
class PrintingTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        StartIn(InterfaceLanguage::English);
    }

    void StartIn(InterfaceLanguage language)
    {
        EndRun();
        {
            QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
            StoreLanguage(stored, language);
        }
        StartRun();
        ShowMainWindow();
    }

    // The program as if opened from a file of the test's folder.
    void Open(korvel::Microprogram program, const QString& name)
    {
        mainWindow().document().reset(std::move(program), false);
        mainWindow().document().setFileName(Path(name));
    }

    // The pages of the PDF file the command wrote.
    QStringList Pages(const QString& name) { return PdfPageTexts(Path(name)); }

    static QString Today() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }
};

// Export PDF asks for the columns and the file, and writes the listing: the file name and the
// date above, the page number below, the chosen column beside the address, the word and the
// comment. It refuses the program's own files as the other exports do.
TEST_F(PrintingTest, ExportPdfWritesTheListingWithTheChosenColumns)
{
    Open(Steps(8), QStringLiteral("steps.mem"));
    prompts.listingColumns.push_back(std::vector<Column>{Column::JumpType});
    prompts.saveFiles.push_back(Path(QStringLiteral("steps.pdf")));
    Trigger(mainWindow(), "ExportPDF1");
    ASSERT_TRUE(prompts.AllAnswered());
    EXPECT_EQ(prompts.listingTitles.back(), QStringLiteral("Export PDF"));
    const FileDialogRequest& request = prompts.fileRequests.back();
    EXPECT_EQ(request.title, QStringLiteral("Export PDF"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("pdf"));
    EXPECT_TRUE(request.refusal(Path(QStringLiteral("steps.mem"))).has_value());
    EXPECT_TRUE(request.refusal(Path(QStringLiteral("steps.RML"))).has_value());

    const QStringList pages = Pages(QStringLiteral("steps.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.front();
    EXPECT_TRUE(page.contains(QStringLiteral("steps.mem"))) << page.toStdString();
    EXPECT_TRUE(page.contains(Today())) << Today().toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Address\\s+Command word\\s+JumpType\\s+Comment"))));
    EXPECT_FALSE(page.contains(QStringLiteral("Constant")));
    const QString lastRow = QStringLiteral("7\\s+%1\\s+\\S.*\\s+шаг 7").arg(QString::fromStdString(korvel::FormatCommandHex(Steps(8)[7].word)));
    EXPECT_TRUE(page.contains(QRegularExpression(lastRow))) << page.toStdString();
}

// With its item checked, the listing ends with the flow graph on a page of its own, numbered
// with the others.
TEST_F(PrintingTest, TheListingCanEndWithTheFlowGraph)
{
    korvel::Microprogram program = Steps(3);
    program[2].word[8] = 1;  // the last jumps back to the first: a loop
    program[2].word[9] = 0;
    Open(program, QStringLiteral("loop.mem"));
    QAction& withFlow = Child<QAction>(mainWindow(), "PrintFlow1");
    ASSERT_TRUE(withFlow.isEnabled());
    withFlow.trigger();
    prompts.listingColumns.push_back(std::vector<Column>{Column::JumpType});
    prompts.saveFiles.push_back(Path(QStringLiteral("loop.pdf")));
    Trigger(mainWindow(), "ExportPDF1");
    ASSERT_TRUE(prompts.AllAnswered());
    const QStringList pages = Pages(QStringLiteral("loop.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2 of 2"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("0–2"))) << pages[1].toStdString();  // the block's entries
    EXPECT_TRUE(pages[1].contains(QStringLiteral("шаг 0"))) << pages[1].toStdString();  // its first comment

    withFlow.trigger();
    prompts.listingColumns.push_back(std::vector<Column>{Column::JumpType});
    prompts.saveFiles.push_back(Path(QStringLiteral("plain.pdf")));
    Trigger(mainWindow(), "ExportPDF1");
    EXPECT_EQ(Pages(QStringLiteral("plain.pdf")).size(), 1);
}

// Print and Print preview paint the same listing on the printer the print dialog or the
// preview set up; an untitled program is named so in the header.
TEST_F(PrintingTest, PrintAndPreviewPaintTheListingOnThePrinter)
{
    for (const char* item : {"Print1", "PrintPreview1"}) {
        mainWindow().document().reset(Steps(256), false);
        prompts.listingColumns.push_back(std::vector<Column>{Column::Constant});
        const QString name = QString::fromLatin1(item) + QStringLiteral(".pdf");
        if (std::string_view(item) == "Print1") {
            prompts.printFiles.push_back(Path(name));
        } else {
            prompts.previewFiles.push_back(Path(name));
        }
        Trigger(mainWindow(), item);
        ASSERT_TRUE(prompts.AllAnswered()) << item;
        const QStringList pages = Pages(name);
        ASSERT_GT(pages.size(), 2) << item;
        EXPECT_TRUE(pages.front().contains(QStringLiteral("Untitled"))) << item;
        EXPECT_TRUE(pages.back().contains(QStringLiteral("Page %1 of %1").arg(pages.size()))) << item;
        EXPECT_TRUE(pages.back().contains(QRegularExpression(QStringLiteral("255\\s+\\S+\\s+255\\s+шаг 255")))) << item;
    }
    EXPECT_EQ(prompts.listingTitles, (std::vector<QString>{QStringLiteral("Print"), QStringLiteral("Print preview")}));
}

// Cancelling the columns asks nothing more; cancelling the print dialog prints nothing.
TEST_F(PrintingTest, ACancelledStepPrintsNothing)
{
    Open(Steps(2), QStringLiteral("steps.mem"));
    prompts.listingColumns.push_back(std::nullopt);
    Trigger(mainWindow(), "Print1");
    prompts.listingColumns.push_back(std::nullopt);
    Trigger(mainWindow(), "ExportPDF1");
    EXPECT_TRUE(prompts.fileRequests.empty());
    prompts.listingColumns.push_back(std::vector<Column>{});
    prompts.printFiles.push_back(std::nullopt);
    Trigger(mainWindow(), "Print1");
    EXPECT_TRUE(prompts.AllAnswered());
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// A printer that takes no pages is reported.
TEST_F(PrintingTest, APrinterThatTakesNoPagesIsReported)
{
    Open(Steps(2), QStringLiteral("steps.mem"));
    prompts.listingColumns.push_back(std::vector<Column>{});
    prompts.printFiles.push_back(Path(QStringLiteral("no such folder/steps.pdf")));
    Trigger(mainWindow(), "Print1");
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Can not print the program.")});
}

// The columns start as the usual few; each choice is the next command's starting point, also
// after the next start.
TEST_F(PrintingTest, TheChosenColumnsAreOfferedAgainAndKeptInTheSettings)
{
    Open(Steps(2), QStringLiteral("steps.mem"));
    const std::vector<Column> chosen{Column::Constant, Column::RamOp};
    prompts.listingColumns.push_back(chosen);
    prompts.printFiles.push_back(std::nullopt);
    Trigger(mainWindow(), "Print1");
    prompts.listingColumns.push_back(std::nullopt);
    Trigger(mainWindow(), "PrintPreview1");
    StartIn(InterfaceLanguage::English);
    prompts.listingColumns.push_back(std::nullopt);
    Trigger(mainWindow(), "ExportPDF1");
    ASSERT_TRUE(prompts.AllAnswered());
    EXPECT_EQ(prompts.listingPresets, (std::vector<std::vector<Column>>{DefaultListingColumns(), chosen, chosen}));
}

// The pages speak the interface's language.
TEST_F(PrintingTest, TheListingSpeaksTheInterfacesLanguage)
{
    StartIn(InterfaceLanguage::Russian);
    mainWindow().document().reset(Steps(2), false);
    prompts.listingColumns.push_back(std::vector<Column>{Column::Constant});
    prompts.previewFiles.push_back(Path(QStringLiteral("ru.pdf")));
    Trigger(mainWindow(), "PrintPreview1");
    const QStringList pages = Pages(QStringLiteral("ru.pdf"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Без имени")));
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Страница 1 из 1")));
    EXPECT_TRUE(pages.front().contains(QRegularExpression(QStringLiteral("Адрес\\s+Микрокоманда\\s+Константа\\s+Комментарий"))))
        << pages.front().toStdString();
    EXPECT_EQ(prompts.listingTitles.back(), QStringLiteral("Предварительный просмотр"));
}

}  // namespace
