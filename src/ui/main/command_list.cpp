/*
 * Supplies the command list's model, delegate and view. The model answers every role straight from
 * the document, its breakpoints and, once setFindings is called, the findings, and turns their
 * change signals into dataChanged on just the affected rows and roles. The delegate draws each row
 * from those roles at fixed pixel columns: the two addresses, a separator, an optional severity
 * dot in its own gutter, then the comment in small type. The view keeps a CommentWidths measure of
 * every comment in step with row insertions, removals, data changes and font changes, so that
 * sizeHint can give all rows one width without measuring each. The view emits entryChosen for
 * clicks, keyboard moves and plain left-button sweeps.
 */
#include "ui/main/command_list.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>

#include "program/code_page.h"
#include "ui/main/form_names.h"
#include "ui/document/program_document.h"
#include "ui/document/program_findings.h"
#include "ui/main/check_window.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/interface_text.h"

namespace {

// Every row is 16 pixels tall whatever the font, because sizeHint returns this height and the view
// sizes all rows alike.
constexpr int kRowHeight = 16;
// Offsets from the row's left edge: the hex address takes 0 to 25, the decimal address 25 to 50,
// the separator line is at 50 and the comment area starts at 51.
constexpr int kDecimalColumn = 25;
constexpr int kSeparatorColumn = 50;
constexpr int kCommentColumn = 51;
// The checker's marks have a gutter of their own after the separator, so that no mark covers
// the separator or the comment; the comment starts after it, mark or none.
constexpr int kMarkGutter = 10;
// The text starts at 54 + 10 = 64, 13 pixels into the comment area. The mark's centre, at 51 + 5 =
// 56 with radius 3.5, spans 52.5 to 59.5, so it stays clear of the text.
constexpr int kCommentTextLeft = 54 + kMarkGutter;
constexpr int kFindingMarkRadius = 3;
const QColor kBreakpointColour(0xC0, 0x10, 0x10);

// The stored comment is in code page 1251; it goes through UTF-8 to reach a QString.
QString CommentText(const korvel::ProgramEntry& entry)
{
    return QString::fromStdString(korvel::Cp1251ToUtf8(korvel::GetCommentText(entry.comment)));
}

}  // namespace

// Only the point size changes, to a fixed 6, so the comments follow the list font's family and
// style but not its size.
QFont CommentFont(const QFont& listFont)
{
    QFont small = listFont;
    small.setPointSize(6);
    return small;
}

CommandListModel::CommandListModel(ProgramDocument& document, QObject* parent)
    : EntryRowsModel(document, parent), m_document(document)
{
    // Only the toggled row is refreshed, and only its breakpoint and screen-reader roles. An entry
    // outside the document sends nothing.
    connect(&document.breakpoints(), &Breakpoints::toggled, this, [this](int entry) {
        if (m_document.contains(entry)) emit dataChanged(index(entry), index(entry), {BreakpointRole, Qt::AccessibleDescriptionRole});
    });
}

// The model keeps only a pointer, so the findings object must stay alive while the rows are read.
// Until this call, the finding roles stay empty.
void CommandListModel::setFindings(const ProgramFindings& findings)
{
    m_findings = &findings;
    // A change of one entry can change the findings of others (what it jumps to, the last entry).
    connect(&findings, &ProgramFindings::entriesChanged, this, [this](int first, int last) {
        emit dataChanged(index(first), index(last), {FindingSeverityRole, Qt::AccessibleDescriptionRole});
    });
}

// Returns the raw code page 1251 bytes, unconverted, for measuring. A row outside the document
// gives an empty view.
std::string_view CommandListModel::commentText(int row) const
{
    return m_document.contains(row) ? korvel::GetCommentText(m_document.entry(row).comment) : std::string_view();
}

int CommandListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so only the invisible root has rows.
    return parent.isValid() ? 0 : m_document.size();
}

QModelIndex CommandListModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 of a top-level row that the document holds gets a real index; any other
    // request gets an invalid one.
    return column == 0 && !parent.isValid() && m_document.contains(row) ? createIndex(row, 0) : QModelIndex();
}

