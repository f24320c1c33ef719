/*
 * Produces the program's listing for preview, printing and PDF. Each route first asks for the
 * columns, starting from columnsSetting and saving the choice back to it as text. It then builds a
 * Listing of the program, its title and the current date and time, adding the flow graph page when
 * that item is checked and a page maker has been given. One high-resolution printer is made on
 * first use and kept, so its setup carries over between prints.
 */
#include "ui/main/program_printing.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>

#include "ui/bridge/interface_messages.h"
#include "ui/document/program_document.h"
#include "ui/print/listing_columns.h"
#include "ui/print/listing_pages.h"
#include "ui/shell/export_output.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/interface_text.h"

namespace {

// Margin on all four sides of each A4 page of an exported PDF.
constexpr qreal kPdfMarginMillimetres = 15;

}  // namespace

ProgramPrinting::ProgramPrinting(UserPrompts& prompts, QMainWindow& window, ProgramDocument& document, QString& exportFolder)
    : QObject(&window),
      columnsSetting(ListingColumnsText(DefaultListingColumns())),
      m_prompts(prompts),
      m_window(window),
      m_document(document),
      m_exportFolder(exportFolder)
{
}

ProgramPrinting::~ProgramPrinting() = default;

void ProgramPrinting::addFileItems(QMenu& file)
{
    QAction* preview = AddMenuItem(file, "PrintPreview1", "Print preview...", pictures::MenuPicture::None,
                                   "Просмотр листинга программы перед печатью");
    connect(preview, &QAction::triggered, this, &ProgramPrinting::printPreview);
    QAction* printItem = AddMenuItem(file, "Print1", "&Print...", pictures::MenuPicture::None,
                                     "Печать листинга программы: адреса, слова, выбранные поля и комментарии",
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printItem, &QAction::triggered, this, &ProgramPrinting::print);
    QAction* pdf = AddMenuItem(file, "ExportPDF1", "Export PDF...", pictures::MenuPicture::Export,
                               "Запись листинга программы в файл PDF");
    connect(pdf, &QAction::triggered, this, &ProgramPrinting::exportPdf);
    m_flowPageItem = AddMenuItem(file, "PrintFlow1", "Listing with the flow graph", pictures::MenuPicture::None,
                                 "Листинг заканчивается графом переходов программы на отдельной странице");
    m_flowPageItem->setCheckable(true);
    // The flow page item stays greyed until setFlowPageMaker supplies a maker.
    m_flowPageItem->setEnabled(false);
}

void ProgramPrinting::setFlowPageMaker(std::function<FlowPage()> makePage)
{
    m_makeFlowPage = std::move(makePage);
    // An empty function greys the item again.
    m_flowPageItem->setEnabled(static_cast<bool>(m_makeFlowPage));
}

void ProgramPrinting::printPreview()
{
    std::optional<std::vector<korvel::Column>> columns = askColumns(Ui("Print preview"));
    if (!columns) return;
    m_prompts.showPrintPreview(&m_window, printer(),
                               [this, chosen = std::move(*columns)](QPrinter& target) { (void)PaintListing(target, listing(chosen)); });
}

void ProgramPrinting::print()
{
    std::optional<std::vector<korvel::Column>> columns = askColumns(Ui("Print"));
    // Cancelling either the column choice or the printer setup stops before anything is painted.
    if (!columns || !m_prompts.setUpPrinter(&m_window, printer())) return;
    if (!PaintListing(printer(), listing(std::move(*columns)))) m_prompts.showMessage(&m_window, Ui("Can not print the program."));
}

void ProgramPrinting::exportPdf()
{
    std::optional<std::vector<korvel::Column>> columns = askColumns(Ui("Export PDF"));
    if (!columns) return;
    // The program's own files are gathered once, to refuse them in the dialog and again when
    // writing.
    const std::vector<std::filesystem::path> inputs = ProgramFiles(m_document.fileName());
    const std::optional<QString> path = m_prompts.chooseFileToSave(
        &m_window, {Ui("Export PDF"), Ui("PDF files (*.pdf);;Any files (*.*)"), QStringLiteral("pdf"), m_exportFolder,
                    m_pdfFileName, true, RefuseInputs(inputs)});
    if (!path) return;
    m_exportFolder = QFileInfo(*path).absolutePath();
    m_pdfFileName = *path;

    const Listing pages = listing(std::move(*columns));
    // The PDF is painted into memory and handed to WriteExport in one piece, so it is written out
    // the same way as the other exports.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setTitle(pages.title);
        pdf.setCreator(QStringLiteral("Korvel"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres),
                           QPageLayout::Millimeter);
        (void)PaintListing(pdf, pages);
    }
    (void)WriteExport(m_prompts, &m_window, *path, std::string_view(bytes.data().constData(), static_cast<std::size_t>(bytes.size())), inputs);
}

std::optional<std::vector<korvel::Column>> ProgramPrinting::askColumns(const QString& title)
{
    std::optional<std::vector<korvel::Column>> columns = m_prompts.askListingColumns(&m_window, title, ListingColumnsFromText(columnsSetting));
    // Only a confirmed choice is saved, so cancelling keeps the previous columns.
    if (columns) columnsSetting = ListingColumnsText(*columns);
    return columns;
}

QString ProgramPrinting::title() const
{
    const QString& fileName = m_document.fileName();
    // A program without a file name is titled Untitled; otherwise it is titled with the file name
    // without its folder.
    return fileName.isEmpty() ? Ui("Untitled") : NameWithoutFolder(fileName);
}

Listing ProgramPrinting::listing(std::vector<korvel::Column> columns) const
{
    // The date is taken when the listing is built, in the locale's short format.
    Listing pages{m_document.program(), std::move(columns), title(), QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)};
    if (m_flowPageItem->isChecked() && m_makeFlowPage) pages.extraPages.push_back(m_makeFlowPage());
    return pages;
}

QPrinter& ProgramPrinting::printer()
{
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The document name is set on each use, since the program's file can change between prints.
    m_printer->setDocName(title());
    return *m_printer;
}
