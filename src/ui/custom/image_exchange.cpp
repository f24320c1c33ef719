/*
 * Ties the custom editor's clipboard and File menu commands to the data image. Copy and Copy as C
 * array both read the grid's marked runs through markedRows. Paste parses hex text and writes it
 * from the current byte after CountToPaste decides how many bytes fit. Import and export pick a
 * file through chooseFile, which keeps one start folder for both, and take the format from the
 * file name. Import asks about unsaved changes before replacing the image.
 */
#include "ui/custom/image_exchange.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>

#include "formats/data_exchange.h"
#include "program/data_image.h"
#include "ui/document/data_image_document.h"
#include "ui/bridge/interface_messages.h"
#include "ui/shell/export_output.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/paste_prompts.h"
#include "ui/shell/user_prompts.h"
#include "ui/events/window_keys.h"
#include "ui/custom/dump_grid.h"
#include "ui/widgets/interface_text.h"

namespace {

QString ImportFilter() { return Ui("Binary files (*.bin);;Intel HEX files (*.hex *.ihx);;Any files (*.*)"); }
QString ExportFilter() { return Ui("Binary files (*.bin);;Intel HEX files (*.hex *.ihx);;C files (*.c *.h);;Any files (*.*)"); }

}  // namespace

ImageExchange::ImageExchange(UserPrompts& prompts, QMainWindow& window, DataImageDocument& document, DumpGrid& grid,
                             FileActions& files)
    : QObject(&window), m_prompts(prompts), m_window(window), m_document(document), m_grid(grid), m_files(files)
{
}

void ImageExchange::addEditItems(QMenu& edit, QAction& copy, QAction& paste)
{
    copy.setStatusTip(Ui("Копировать выделенные байты как текст"));
    paste.setStatusTip(Ui("Вставить байты из текста в буфере обмена"));
    QAction* copyAsC = AddMenuItem(edit, "CopyasCarray1", "Copy as C array", pictures::MenuPicture::None, "Копировать выделенные байты как массив C");
    // Copy as C array goes just before Paste in the Edit menu.
    edit.insertAction(&paste, copyAsC);
    connect(&copy, &QAction::triggered, this, &ImageExchange::copy);
    connect(&paste, &QAction::triggered, this, &ImageExchange::paste);
    connect(copyAsC, &QAction::triggered, this, &ImageExchange::copyAsCArray);
    // The cell editor would take Ctrl+Ins and Shift+Ins for its two digits.
    GiveKeysToWindow(m_grid.cellEditor(), copy.shortcuts() + paste.shortcuts());
}

void ImageExchange::addFileItems(QMenu& file)
{
    QAction* import = AddMenuItem(file, "Import1", "&Import...", pictures::MenuPicture::None,
                                  "Загрузить данные из файла: .hex и .ihx - Intel HEX, любой другой - двоичный");
    QAction* exportItem = AddMenuItem(file, "Export1", "&Export...", pictures::MenuPicture::Export,
                                      "Записать данные в файл: .hex и .ihx - Intel HEX, .c и .h - массив C, любой другой - двоичный");
    connect(import, &QAction::triggered, this, &ImageExchange::importData);
    connect(exportItem, &QAction::triggered, this, &ImageExchange::exportData);
}

// Each marked run, one per grid row in address order, becomes one row of bytes. With nothing
// marked, the current byte alone is the single row.
std::vector<std::vector<std::uint8_t>> ImageExchange::markedRows() const
{
    std::vector<std::vector<std::uint8_t>> rows;
    const auto& bytes = m_document.bytes();
    for (const korvel::ByteRun& run : m_grid.markedBytes()) {
        rows.emplace_back(bytes.begin() + run.first, bytes.begin() + run.first + run.count);
    }
    return rows;
}