QVariant CommandListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_document.contains(index.row())) return {};
    const korvel::ProgramEntry& entry = m_document.entry(index.row());
    switch (role) {
    case Qt::AccessibleTextRole:  // what a screen reader says of the row
        return HexAddress(index.row()) + QLatin1Char(' ') + DecimalAddress(index.row()) + QLatin1Char(' ') +
               CommentText(entry);
    // The row's own text moves with its entry; the address, drawn beside it, is the row's place.
    case Qt::DisplayRole:
    case CommentTextRole: return CommentText(entry);
    case CommentColourRole: return static_cast<unsigned>(korvel::GetCommentColor(entry.comment));
    case Qt::AccessibleDescriptionRole: {  // what a screen reader says for the marks
        QStringList marks;
        if (m_document.breakpoints().contains(index.row())) marks << Ui("Breakpoint");
        if (m_findings != nullptr) marks << FindingsStatusText(m_findings->of(index.row()));
        // Whichever part came out empty is dropped, so the joined text never holds a stray "; ".
        marks.removeAll(QString());
        return marks.join(QStringLiteral("; "));
    }
    case BreakpointRole: return m_document.breakpoints().contains(index.row());
    case FindingSeverityRole: {
        // An invalid QVariant means "no dot". This happens when no findings are set or the entry
        // has none, and the delegate tests for it with isValid.
        const auto worst = m_findings != nullptr ? m_findings->worstOf(index.row()) : std::nullopt;
        return worst ? QVariant(static_cast<int>(*worst)) : QVariant();
    }
    default: return {};
    }
}

void CommandListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    // On a marked row the comment colour becomes the background and the text takes the palette's
    // highlighted-text colour. Otherwise the background is the base colour and the text takes the
    // comment colour.
    const bool marked = (option.state & QStyle::State_Selected) != 0;
    const QColor colour = ToQColor(index.data(CommandListModel::CommentColourRole).toUInt());
    const QColor background = marked ? colour : option.palette.color(QPalette::Base);
    const QColor text = marked ? option.palette.color(QPalette::HighlightedText) : colour;

    painter->save();
    painter->fillRect(row, background);
    painter->setPen(text);
    painter->setFont(option.font);
    const int r = index.row();
    const bool breakpoint = index.data(CommandListModel::BreakpointRole).toBool();
    // The red fills only the address columns, 0 to 50. The white pen lasts for the two addresses
    // alone and is set back before the separator is drawn.
    if (breakpoint) {
        painter->fillRect(QRect(row.left(), row.top(), kSeparatorColumn, row.height()), kBreakpointColour);
        painter->setPen(Qt::white);
    }
    painter->drawText(QRect(row.left(), row.top(), kDecimalColumn, row.height()), Qt::AlignLeft | Qt::AlignTop,
                      HexAddress(r));
    painter->drawText(QRect(row.left() + kDecimalColumn, row.top(), kSeparatorColumn - kDecimalColumn, row.height()),
                      Qt::AlignLeft | Qt::AlignTop, DecimalAddress(r));
    painter->setPen(text);
    painter->drawLine(row.left() + kSeparatorColumn, row.top(), row.left() + kSeparatorColumn, row.bottom());
    if (const QVariant severity = index.data(CommandListModel::FindingSeverityRole); severity.isValid()) {
        // Ringed in the row's text colour, so that it stands out on a marked row's background too.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(SeverityColour(static_cast<korvel::Severity>(severity.toInt())));
        painter->setPen(QPen(marked ? text : option.palette.color(QPalette::Base), 1.0));
        // For a 16-pixel row at left 0, the centre is (56, 8). The extra half pixel of radius
        // gives the 1-pixel ring room outside the fill.
        const QPointF centre(row.left() + kCommentColumn + kMarkGutter / 2.0, row.top() + row.height() / 2.0);
        painter->drawEllipse(centre, kFindingMarkRadius + 0.5, kFindingMarkRadius + 0.5);
        painter->restore();
    }

    painter->setFont(CommentFont(option.font));
    const QRect comment(row.left() + kCommentColumn, row.top(), row.width() - kCommentColumn, row.height());
    // Clipping keeps a long comment inside the row's comment area.
    painter->setClipRect(comment);
    painter->drawText(comment.adjusted(kCommentTextLeft - kCommentColumn, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(CommandListModel::CommentTextRole).toString());
    // This restores the pen, font and clip before the focus frame is drawn over the whole row.
    painter->restore();

    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.initFrom(option.widget);
        focus.rect = row;
        // The focus frame is told the row's actual background, which on a marked row is the
        // comment colour.
        focus.backgroundColor = background;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

QSize CommandListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As wide as the widest comment in the list, else as the row's own.
    const auto* list = qobject_cast<const CommandListView*>(option.widget);
    // Inside a CommandListView, every row reports the list's widest comment. Anywhere else, the
    // row's own comment is measured.
    const int comment = list != nullptr ? list->widestComment()
                                        : QFontMetrics(CommentFont(option.font))
                                              .horizontalAdvance(index.data(CommandListModel::CommentTextRole).toString());
    // For example, a widest comment of 100 pixels gives a width of 64 + 100 + 2 = 166 and a height
    // of 16.
    return {kCommentTextLeft + comment + 2, kRowHeight};
}

