#include "ui/custom/dump_grid.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "model/hex_digits.h"
#include "ui/document/data_image_document.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

namespace {

constexpr int kColumnWidth = 30;
constexpr int kRowHeight = 20;
QString Hint() { return Ui("Дамп памяти"); }

QString Hex(std::uint8_t value)
{
    return QString::fromStdString(korvel::FormatHexByte(value));
}

}  // namespace

DumpGridModel::DumpGridModel(DataImageDocument& image, QObject* parent) : QAbstractTableModel(parent), m_image(image)
{
    connect(&image, &EditorDocument::aboutToChange, this, &DumpGridModel::beginChange);
    connect(&image, &EditorDocument::changed, this, &DumpGridModel::endChange);
    connect(&image, &EditorDocument::layoutChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

// Bytes are only ever added or taken away at the end, so the rows they fill or leave go at the
// end too; the rows from the first changed byte on show other bytes.
void DumpGridModel::beginChange(const Change& change)
{
    m_rowsBefore = rowCount();
    const int rowsAfter = korvel::DumpLayout{m_image.size() + change.inserted - change.removed, m_image.rowWidth()}.rows();
    if (change.startsModelsAnew()) {
        beginResetModel();
    } else if (rowsAfter > m_rowsBefore) {
        beginInsertRows({}, m_rowsBefore, rowsAfter - 1);
    } else if (rowsAfter < m_rowsBefore) {
        beginRemoveRows({}, rowsAfter, m_rowsBefore - 1);
    }
}

void DumpGridModel::endChange(const Change& change)
{
    const int rows = rowCount();
    if (change.startsModelsAnew()) {
        endResetModel();
        return;
    }
    if (rows > m_rowsBefore) endInsertRows();
    if (rows < m_rowsBefore) endRemoveRows();
    const korvel::DumpLayout cells = layout();
    const int firstRow = cells.rowOf(change.first);
    const int lastRow = change.resizes() ? std::min(rows, m_rowsBefore) - 1 : cells.rowOf(change.first + change.inserted - 1);
    if (firstRow <= lastRow) emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1));
}

korvel::DumpLayout DumpGridModel::layout() const
{
    return {m_image.size(), m_image.rowWidth()};
}

int DumpGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : layout().rows();
}

int DumpGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : layout().columns();
}

int DumpGridModel::byteIndex(const QModelIndex& index) const
{
    return layout().byteAt(index.row(), index.column());
}

QModelIndex DumpGridModel::indexOfByte(int byte) const
{
    const korvel::DumpLayout cells = layout();
    return index(cells.rowOf(byte), cells.columnOf(byte));
}

QVariant DumpGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int byte = byteIndex(index);
    if (byte >= m_image.size()) return {};
    switch (role) {
    case Qt::DisplayRole: return Hex(m_image.bytes()[static_cast<std::size_t>(byte)]);
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignCenter);
    default: return {};
    }
}

Qt::ItemFlags DumpGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // A blank cell past the last byte is never highlighted: a click on it takes the last byte.
    if (byteIndex(index) >= m_image.size()) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant DumpGridModel::headerData(int section, Qt::Orientation /*orientation*/, int role) const
{
    // Rows are numbered from 0, not by the index of their first byte.
    if (role == Qt::DisplayRole) return QString::asprintf("%.2X", section);
    return {};
}

CellEditor::CellEditor(QAbstractItemView& grid, QWidget* parent) : QLineEdit(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("MaskEdit1"));
    // Two letters or digits in upper case; an empty place shows, and reads, as 0.
    setInputMask(QStringLiteral(">nn;0"));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Highlight));
    colours.setColor(QPalette::Text, colours.color(QPalette::HighlightedText));
    setPalette(colours);
    setStatusTip(Hint());
    setAccessibleName(Ui("Байт"));
    setAccessibleDescription(Hint());
    hide();
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = m_grid.currentIndex();
    const int lastColumn = m_grid.model()->columnCount() - 1;
    bool toGrid = false;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down: toGrid = true; break;
    case Qt::Key_Left: toGrid = cursorPosition() == 0 && current.column() > 0; break;
    case Qt::Key_Right: toGrid = cursorPosition() >= 2 && current.column() < lastColumn; break;
    default: break;
    }
    // With Shift the arrows mark cells, which two digits have no use for.
    const bool marking = event->modifiers() == Qt::ShiftModifier &&
                         (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ||
                          event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    if (!toGrid && !marking) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Moves within a row do not wrap; the grid's own keys move the current cell.
    QKeyEvent forwarded(event->type(), event->key(), marking ? Qt::ShiftModifier : Qt::NoModifier, event->text());
    QCoreApplication::sendEvent(&m_grid, &forwarded);
    event->accept();
}

