/*
 * Moves the program in and out of the window by routes other than its own files: marked rows to
 * the clipboard, clipboard text pasted over entries, exports to text, CSV and source files, and
 * source import. The exports share one path that asks for a place, refuses the program's own files
 * and remembers the folder. Import runs as a background job whose result comes back through
 * finishImport. That method replaces the program, keeps the listing and shows the messages, and a
 * reset of the document cancels the job.
 */
#include "ui/main/program_exchange.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

#include "formats/csv_export.h"
#include "formats/source_reader.h"
#include "formats/source_writer.h"
#include "formats/text_export.h"
#include "program/microprogram.h"
#include "formats/word_text.h"
#include "ui/document/program_document.h"
#include "ui/bridge/interface_messages.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/source_import.h"
#include "ui/main/source_listing_window.h"
#include "ui/main/source_messages_window.h"
#include "ui/shell/export_output.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/paste_prompts.h"
#include "ui/shell/program_clipboard.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/interface_text.h"

namespace {

QString SourceFilter()
{
    return Ui("Source text (*.kms);;Any files (*.*)");
}

}  // namespace

ProgramExchange::ProgramExchange(UserPrompts& prompts, QMainWindow& window, ProgramDocument& document, CommandListPanel& list,
                                 FileActions& files)
    : QObject(&window), m_prompts(prompts), m_window(window), m_document(document), m_files(files),
      m_sourceImport(new SourceImportJob(window, this))
{
    connect(&list, &CommandListPanel::entriesCopied, this,
            [this](const std::vector<int>& rows) { CopyProgramRows(m_document.program(), rows); });
    // Greys the Import item while a read runs; the null check covers a job started before
    // addFileItems has made the item.
    connect(m_sourceImport, &SourceImportJob::runningChanged, this, [this](bool running) {
        if (m_importSourceItem != nullptr) m_importSourceItem->setEnabled(!running);
    });
    connect(m_sourceImport, &SourceImportJob::cancelled, this, [this] { emit statusNote(Ui("Import cancelled")); });
    // The import was meant for the program that was there when it began.
    connect(&m_document, &ProgramDocument::changed, this, [this](const Change& change) {
        if (change.reset) m_sourceImport->cancel();
    });
}

