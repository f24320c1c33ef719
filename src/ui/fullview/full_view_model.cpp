/*
 * Serves the full view's table. Rows are the document's entries, columns are the entries of
 * korvel::kFieldColumns, and each cell's text is computed on request from the row's decoded word.
 * The decode is cached for the last word seen, so the cells of one row share one DecodeCommand
 * call. The vertical heading shows the entry number, a severity mark and a findings tool tip, all
 * read from the findings. Changes to the findings repaint only the headings of the rows they name.
 */
#include "ui/fullview/full_view_model.h"

#include "ui/document/program_document.h"
#include "ui/document/program_findings.h"
#include "ui/widgets/interface_text.h"
#include "ui/widgets/severity_marks.h"
#include "ui/bridge/interface_messages.h"

FullViewModel::FullViewModel(ProgramDocument& document, const ProgramFindings& findings, QObject* parent)
    : EntryRowsModel(document, parent),
      m_document(document),
      m_findings(findings),
      m_errorMark(SeverityMarkIcon(korvel::Severity::Error)),
      m_warningMark(SeverityMarkIcon(korvel::Severity::Warning))
{
    // Findings show only in the vertical heading, so their changes repaint header sections first
    // to last rather than cells.
    connect(&findings, &ProgramFindings::entriesChanged, this,
            [this](int first, int last) { emit headerDataChanged(Qt::Vertical, first, last); });
}

int FullViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_document.size();
}

int FullViewModel::columnCount(const QModelIndex& parent) const
{
    // The address is the vertical heading, not a column.
    return parent.isValid() ? 0 : static_cast<int>(korvel::kFieldColumns.size());
}

QVariant FullViewModel::data(const QModelIndex& index, int role) const
{
    // Rows the document does not contain, and roles other than display, give an empty value.
    if (!index.isValid() || role != Qt::DisplayRole || !m_document.contains(index.row())) return {};
    return ShownText(korvel::FullViewCellText(fieldsOf(m_document.entry(index.row()).word), index.row(), FieldColumn(index.column())));
}

korvel::Column FullViewModel::FieldColumn(int section)
{
    return korvel::kFieldColumns[static_cast<std::size_t>(section)];
}

const korvel::CommandFields& FullViewModel::fieldsOf(const korvel::CommandWord& word) const
{
    // The whole word is compared: a word that differs even in one byte is decoded anew and
    // replaces the cache. The cache is mutable so that the const data path can fill it.
    if (word != m_decodedWord) {
        m_decodedWord = word;
        m_decoded = korvel::DecodeCommand(word);
    }
    return m_decoded;
}

QString FullViewModel::ShownText(const std::string& text)
{
    return Ui(text.c_str());
}

QVariant FullViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // The names are the fields' own, which the source text and the tables use too.
        if (section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole) return Ui(korvel::FullViewColumnName(FieldColumn(section)).data(), "column");
        if (role == Qt::ToolTipRole) return Ui(Utf8(korvel::FullViewColumnTitle(FieldColumn(section))));
        return {};
    }
    switch (role) {
    case Qt::DisplayRole: return QString::number(section);
    case Qt::DecorationRole: {
        const auto worst = m_findings.worstOf(section);
        if (!worst) return {};
        // Any worst severity other than Error gets the warning mark.
        return *worst == korvel::Severity::Error ? m_errorMark : m_warningMark;
    }
    case Qt::ToolTipRole: return InterfaceText(korvel::FindingsSummary(m_findings.of(section)));
    default: return {};
    }
}
