#include "ui/custom/dump_grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/custom/data_image_document.h"
#include "ui/widgets/form_font.h"

namespace {

constexpr int kColumnWidth = 30;
constexpr int kRowHeight = 20;
const QString kHint = QStringLiteral("Дамп памяти");

QString Hex(int value)
{
    return QString::asprintf("%.2X", value);
}

}  // namespace

DumpGridModel::DumpGridModel(DataImageDocument& image, QObject* parent) : QAbstractTableModel(parent), m_image(image)
{
    connect(&image, &DataImageDocument::relaidOut, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&image, &DataImageDocument::byteChanged, this, [this](int byte) {
        const QModelIndex cell = IndexOfByte(byte);
        emit dataChanged(cell, cell);
    });
}

int DumpGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    const int width = m_image.RowWidth();
    return (m_image.Size() + width - 1) / width;
}

int DumpGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_image.RowWidth();
}

int DumpGridModel::ByteIndex(const QModelIndex& index) const
{
    return index.column() + index.row() * m_image.RowWidth();
}

QModelIndex DumpGridModel::IndexOfByte(int byte) const
{
    const int width = m_image.RowWidth();
    return index(byte / width, byte % width);
}

QVariant DumpGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int byte = ByteIndex(index);
    if (byte >= m_image.Size()) return {};
    switch (role) {
    case Qt::DisplayRole: return Hex(m_image.Bytes()[static_cast<std::size_t>(byte)]);
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignCenter);
    default: return {};
    }
}

QVariant DumpGridModel::headerData(int section, Qt::Orientation /*orientation*/, int role) const
{
    // Rows are numbered from 0, not by the index of their first byte.
    if (role == Qt::DisplayRole) return Hex(section);
    return {};
}

CellEditor::CellEditor(QTableView& grid, QWidget* parent) : QLineEdit(parent), m_grid(grid)
{
    setObjectName(QStringLiteral("MaskEdit1"));
    // Two letters or digits in upper case; an empty place shows, and reads, as 0.
    setInputMask(QStringLiteral(">nn;0"));
    setFrame(false);
    setFont(FormFont(13, true));
    setAlignment(Qt::AlignCenter);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Highlight));
    colours.setColor(QPalette::Text, colours.color(QPalette::HighlightedText));
    setPalette(colours);
    setStatusTip(kHint);
    setAccessibleName(QStringLiteral("Байт"));
    setAccessibleDescription(kHint);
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
    if (!toGrid) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Moves within a row do not wrap; the grid's own keys move the current cell.
    QKeyEvent forwarded(event->type(), event->key(), Qt::NoModifier, event->text());
    QCoreApplication::sendEvent(&m_grid, &forwarded);
    event->accept();
}

DumpGrid::DumpGrid(DataImageDocument& image, QWidget* parent) : QWidget(parent), m_image(image)
{
    setObjectName(QStringLiteral("Panel1"));
    m_model = new DumpGridModel(image, this);

    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(m_model);
    StringGrid1->setFont(FormFont(13, true));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(kColumnWidth);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setMinimumSectionSize(kRowHeight);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    StringGrid1->setCornerButtonEnabled(false);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setStatusTip(kHint);
    StringGrid1->setAccessibleName(QStringLiteral("Дамп памяти"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(StringGrid1);

    MaskEdit1 = new CellEditor(*StringGrid1, this);
    MaskEdit1->raise();

    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { StringGrid1SelectCell(current); });
    // The editor follows its cell whenever the view scrolls.
    for (QScrollBar* bar : {StringGrid1->horizontalScrollBar(), StringGrid1->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { StringGrid1SelectCell(StringGrid1->currentIndex()); });
    }
    connect(MaskEdit1, &QLineEdit::textChanged, this, &DumpGrid::MaskEdit1Change);
    connect(&image, &DataImageDocument::relaidOut, this, &DumpGrid::RelayoutGrid);
}

int DumpGrid::CurrentByte() const
{
    const QModelIndex current = StringGrid1->currentIndex();
    return current.isValid() ? m_model->ByteIndex(current) : -1;
}

void DumpGrid::RelayoutGrid()
{
    if (m_image.Size() == 0) {
        MaskEdit1->hide();
        return;
    }
    StringGrid1->setCurrentIndex(m_model->index(0, 0));
    StringGrid1SelectCell(StringGrid1->currentIndex());
}

void DumpGrid::StringGrid1SelectCell(const QModelIndex& index)
{
    if (m_redirecting) return;
    if (m_image.Size() == 0 || !index.isValid()) {
        MaskEdit1->hide();
        return;
    }
    MaskEdit1->show();
    if (m_model->ByteIndex(index) >= m_image.Size()) {
        // A blank cell of the last row: the last byte is taken instead.
        m_redirecting = true;
        StringGrid1->setCurrentIndex(m_model->IndexOfByte(m_image.Size() - 1));
        m_redirecting = false;
    }
    PlaceCellEditor();
}

void DumpGrid::PlaceCellEditor()
{
    const QModelIndex current = StringGrid1->currentIndex();
    m_cellEditorGuard = true;
    // A cell out of view leaves the editor unseen; it keeps the focus and still edits the byte.
    const QRect cell = StringGrid1->visualRect(current) & StringGrid1->viewport()->rect();
    MaskEdit1->setGeometry(QRect(StringGrid1->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    MaskEdit1->setText(Hex(m_image.Bytes()[static_cast<std::size_t>(m_model->ByteIndex(current))]));
    MaskEdit1->setFocus();
    MaskEdit1->deselect();
    MaskEdit1->setCursorPosition(0);
    m_cellEditorGuard = false;
}

void DumpGrid::MaskEdit1Change()
{
    if (m_cellEditorGuard) return;
    const int byte = CurrentByte();
    if (byte < 0 || byte >= m_image.Size()) return;
    m_image.SetModified(true);
    bool readable = false;
    const int value = MaskEdit1->displayText().toInt(&readable, 16);
    if (!readable) {
        // Not a hexadecimal number: the byte becomes 0 and the caret goes back to the start.
        m_cellEditorGuard = true;
        MaskEdit1->setText(QStringLiteral("00"));
        MaskEdit1->setCursorPosition(0);
        m_cellEditorGuard = false;
        m_image.SetByte(byte, 0);
        return;
    }
    m_image.SetByte(byte, static_cast<std::uint8_t>(value));

    // After the second digit the editor moves on to the next byte; after the last byte it
    // stays where it is, the caret after the second digit.
    if (MaskEdit1->cursorPosition() < 2 || MaskEdit1->hasSelectedText() || byte + 1 >= m_image.Size()) return;
    const QModelIndex current = StringGrid1->currentIndex();
    if (current.column() < m_model->columnCount() - 1) {
        StringGrid1->setCurrentIndex(current.siblingAtColumn(current.column() + 1));
    } else {
        StringGrid1->setCurrentIndex(m_model->index(current.row() + 1, 0));
    }
}