void ProgramExchange::addPasteTextItem(QMenu& edit)
{
    QAction* paste = AddMenuItem(edit, "Pastetext1", "Paste text", pictures::MenuPicture::Paste, "Вставить команды из текста в буфере обмена",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(paste, &QAction::triggered, this, &ProgramExchange::pasteText);
}

void ProgramExchange::addFileItems(QMenu& file)
{
    QAction* exportText = AddMenuItem(file, "Export1", "&Export", pictures::MenuPicture::Export,
                                      "Запись дампа памяти с комментариями в текстовый файл");
    connect(exportText, &QAction::triggered, this, &ProgramExchange::exportText);
    QAction* exportCsv = AddMenuItem(file, "ExportCSV1", "Export CSV...", pictures::MenuPicture::Export,
                                     "Запись расшифрованных команд в файл CSV для электронных таблиц");
    connect(exportCsv, &QAction::triggered, this, &ProgramExchange::exportCsv);
    QAction* exportSource = AddMenuItem(file, "ExportSource1", "Export source...", pictures::MenuPicture::Export,
                                        "Запись программы исходным текстом: по строке на команду, поля по именам");
    connect(exportSource, &QAction::triggered, this, &ProgramExchange::exportSource);
    m_importSourceItem = AddMenuItem(file, "ImportSource1", "Import source...", pictures::MenuPicture::Open,
                                     "Замена программы программой из файла исходного текста");
    connect(m_importSourceItem, &QAction::triggered, this, &ProgramExchange::importSource);
    m_listingItem = AddMenuItem(file, "SourceListing1", "Source listing...", pictures::MenuPicture::None,
                                "Листинг последнего импортированного исходного текста: адрес, слово и строка каждой команды");
    // Stays greyed until an import succeeds, since there is no listing before then.
    m_listingItem->setEnabled(false);
    connect(m_listingItem, &QAction::triggered, this, &ProgramExchange::showListing);
}

void ProgramExchange::showListing()
{
    // The window is made once and reused; each showing hands it the latest title and listing.
    if (m_listingWindow == nullptr) m_listingWindow = new SourceListingWindow(&m_window);
    m_listingWindow->showListing(m_listingTitle, m_listing);
}

void ProgramExchange::pasteText()
{
    // The whole clipboard text is parsed first, and any error stops the paste before the document
    // is touched.
    korvel::WordTextResult read = korvel::ParseWordText(QGuiApplication::clipboard()->text().toStdString());
    if (!read.ok()) {
        ShowUnreadableText(m_prompts, &m_window, read.errors, Ui("command words"));
        return;
    }
    if (read.entries.empty()) {
        emit statusNote(Ui("В буфере обмена нет команд"));
        return;
    }
    const int current = m_document.currentEntry();
    // Without a current entry, the lines start just past the last entry.
    const int first = m_document.contains(current) ? current : m_document.size();
    const int lines = static_cast<int>(read.entries.size());
    const PasteSpace space{first, lines, m_document.size(), static_cast<int>(korvel::kMaxInsertableProgramSize)};
    // CountToPaste weighs the lines against the room from first to the end of the program and the
    // insertable maximum. It asks the user as needed, and a negative count means the paste was
    // given up.
    const int count = CountToPaste(m_prompts, &m_window, space,
                                   {Ui("commands"), Ui("entry"), Ui("program")});
    if (count < 0) return;
    // Lines beyond the agreed count are cut off; with 12 lines and a count of 9, the status
    // reports 9 pasted and 3 dropped.
    read.entries.resize(static_cast<std::size_t>(count));
    m_document.overwriteEntries(first, std::move(read.entries));
    emit statusNote(Ui("Вставлено команд: %1, отброшено строк в конце: %2").arg(count).arg(lines - count));
}

void ProgramExchange::exportText()
{
    // The exports share exportFolder, and each keeps its own last file name, so each dialog
    // reopens on what was last chosen for that kind of export.
    exportAs({Ui("Export"), Ui("Text files (*.txt);;Any files (*.*)"), QStringLiteral("txt"), exportFolder,
              m_textFileName, true},
             m_textFileName, korvel::ExportProgramText(m_document.program()));
}

void ProgramExchange::exportCsv()
{
    exportAs({Ui("Export CSV"), Ui("CSV files (*.csv);;Any files (*.*)"), QStringLiteral("csv"), exportFolder,
              m_csvFileName, true},
             m_csvFileName, korvel::ExportProgramCsv(m_document.program()));
}

void ProgramExchange::exportSource()
{
    exportAs({Ui("Export source"), SourceFilter(), QStringLiteral("kms"), exportFolder, m_sourceFileName, true}, m_sourceFileName,
             korvel::WriteProgramSource(m_document.program()));
}

void ProgramExchange::importSource()
{
    // The item is greyed while a read runs: a second import is refused until the first ends.
    if (m_sourceImport->isRunning()) return;
    const std::optional<QString> path =
        m_prompts.chooseFileToOpen(&m_window, {Ui("Import source"), SourceFilter(), QStringLiteral("kms"), exportFolder, m_sourceFileName, false});
    if (!path) return;
    // The folder and name are remembered even if the unsaved-changes question then stops the
    // import.
    exportFolder = QFileInfo(*path).absolutePath();
    m_sourceFileName = *path;
    // The question comes after the file is chosen, so cancelling the dialog never raises it;
    // refusing keeps the current program.
    if (!m_files.querySave()) return;
    // The path is copied into the callback, since the optional holding it ends with this call
    // while the read goes on.
    m_sourceImport->start(*path, [this, path = *path](SourceImport import) { finishImport(path, std::move(import)); });
}

void ProgramExchange::finishImport(const QString& path, SourceImport import)
{
    // A file that could not be read gives one message and leaves the program and any earlier
    // listing as they were.
    if (!import.fileError.empty()) {
        m_prompts.showMessage(&m_window, CannotOpenMessage(path), InterfaceText(import.fileError));
        return;
    }
    korvel::SourceReadResult& read = import.read;
    // Errors and warnings both arrive in messages; ok() alone decides whether the program is
    // replaced, so warnings are still shown after a successful import.
    const bool imported = read.ok();
    if (imported) {
        const int size = static_cast<int>(read.program.size());
        // The listing is replaced only together with the program, so it belongs to the last source
        // that imported.
        m_document.replaceEntries(std::move(read.program));
        m_listing = QString::fromStdString(import.listing);
        m_listingTitle = Ui("Listing of %1").arg(NameWithoutFolder(path));
        m_listingItem->setEnabled(true);
        emit statusNote(Ui("Загружено команд: %1").arg(size));
    }
    if (read.messages.empty()) {
        // A list left from an earlier import would now be wrong.
        if (m_sourceMessages != nullptr) m_sourceMessages->hide();
        return;
    }
    // The heading tells warnings after an import apart from errors that stopped it.
    const QString heading = imported ? Ui("Imported from %1, with warnings:").arg(path) : CannotImportMessage(path);
    sourceMessages().showMessages(heading, path, std::move(read.messages), std::move(import.lines));
}

SourceMessagesWindow& ProgramExchange::sourceMessages()
{
    // Made on the first import with messages, then reused.
    if (m_sourceMessages == nullptr) m_sourceMessages = new SourceMessagesWindow(&m_window);
    return *m_sourceMessages;
}

void ProgramExchange::exportAs(const FileDialogRequest& request, QString& lastFileName, const std::string& bytes)
{
    FileDialogRequest checked = request;
    // The program's own files are refused as targets, both in the dialog and again when the bytes
    // are written.
    checked.refusal = RefuseInputs(ProgramFiles(m_document.fileName()));
    const std::optional<QString> path = m_prompts.chooseFileToSave(&m_window, checked);
    if (!path) return;
    exportFolder = QFileInfo(*path).absolutePath();
    lastFileName = *path;
    (void)WriteExport(m_prompts, &m_window, *path, bytes, ProgramFiles(m_document.fileName()));
}
