/*
 * Shows the program's findings in a tool window. A table model over ProgramFindings::all gives
 * entry, severity, check and message columns, and a delegate paints the severity as a coloured
 * square. The window title counts errors and warnings. The model keeps its own row count, so when
 * the findings announce a change it can tell the view which rows were rewritten, added or removed
 * instead of resetting. Activating a row emits its entry number, and two free functions give the
 * status-line texts for one entry's findings.
 */
#include "ui/main/check_window.h"

#include <algorithm>

#include <QHeaderView>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/document/program_findings.h"
#include "ui/widgets/interface_text.h"
#include "ui/bridge/interface_messages.h"

namespace {

// Indexes without a bounds check; data checks the row against both counts first.
const korvel::Finding& At(const ProgramFindings& findings, int row) { return findings.all()[static_cast<std::size_t>(row)]; }

// The severity column's square in its own colour with a dark rim: the style would tint the
// decoration of a selected row with the selection's colour, so it draws only the room for it.
class SeverityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paints the background, the text and an empty decoration room; the square is
        // drawn over that room.
        QStyledItemDelegate::paint(painter, option, index);
        const QVariant colour = index.data(Qt::DecorationRole);
        // Rows whose decoration is not a colour get only the base painting.
        if (!colour.canConvert<QColor>()) return;
        QStyleOptionViewItem item = option;
        // Runs the overridden initStyleOption so the decoration rectangle is laid out for the
        // transparent room of kSide pixels.
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        QRect square(0, 0, kSide, kSide);
        square.moveCenter(style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget).center());
        painter->save();
        painter->setPen(QColor(64, 64, 64));
        painter->setBrush(colour.value<QColor>());
        // Shrinking by one pixel keeps the outline inside the kSide by kSide square.
        painter->drawRect(square.adjusted(0, 0, -1, -1));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base turns a colour decoration into a filled icon. That icon is swapped for a
        // transparent one of the same side, so the style lays out the room but paints nothing it
        // could tint.
        if (!option->icon.isNull()) {
            QPixmap room(kSide, kSide);
            room.fill(Qt::transparent);
            option->icon = QIcon(room);
            option->decorationSize = room.size();
        }
    }

private:
    static constexpr int kSide = 10;
};

}  // namespace

QString FindingsStatusText(std::span<const korvel::Finding> findings)
{
    return InterfaceText(korvel::FindingsSummary(findings));
}

QString MoreFindingsText(std::span<const korvel::Finding> findings)
{
    return InterfaceText(korvel::MoreFindingsNote(findings));
}

FindingListModel::FindingListModel(const ProgramFindings& findings, QObject* parent)
    : QAbstractTableModel(parent), m_findings(findings), m_rows(static_cast<int>(findings.all().size()))
{
    connect(&findings, &ProgramFindings::listChanged, this, &FindingListModel::followFindings);
}

void FindingListModel::followFindings(const Change& change)
{
    const int rows = static_cast<int>(m_findings.all().size());
    if (change.reset) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    // The findings have changed already: the rows both lists have are rewritten from the first
    // changed on, then the rows past the shorter list's end are added or taken away.
    const int common = std::min(m_rows, rows);
    if (change.first < common) {
        // When resizes() is true, every common row from first on is rewritten; otherwise only
        // first up to first + inserted, capped at common. For example, with 10 rows before and 12
        // after, first 3 and resizes() true, rows 3 to 9 change and rows 10 and 11 are inserted.
        // With 10 rows before and after, first 3, inserted 2 and resizes() false, only rows 3 and
        // 4 change.
        const int last = change.resizes() ? common - 1 : std::min(common, change.first + change.inserted) - 1;
        emit dataChanged(index(change.first, 0), index(last, ColumnCount - 1));
    }
    // m_rows changes between begin and end, so the view sees the old count before and the new
    // count after.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

int FindingListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FindingListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against both m_rows and the findings' size, since the two can differ
    // until followFindings has run.
    if (!index.isValid() || index.row() >= rowCount() || static_cast<std::size_t>(index.row()) >= m_findings.all().size()) return {};
    const korvel::Finding& finding = At(m_findings, index.row());
    // EntryRole gives the entry for any column, so activating any cell of a row chooses its entry.
    if (role == EntryRole) return finding.entry;
    // Only the severity column has a decoration; its colour feeds the delegate.
    if (role == Qt::DecorationRole && index.column() == SeverityColumn) return SeverityColour(finding.severity());
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case EntryColumn: return finding.entry;
    case SeverityColumn: return QString::fromStdString(InterfacePhrase(korvel::SeverityName(finding.severity())));
    case CheckColumn: return Utf8(korvel::CheckName(finding.check));
    case MessageColumn: return InterfaceText(korvel::FindingMessage(finding));
    default: return {};
    }
}

QVariant FindingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case EntryColumn: return Ui("Entry");
    case SeverityColumn: return Ui("Severity");
    case CheckColumn: return Ui("Check");
    case MessageColumn: return Ui("Message");
    default: return {};
    }
}

// Qt::Tool makes the window a tool window of its parent.
CheckWindow::CheckWindow(const ProgramFindings& findings, QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("CheckWindow"));
    resize(640, 280);

    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("CheckList"));
    m_list->setAccessibleName(Ui("Findings"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setModel(new FindingListModel(findings, m_list));
    m_list->setItemDelegateForColumn(FindingListModel::SeverityColumn, new SeverityDelegate(m_list));
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(FindingListModel::MessageColumn, QHeaderView::Stretch);
    // The first three columns fit their contents, and the message column takes the rest of the
    // width.
    for (const int column : {FindingListModel::EntryColumn, FindingListModel::SeverityColumn, FindingListModel::CheckColumn}) {
        m_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The columns fit the rows in view: measuring a thousand rows, as the header otherwise
    // does on every change of the rows, would cost in proportion to the findings.
    m_list->header()->setResizeContentsPrecision(0);
    // Double click, or Enter, goes to the entry.
    connect(m_list, &QTreeView::activated, this,
            [this](const QModelIndex& index) { emit entryChosen(index.data(FindingListModel::EntryRole).toInt()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list);

    // findings is captured by reference, so it must outlive this window.
    const auto showCounts = [this, &findings] {
        const auto errors = std::count_if(findings.all().begin(), findings.all().end(),
                                          [](const korvel::Finding& f) { return f.severity() == korvel::Severity::Error; });
        // Every finding that is not an error counts as a warning: 5 findings with 2 errors give 3
        // warnings.
        const auto warnings = static_cast<qsizetype>(findings.all().size()) - errors;
        setWindowTitle(Ui("Check program: errors %1, warnings %2").arg(errors).arg(warnings));
    };
    connect(&findings, &ProgramFindings::listChanged, this, showCounts);
    // Sets the title now, before any listChanged arrives.
    showCounts();
}
