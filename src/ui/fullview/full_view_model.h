#pragma once

#include <QAbstractTableModel>
#include <QIcon>

#include <string>

#include "model/full_view_columns.h"
#include "ui/document/entry_rows_model.h"

class ProgramDocument;
class ProgramFindings;

// The microprogram decoded field by field: one row per entry and the 41 field columns, named
// in the heading row (the field and its bits in the heading's tool tip). The vertical heading
// holds the address, marked like the command list where the checks found something. It
// follows every change of the program; every cell is computed when asked, from a word decoded
// once for all the cells of its row.
class FullViewModel : public EntryRowsModel<QAbstractTableModel> {
    Q_OBJECT

public:
    FullViewModel(ProgramDocument& document, const ProgramFindings& findings, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A value text of the core as a cell shows it: in the interface's language.
    [[nodiscard]] static QString ShownText(const std::string& text);
    // The field a column of this model shows.
    [[nodiscard]] static korvel::Column FieldColumn(int section);

private:
    // A view asks for a row's cells one after the other: the last word's decode serves them all.
    [[nodiscard]] const korvel::CommandFields& fieldsOf(const korvel::CommandWord& word) const;

    ProgramDocument& m_document;
    const ProgramFindings& m_findings;
    QIcon m_errorMark;
    QIcon m_warningMark;
    mutable korvel::CommandWord m_decodedWord = korvel::kEmptyCommandWord;
    mutable korvel::CommandFields m_decoded = korvel::DecodeCommand(korvel::kEmptyCommandWord);
};
