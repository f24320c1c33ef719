/*
 * Puts a FullViewModel in a read-only table with extended whole-row selection. It keeps the
 * table's current row and the document's current entry in step, copies the selected rows of the
 * program on Ctrl+C, and sizes the columns. Column widths are stored in the satellite's storage as
 * a comma-separated list of pixel widths, under a key that carries the language code. When no list
 * of the right length is stored, each column is made wide enough for every text its field can
 * show.
 */
#include "ui/fullview/full_view_window.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "model/full_view_columns.h"
#include "ui/document/program_document.h"
#include "ui/fullview/full_view_model.h"
#include "ui/shell/program_clipboard.h"
#include "ui/shell/satellite_window.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

FullViewWindow::FullViewWindow(QSettings& settings, ProgramDocument& document, const ProgramFindings& findings, const QString& languageCode)
    : m_document(document),
      m_columnWidthsKey(languageCode.isEmpty() ? QStringLiteral("ColumnWidths") : QStringLiteral("ColumnWidths_") + languageCode),
      m_satellite(new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/FullView"), FormStorage::Placement::PositionAndSize))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Ui("Full view"));
    setFont(FormFont(13));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setModel(new FullViewModel(document, findings, this));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // Rows of one height scroll at the same cost however many there are.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A fixed width, four digits' advance plus 32 pixels, keeps the heading from changing width as
    // rows scroll, with room left beside the address for the model's severity mark.
    m_grid->verticalHeader()->setFixedWidth(m_grid->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 32);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->setCornerButtonEnabled(false);
    m_grid->setAccessibleName(Ui("Full view"));

    auto* copy = new QAction(Ui("Copy"), m_grid);
    copy->setObjectName(QStringLiteral("FullViewCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // WidgetShortcut makes Ctrl+C copy only while the grid itself has focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(copy);
    connect(copy, &QAction::triggered, this, &FullViewWindow::copyMarkedRows);

    // The current entry and the current row follow each other.
    connect(&document, &ProgramDocument::currentEntryChanged, this, &FullViewWindow::followCurrentEntry);
    // A reset clears the current index, so the current entry is selected again.
    connect(m_grid->model(), &QAbstractItemModel::modelReset, this, &FullViewWindow::followCurrentEntry);
    // Invalid indexes, such as after a reset, leave the document's entry alone.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid()) m_document.setCurrentEntry(current.row());
    });
    followCurrentEntry();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(623, 223);

    m_satellite->setRestoreHandler([this] { restoreColumnWidths(); });
    m_satellite->setSaveHandler([this] { saveColumnWidths(); });
}

FullViewWindow::~FullViewWindow()
{
    m_satellite->saveSettings();
}

void FullViewWindow::followCurrentEntry()
{
    const int entry = m_document.currentEntry();
    // The early return also ends the round trip. Setting the entry from the grid emits
    // currentEntryChanged, which comes back here and finds the grid already on that row. Entries
    // outside the document are ignored.
    if (!m_document.contains(entry) || m_grid->currentIndex().row() == entry) return;
    // Keeps the current column, or uses column 0 when there is no current index and its column is
    // -1.
    const QModelIndex cell = m_grid->model()->index(entry, std::max(0, m_grid->currentIndex().column()));
    m_grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(cell);
}

void FullViewWindow::copyMarkedRows()
{
    std::vector<int> rows;
    for (const QModelIndex& row : m_grid->selectionModel()->selectedRows()) rows.push_back(row.row());
    // selectedRows comes in selection order, so the rows are sorted to copy them in program order.
    std::sort(rows.begin(), rows.end());
    CopyProgramRows(m_document.program(), rows);
}

// The stored widths, as many as there are columns, else each column as wide as its widest text.
void FullViewWindow::restoreColumnWidths()
{
    // SkipEmptyParts drops empty pieces, so "80,,40" gives two widths and an empty string gives
    // none.
    const QStringList stored = m_satellite->storage().readString(m_columnWidthsKey).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QHeaderView& header = *m_grid->horizontalHeader();
    // A list of any other length, including nothing stored, is ignored as a whole.
    if (stored.size() == header.count()) {
        for (int column = 0; column < header.count(); ++column) {
            bool ok = false;
            const int width = stored[column].trimmed().toInt(&ok);
            // A piece that is not a number takes the default section size. A number is clamped, so
            // 5 becomes the header's minimum and 9999 becomes 2000.
            header.resizeSection(column, ok ? std::clamp(width, header.minimumSectionSize(), 2000) : header.defaultSectionSize());
        }
    } else {
        fitColumnsToEveryText();
    }
}

// Every field lies within one byte of the word, so setting each byte of the empty word in turn
// to each of its values meets every text of every column, whatever program is open now or later.
void FullViewWindow::fitColumnsToEveryText()
{
    QHeaderView& header = *m_grid->horizontalHeader();
    std::vector<std::set<std::string>> texts(static_cast<std::size_t>(header.count()));
    // This runs kCommandWordSize × 256 decodes, each adding one text per column to that column's
    // set of distinct texts.
    for (std::size_t byte = 0; byte < korvel::kCommandWordSize; ++byte) {
        for (int value = 0; value <= 0xFF; ++value) {
            korvel::CommandWord word = korvel::kEmptyCommandWord;
            word[byte] = static_cast<std::uint8_t>(value);
            const korvel::CommandFields fields = korvel::DecodeCommand(word);
            for (std::size_t column = 0; column < texts.size(); ++column) {
                texts[column].insert(korvel::FullViewCellText(fields, 0, FullViewModel::FieldColumn(static_cast<int>(column))));
            }
        }
    }
    // The cell's text margins, as the item views' style draws them, the grid line, and a pixel
    // the text layout rounds up by.
    const int margins = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 2;
    const QFontMetrics metrics(m_grid->font());
    for (int column = 0; column < header.count(); ++column) {
        // Starting from the section's size hint keeps the heading's own text from being cut.
        int width = header.sectionSizeHint(column);
        for (const std::string& text : texts[static_cast<std::size_t>(column)]) {
            width = std::max(width, metrics.horizontalAdvance(FullViewModel::ShownText(text)) + margins);
        }
        header.resizeSection(column, width);
    }
}

void FullViewWindow::saveColumnWidths()
{
    QStringList widths;
    for (int column = 0; column < m_grid->horizontalHeader()->count(); ++column) {
        widths << QString::number(m_grid->horizontalHeader()->sectionSize(column));
    }
    // Written in column order, the same order restoreColumnWidths reads them back.
    m_satellite->storage().writeString(m_columnWidthsKey, widths.join(QLatin1Char(',')));
}