DumpGrid::DumpGrid(DataImageDocument& image, QWidget* parent) : QWidget(parent), m_image(image)
{
    setObjectName(QStringLiteral("Panel1"));
    // Set before the view and the cell editor exist, which take it as they are made.
    setFont(FormFont(13, true));
    m_model = new DumpGridModel(image, this);

    m_view = new DumpGridView(this);
    m_view->setObjectName(QStringLiteral("StringGrid1"));
    m_view->setModel(m_model);
    m_view->setCellSize({kColumnWidth, kRowHeight});
    m_view->setRowNumberMinimumWidth(m_view->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12);
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(true);
    m_view->setStatusTip(Hint());
    m_view->setAccessibleName(Ui("Дамп памяти"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_view);

    m_cellEditor = new CellEditor(*m_view, this);
    m_cellEditor->raise();

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { selectCell(current); });
    // The editor follows its cell whenever the view scrolls.
    for (QScrollBar* bar : {m_view->horizontalScrollBar(), m_view->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { selectCell(m_view->currentIndex()); });
    }
    connect(m_cellEditor, &QLineEdit::textEdited, this, &DumpGrid::cellEdited);
    connect(&image, &EditorDocument::layoutChanged, this, &DumpGrid::relayout);
    connect(&image, &EditorDocument::changed, this, [this](const Change& change) {
        if (change.reset || change.resizes()) {
            relayout();
        } else if (!m_typing && change.touches(currentByte())) {
            // Bytes written over the current one show in the cell editor too; the digits being
            // typed are already there.
            placeCellEditor();
        }
    });
    connect(&image, &DataImageDocument::currentByteRequested, this, &DumpGrid::makeCurrent);
}

int DumpGrid::currentByte() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->byteIndex(current) : -1;
}

void DumpGrid::makeCurrent(int byte)
{
    if (byte >= 0 && byte < m_image.size()) m_view->setCurrentIndex(m_model->indexOfByte(byte));
}

std::vector<korvel::ByteRun> DumpGrid::markedBytes() const
{
    const QItemSelection marked = m_view->selectionModel()->selection();
    if (marked.isEmpty()) {
        if (currentByte() < 0 || currentByte() >= m_image.size()) return {};
        return {{currentByte(), 1}};
    }
    int top = marked.first().top();
    int bottom = marked.first().bottom();
    int left = marked.first().left();
    int right = marked.first().right();
    for (const QItemSelectionRange& range : marked) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    return m_model->layout().runs(top, left, bottom, right);
}

void DumpGrid::selectBytes(int first, int count)
{
    const std::vector<korvel::ByteRun> pieces = m_model->layout().rowPieces(first, count);
    if (pieces.empty()) return;
    makeCurrent(first);
    QItemSelection run;
    for (const korvel::ByteRun& piece : pieces) {
        run.select(m_model->indexOfByte(piece.first), m_model->indexOfByte(piece.first + piece.count - 1));
    }
    m_view->selectionModel()->select(run, QItemSelectionModel::ClearAndSelect);
}

void DumpGrid::relayout()
{
    if (m_image.size() == 0) {
        m_cellEditor->hide();
        return;
    }
    m_view->setCurrentIndex(m_model->index(0, 0));
    selectCell(m_view->currentIndex());
}

void DumpGrid::selectCell(const QModelIndex& index)
{
    if (m_redirecting) return;
    if (m_image.size() == 0 || !index.isValid()) {
        m_cellEditor->hide();
        return;
    }
    m_cellEditor->show();
    if (m_model->byteIndex(index) != m_lastByte) {
        // The digits typed into one cell are one step; another cell starts the next.
        m_image.endTyping();
        m_lastByte = m_model->byteIndex(index);
    }
    if (m_model->byteIndex(index) >= m_image.size()) {
        // A blank cell of the last row: the last byte is taken instead.
        m_redirecting = true;
        m_view->setCurrentIndex(m_model->indexOfByte(m_image.size() - 1));
        m_redirecting = false;
    }
    placeCellEditor();
}

void DumpGrid::placeCellEditor()
{
    const QModelIndex current = m_view->currentIndex();
    const QSignalBlocker block(m_cellEditor);
    // A cell out of view leaves the editor unseen; it keeps the focus and still edits the byte.
    const QRect cell = m_view->visualRect(current) & m_view->viewport()->rect();
    m_cellEditor->setGeometry(QRect(m_view->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    m_cellEditor->setText(Hex(m_image.bytes()[static_cast<std::size_t>(m_model->byteIndex(current))]));
    m_cellEditor->setFocus();
    m_cellEditor->deselect();
    m_cellEditor->setCursorPosition(0);
}

void DumpGrid::cellEdited()
{
    const int byte = currentByte();
    if (byte < 0 || byte >= m_image.size()) return;
    bool readable = false;
    const int value = m_cellEditor->displayText().toInt(&readable, 16);
    if (!readable) {
        // Not a hexadecimal number: the byte becomes 0 and the caret goes back to the start.
        const QSignalBlocker block(m_cellEditor);
        m_cellEditor->setText(QStringLiteral("00"));
        m_cellEditor->setCursorPosition(0);
        store(byte, 0);
        return;
    }
    store(byte, static_cast<std::uint8_t>(value));

    // After the second digit the editor moves on to the next byte; after the last byte it
    // stays where it is, the caret after the second digit.
    if (m_cellEditor->cursorPosition() < 2 || m_cellEditor->hasSelectedText() || byte + 1 >= m_image.size()) return;
    const QModelIndex current = m_view->currentIndex();
    if (current.column() < m_model->columnCount() - 1) {
        m_view->setCurrentIndex(current.siblingAtColumn(current.column() + 1));
    } else {
        m_view->setCurrentIndex(m_model->index(current.row() + 1, 0));
    }
}

void DumpGrid::store(int byte, std::uint8_t value)
{
    m_typing = true;
    m_image.setByte(byte, value, DataImageDocument::Edit::Typing);
    m_typing = false;
}