CommandListView::CommandListView(QWidget* parent)
    : QListView(parent), m_commentWidths([this](int row) { return m_listModel->commentText(row); })
{
    setObjectName(QString::fromLatin1(form_names::kCommandList));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With uniform sizes, QListView takes one row's size for all of them, which works only because
    // sizeHint gives every row the same answer.
    setUniformItemSizes(true);
    // Tracking delivers moves with no button down, so the status hint follows the pointer.
    setMouseTracking(true);
    setItemDelegate(new CommandListDelegate(this));
    m_commentWidths.setFont(CommentFont(font()));
}

std::vector<int> CommandListView::markedRows() const
{
    std::vector<int> rows;
    // There is no selection model until a model is set.
    if (selectionModel() == nullptr) return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // selectedRows comes in the order the rows were selected; sorting gives list order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CommandListView::setModel(QAbstractItemModel* model)
{
    // A model of another type casts to null. The widths are then reset to zero rows, and the
    // comment hooks skip their work.
    m_listModel = qobject_cast<CommandListModel*>(model);
    // This is measured before the base class takes the model, so that the widths already match its
    // rows when the view lays them out.
    measureComments();
    QListView::setModel(model);
    if (selectionModel() == nullptr) return;
    // A current row moved by the keyboard or by code counts as chosen. A move made inside
    // mouseMoveEvent does not, because that handler decides for itself.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_inMouseMove) emit entryChosen();
    });
}

void CommandListView::measureComments()
{
    m_commentWidths.reset(m_listModel != nullptr ? m_listModel->rowCount() : 0);
}

void CommandListView::reset()
{
    // The widths are re-measured before the base reset, so the layout that follows sees the new
    // rows' widths.
    measureComments();
    QListView::reset();
}

void CommandListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // New rows are measured before the base handler lays them out.
    if (m_listModel != nullptr && !parent.isValid()) m_commentWidths.insert(start, end);
    QListView::rowsInserted(parent, start, end);
}

void CommandListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Removal is handled in the about-to-be step, while the rows and their indices still exist.
    if (m_listModel != nullptr && !parent.isValid()) m_commentWidths.remove(start, end);
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void CommandListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // Every row is as tall as any other and as wide as the widest comment, so only a new widest
    // width lays the rows out again; QListView's own handler would lay out every row of the list.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // An empty role list means any role may have changed, including the comment.
    const bool comments = roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(CommandListModel::CommentTextRole);
    // change re-measures the range, and a new widest width alone schedules a fresh layout.
    if (m_listModel != nullptr && comments && m_commentWidths.change(topLeft.row(), bottomRight.row())) {
        scheduleDelayedItemsLayout();
    }
}

void CommandListView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    // A new list font gives a new small font, so every comment is measured again and the rows are
    // laid out anew.
    if (event->type() == QEvent::FontChange) {
        m_commentWidths.setFont(CommentFont(font()));
        measureComments();
        scheduleDelayedItemsLayout();
    }
}

void CommandListView::mouseMoveEvent(QMouseEvent* event)
{
    // A sweep moves the current row; only one made with the left button alone shows it.
    m_inMouseMove = true;
    QListView::mouseMoveEvent(event);
    m_inMouseMove = false;
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid()) {
        // The comment of the last row passed over stays the list's hint.
        setStatusTip(under.data(CommandListModel::CommentTextRole).toString());
        QStatusTipEvent tip(statusTip());
        QApplication::sendEvent(this, &tip);
    }
    // A single sweep can emit once per move, and then once more at release.
    if (event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) emit entryChosen();
}

void CommandListView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button chooses rows.
    if (event->button() != Qt::LeftButton) {
        // Other buttons are accepted and dropped here, so they neither select nor move the current
        // row.
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void CommandListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    // A left release always reports a choice, even when the current row did not change. After a
    // keyboard-free click, this can follow the emission from currentChanged.
    if (event->button() == Qt::LeftButton) emit entryChosen();
}
