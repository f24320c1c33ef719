#include "ui/fullview/full_view_model.h"

#include "model/full_view_columns.h"
#include "ui/document/program_document.h"

FullViewModel::FullViewModel(ProgramDocument& document, QObject* parent) : QAbstractTableModel(parent), m_document(document)
{
    // Any change of the program can change what the first rows show.
    connect(&document, &ProgramDocument::replaced, this, &FullViewModel::repaint);
    connect(&document, &ProgramDocument::entriesInserted, this, &FullViewModel::repaint);
    connect(&document, &ProgramDocument::entriesRemoved, this, &FullViewModel::repaint);
    connect(&document, &ProgramDocument::entriesChanged, this, [this](int first) {
        if (first < kRows) repaint();
    });
}

void FullViewModel::repaint()
{
    emit dataChanged(index(0, 0), index(kRows - 1, columnCount() - 1));
}

int FullViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int FullViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : korvel::kFullViewColumnCount - 1;
}

QVariant FullViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const int address = index.row();
    const korvel::CommandWord word = m_document.contains(address) ? m_document.entry(address).word : korvel::CommandWord{};
    return QString::fromStdString(korvel::FullViewCellText(word, address, index.column() + 1));
}

QVariant FullViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The heading row is blank; the fixed first column holds the address.
    if (role != Qt::DisplayRole || orientation == Qt::Horizontal) return {};
    return QString::number(section);
}
