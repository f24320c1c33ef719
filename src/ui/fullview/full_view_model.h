#pragma once

#include <QAbstractTableModel>

class ProgramDocument;

// The first commands of the microprogram decoded field by field: 14 rows, one per address
// from 0, and the 41 field columns; the vertical header holds the address. Addresses past the
// program's end show a word of ten zero bytes. Every cell is computed when asked.
class FullViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kRows = 14;

    explicit FullViewModel(ProgramDocument& document, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void repaint();

    ProgramDocument& m_document;
};
