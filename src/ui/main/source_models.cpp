/*
 * Two models feed the messages window. The message model turns each reader message into a row of
 * text and a severity icon, and its LineRole says where in the imported source the message
 * belongs. The lines model exposes at most kStretchLines rows: a window onto the whole SourceLines
 * that starts at m_first. lineIndex moves that window with a reset whenever the requested line
 * falls outside it, so a view only ever lays out one stretch.
 */
#include "ui/main/source_models.h"

#include <algorithm>

#include "ui/bridge/interface_messages.h"
#include "ui/widgets/interface_text.h"
#include "ui/widgets/severity_marks.h"

namespace {

// The most of a line the source view shows: a line of megabytes would be measured and drawn
// whole at every paint.
constexpr std::size_t kShownLineBytes = 1000;

}  // namespace

void SourceMessageModel::setMessages(std::vector<korvel::SourceMessage> messages)
{
    beginResetModel();
    m_messages = std::move(messages);
    endResetModel();
}

int SourceMessageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_messages.size());
}

QVariant SourceMessageModel::data(const QModelIndex& index, int role) const
{
    // rowCount() with its default parent gives the list's size, so an index past the end yields
    // nothing.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const korvel::SourceMessage& message = m_messages[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const QString place = (message.warning ? Ui("%1:%2: warning: %3") : Ui("%1:%2: error: %3"))
                                  .arg(QString::number(message.line), QString::number(message.column), InterfaceText(message.text));
        // A message in an included file names it; the source shown is the one imported.
        return message.file.empty() ? place : QString::fromStdString(message.file) + QLatin1Char(':') + place;
    }
    case Qt::DecorationRole:
        return SeverityMarkIcon(message.warning ? korvel::Severity::Warning : korvel::Severity::Error);
    case LineRole:
        // In the imported source, an included file's message is at the line that includes it.
        return message.includedFrom.empty() ? message.line : message.includedFrom.back().line;
    default:
        return {};
    }
}

void SourceLinesModel::setLines(SourceLines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_first = 0;
    m_rows = std::min(m_lines.count(), kStretchLines);
    endResetModel();
}

QModelIndex SourceLinesModel::lineIndex(int line)
{
    const int count = m_lines.count();
    if (count == 0) return {};
    // A line number of 0 or below goes to the first line, and one past the end goes to the last.
    const int at = std::clamp(line, 1, count) - 1;
    if (at < m_first || at >= m_first + m_rows) {
        beginResetModel();
        m_first = std::clamp(at - kStretchLines / 2, 0, count - m_rows);
        endResetModel();
    }
    // The row is relative to the stretch, so the index holds only until the next reset.
    return index(at - m_first, TextColumn);
}

int SourceLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int SourceLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SourceLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    const int line = m_first + index.row();
    // Numbers are shown from 1, as the reader numbers lines.
    if (index.column() == NumberColumn) return line + 1;
    const std::string_view text = m_lines.line(line);
    if (text.size() <= kShownLineBytes) return Utf8(text);
    // Longer lines show only their first kShownLineBytes bytes, followed by an ellipsis.
    return Utf8(text.substr(0, kShownLineBytes)) + QStringLiteral("…");
}

QVariant SourceLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case NumberColumn: return Ui("Line");
    case TextColumn: return Ui("Text");
    default: return {};
    }
}