void ImageExchange::copy()
{
    const auto rows = markedRows();
    if (rows.empty()) return;
    QStringList lines;
    // One line per row, so runs of 2 and 1 bytes give two lines, such as "0A 1F" and "00".
    for (const auto& row : rows) lines << QString::fromStdString(korvel::FormatHexBytes(row));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void ImageExchange::copyAsCArray()
{
    std::vector<std::uint8_t> bytes;
    // The rows are joined into one run, so the C array keeps no row breaks.
    for (const auto& row : markedRows()) bytes.insert(bytes.end(), row.begin(), row.end());
    if (bytes.empty()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(korvel::FormatCArray(bytes)));
}

void ImageExchange::paste()
{
    korvel::HexBytesResult read = korvel::ParseHexBytes(QGuiApplication::clipboard()->text().toStdString());
    // Unreadable text is listed to the user and nothing is written.
    if (!read.ok()) {
        ShowUnreadableText(m_prompts, &m_window, read.errors, Ui("hexadecimal bytes"));
        return;
    }
    if (read.bytes.empty()) {
        emit statusNote(Ui("В буфере обмена нет байтов"));
        return;
    }
    // With no current cell (-1), pasting starts at byte 0.
    const int first = std::max(m_grid.currentByte(), 0);
    const int total = static_cast<int>(read.bytes.size());
    const int count = CountToPaste(m_prompts, &m_window, {first, total, m_document.size(), korvel::kMaxDataImageSize},
                                   {Ui("bytes"), Ui("byte"), Ui("image")});
    // A negative count means the user declined, and the image is left as it was.
    if (count < 0) return;
    // Bytes past the agreed count are dropped. For example, 8 bytes read and 5 pasted reports 3
    // dropped.
    read.bytes.resize(static_cast<std::size_t>(count));
    m_document.writeBytes(first, std::move(read.bytes));
    emit statusNote(Ui("Вставлено байтов: %1, отброшено в конце: %2").arg(count).arg(total - count));
}

std::optional<QString> ImageExchange::chooseFile(Direction direction, const QString& title, const QString& filter,
                                                QString& lastFile)
{
    const bool exporting = direction == Direction::Export;
    FileDialogRequest request{title, filter, QStringLiteral("bin"), m_folder, lastFile, exporting};
    // Only on export does the request carry a refusal built from the image's own files.
    if (exporting) request.refusal = RefuseInputs(DataImageFiles(m_document.fileName()));
    std::optional<QString> path =
        exporting ? m_prompts.chooseFileToSave(&m_window, request) : m_prompts.chooseFileToOpen(&m_window, request);
    // A cancelled dialog leaves both the start folder and the remembered file unchanged.
    if (path) {
        m_folder = QFileInfo(*path).absolutePath();
        lastFile = *path;
    }
    return path;
}

void ImageExchange::importData()
{
    const std::optional<QString> path = chooseFile(Direction::Import, Ui("Import data"), ImportFilter(), m_importFileName);
    // The file is chosen before the unsaved-changes question. If either is cancelled, the image is
    // untouched.
    if (!path || !m_files.querySave()) return;
    korvel::DataImportResult imported = korvel::ImportDataFile(ToPath(*path), korvel::DataFormatOfFile(ToPath(*path)));
    if (!imported.ok()) {
        // A file that cannot be read gets the cannot-open heading; any other failure gets the
        // cannot-import heading.
        const QString heading = imported.failure == korvel::ImportFailure::Reading ? CannotOpenMessage(*path) : CannotImportMessage(*path);
        m_prompts.showMessage(&m_window, heading, InterfaceText(imported.error));
        return;
    }
    m_document.replaceBytes(std::move(imported.bytes));
    // The count is read back from the document after the replace.
    emit statusNote(Ui("Загружено байтов: %1").arg(m_document.size()));
}

void ImageExchange::exportData()
{
    const std::optional<QString> path = chooseFile(Direction::Export, Ui("Export data"), ExportFilter(), m_exportFileName);
    if (!path) return;
    const korvel::DataExportResult exported = korvel::ExportDataBytes(m_document.bytes(), korvel::DataFormatOfFile(ToPath(*path)));
    // A conversion error is shown under the cannot-save heading, and no file is written.
    if (!exported.ok()) {
        m_prompts.showMessage(&m_window, CannotSaveMessage(*path), InterfaceText(exported.error));
        return;
    }
    (void)WriteExport(m_prompts, &m_window, *path, exported.contents, DataImageFiles(m_document.fileName()));
}
