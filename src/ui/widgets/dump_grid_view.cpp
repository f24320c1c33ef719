/*
 * Lays out, paints and navigates a grid of equal cells by arithmetic on row and column numbers and
 * the cell size alone. The scroll bars count whole cells. ScrollOffset turns their values into
 * pixel offsets, and visualRect, cellsRect, sectionAt and indexAt all derive from those offsets.
 * updateGeometries sets margins for the two number strips, places them, sets the scroll ranges and
 * records the offset that scrollContentsBy measures movement from. Presses, keys and rubber bands
 * end in the selection model, and focus and selection changes reach assistive tools under
 * GridAccessible's child numbers.
 */
#include "ui/widgets/dump_grid_view.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include "ui/widgets/dump_grid_accessible.h"
#include "ui/widgets/number_strip.h"

namespace {

// The pixels scrolled past along one direction, the scroll bar counting cells. Scrolled to the
// end, the last cell lies against the far edge and the first in view may show in part.
int ScrollOffset(const QScrollBar& bar, int count, int size, int viewportLength)
{
    // With 100 rows of 20 pixels and a 210-pixel viewport, the maximum is 90. At that value the
    // offset is 2000 - 210 = 1790 rather than 1800, so row 99 ends at the bottom edge and row 89
    // shows only its lower 10 pixels.
    if (bar.maximum() > 0 && bar.value() == bar.maximum()) return std::max(0, count * size - viewportLength);
    return bar.value() * size;
}

}  // namespace

// Both number strips draw from this view and are given the viewport, so they need the view alive
// for as long as they exist.
DumpGridView::DumpGridView(QWidget* parent)
    : QAbstractItemView(parent),
      m_rowNumbers(new NumberStrip(*this, Qt::Vertical, *viewport())),
      m_columnNumbers(new NumberStrip(*this, Qt::Horizontal, *viewport()))
{
    for (NumberStrip* numbers : {m_rowNumbers, m_columnNumbers}) {
        const Qt::Orientation orientation = numbers == m_rowNumbers ? Qt::Vertical : Qt::Horizontal;
        // A strip reports a band from the press anchor to the section under the pointer; the view
        // turns it into a selection of whole rows or columns.
        connect(numbers, &NumberStrip::bandChosen, this,
                [this, orientation](int anchor, int section) { selectSections(orientation, anchor, section); });
    }
    // This runs for every view made, which relies on a repeated install doing nothing.
    InstallDumpGridAccessibility();
    // Per-item scrolling makes the scroll bars count cells, which ScrollOffset and
    // scrollContentsBy depend on.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    // A font change is sent to itself once, so the column numbers get the regular font and the row
    // number width is measured afresh from the start.
    QEvent fontChange(QEvent::FontChange);
    changeEvent(&fontChange);
}

void DumpGridView::setCellSize(QSize size)
{
    // At least 2 by 2, so that the division in sectionAt, scrollTo and moveCursor never hits zero
    // and a cell keeps one pixel inside its grid line.
    m_cellSize = size.expandedTo(QSize(2, 2));
    scheduleDelayedItemsLayout();
}

void DumpGridView::setRowNumberMinimumWidth(int width)
{
    m_rowNumberMinimumWidth = width;
    scheduleDelayedItemsLayout();
}

void DumpGridView::reset()
{
    // A new model may number its rows differently, so the row number width is measured again on
    // the next layout.
    m_measuredRows = -1;
    QAbstractItemView::reset();
}

void DumpGridView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    // The strips share the view's selection model; presumably they use it to show which numbers
    // belong to marked rows and columns.
    QAbstractItemView::setSelectionModel(selectionModel);
    m_rowNumbers->setSelectionModel(selectionModel);
    m_columnNumbers->setSelectionModel(selectionModel);
}

int DumpGridView::rowCount() const
{
    // Counts are taken under the root index, so a view with no model has an empty grid rather than
    // failing.
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int DumpGridView::columnCount() const
{
    return model() != nullptr ? model()->columnCount(rootIndex()) : 0;
}

int DumpGridView::horizontalOffset() const
{
    return ScrollOffset(*horizontalScrollBar(), columnCount(), m_cellSize.width(), viewport()->width());
}

int DumpGridView::verticalOffset() const
{
    return ScrollOffset(*verticalScrollBar(), rowCount(), m_cellSize.height(), viewport()->height());
}

int DumpGridView::sectionAt(Qt::Orientation orientation, int position) const
{
    const bool rows = orientation == Qt::Vertical;
    // With cell height 20 and offset 60, viewport position 25 is 85 pixels along, which is row 4.
    // Anything past the last row gives -1.
    const int along = position + (rows ? verticalOffset() : horizontalOffset());
    if (along < 0) return -1;
    const int section = along / (rows ? m_cellSize.height() : m_cellSize.width());
    return section < (rows ? rowCount() : columnCount()) ? section : -1;
}

bool DumpGridView::isIndexHidden(const QModelIndex& /*index*/) const
{
    // No cell is ever hidden, so every index is a place in the grid.
    return false;
}

QRect DumpGridView::visualRect(const QModelIndex& index) const
{
    // An index from another model or parent has no place in this grid and gets an empty rect.
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex()) return {};
    // The grid line along the right and bottom edges belongs to no cell.
    return {index.column() * m_cellSize.width() - horizontalOffset(), index.row() * m_cellSize.height() - verticalOffset(),
            m_cellSize.width() - 1, m_cellSize.height() - 1};
}

QModelIndex DumpGridView::indexAt(const QPoint& point) const
{
    // Negative points, such as those over the numbers, never hit a cell here.
    if (model() == nullptr || point.x() < 0 || point.y() < 0) return {};
    const int row = sectionAt(Qt::Vertical, point.y());
    const int column = sectionAt(Qt::Horizontal, point.x());
    if (row < 0 || column < 0) return {};
    return model()->index(row, column, rootIndex());
}

QRect DumpGridView::cellsRect(int top, int left, int bottom, int right) const
{
    // Corners are inclusive pixels, so the block ends one pixel short of the next cell. For one
    // cell that pixel is the grid line, matching visualRect.
    return QRect(QPoint(left * m_cellSize.width() - horizontalOffset(), top * m_cellSize.height() - verticalOffset()),
                 QPoint((right + 1) * m_cellSize.width() - horizontalOffset() - 1,
                        (bottom + 1) * m_cellSize.height() - verticalOffset() - 1));
}

QRect DumpGridView::numberRect(Qt::Orientation orientation, int section) const
{
    const NumberStrip& strip = orientation == Qt::Vertical ? *m_rowNumbers : *m_columnNumbers;
    // The strip's section rect is clipped to the strip and moved by the strip's position into view
    // coordinates. A number scrolled out of the strip, or beyond the counts, gives an empty rect.
    const QRect rect = strip.sectionRect(section) & strip.rect();
    if (rect.isEmpty() || section < 0 || section >= (orientation == Qt::Vertical ? rowCount() : columnCount())) return {};
    return rect.translated(strip.pos());
}

void DumpGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model()) return;
    // The scroll ranges must fit contents that may have just changed.
    executeDelayedItemsLayout();
    // At least one row and column are taken as fitting, so a viewport smaller than a cell still
    // scrolls onto the index.
    const int rows = std::max(1, viewport()->height() / m_cellSize.height());
    const int columns = std::max(1, viewport()->width() / m_cellSize.width());
    const auto place = [hint](QScrollBar* bar, int at, int fit) {
        switch (hint) {
        case PositionAtTop: bar->setValue(at); break;
        // For row 50 with 10 rows fitting, the bar goes to 41, so row 50 is the last full row.
        // Centring puts it at 45, and values off the range are clamped by the scroll bar.
        case PositionAtBottom: bar->setValue(at - fit + 1); break;
        case PositionAtCenter: bar->setValue(at - fit / 2); break;
        case EnsureVisible:
            // EnsureVisible moves only when the row or column lies outside the whole cells now in
            // view, and then only by as little as needed.
            if (at < bar->value()) bar->setValue(at);
            else if (at >= bar->value() + fit) bar->setValue(at - fit + 1);
            break;
        }
    };
    place(verticalScrollBar(), index.row(), rows);
    place(horizontalScrollBar(), index.column(), columns);
}

QModelIndex DumpGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int bottom = rowCount() - 1;
    const int right = columnCount() - 1;
    // An empty grid gives no move at all.
    if (bottom < 0 || right < 0) return {};
    const QModelIndex current = currentIndex();
    // With no current cell yet, any key lands on the first cell.
    if (!current.isValid()) return model()->index(0, 0, rootIndex());
    int row = current.row();
    int column = current.column();
    // A page is the number of whole rows in the viewport, and at least one.
    const int page = std::max(1, viewport()->height() / m_cellSize.height());
    switch (action) {
    case MoveUp: row = std::max(row - 1, 0); break;
    case MoveDown: row = std::min(row + 1, bottom); break;
    case MoveLeft: column = std::max(column - 1, 0); break;
    case MoveRight: column = std::min(column + 1, right); break;
    // Tab goes on along the rows and round from the last cell to the first.
    case MoveNext:
        if (++column > right) {
            column = 0;
            row = row < bottom ? row + 1 : 0;
        }
        break;
    case MovePrevious:
        if (--column < 0) {
            column = right;
            row = row > 0 ? row - 1 : bottom;
        }
        break;
    // Home and End stay in the row unless Control is held, which also goes to the first or last
    // row.
    case MoveHome:
        column = 0;
        if (modifiers & Qt::ControlModifier) row = 0;
        break;
    case MoveEnd:
        column = right;
        if (modifiers & Qt::ControlModifier) row = bottom;
        break;
    case MovePageUp: row = std::max(row - page, 0); break;
    case MovePageDown: row = std::min(row + page, bottom); break;
    }
    return model()->index(row, column, rootIndex());
}

void DumpGridView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    // The corners of the swept rectangle are mapped to cells. If either corner lies off the cells,
    // for example over the numbers or past the last row, nothing is selected.
    const QModelIndex topLeft = indexAt(area.topLeft());
    const QModelIndex bottomRight = indexAt(area.bottomRight());
    if (selectionModel() == nullptr || !topLeft.isValid() || !bottomRight.isValid()) return;
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion DumpGridView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        // Ranges under another parent have no place in this grid and add nothing to the region.
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        region += cellsRect(range.top(), range.left(), range.bottom(), range.right()) & viewport()->rect();
    }
    return region;
}

void DumpGridView::selectSections(Qt::Orientation orientation, int anchor, int section)
{
    const int count = orientation == Qt::Vertical ? rowCount() : columnCount();
    // An empty grid or an out-of-range section is ignored. A stale anchor is clamped onto the grid
    // instead, so a band still reaches from the nearest edge.
    if (selectionModel() == nullptr || section < 0 || section >= count || rowCount() == 0 || columnCount() == 0) return;
    anchor = std::clamp(anchor, 0, count - 1);
    const int first = std::min(anchor, section);
    const int last = std::max(anchor, section);
    const QModelIndex start = orientation == Qt::Vertical ? model()->index(section, 0, rootIndex())
                                                          : model()->index(std::max(sectionAt(Qt::Vertical, 0), 0), section, rootIndex());
    // The current index moves without touching the selection, which the next step replaces as a
    // whole.
    selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
    const QItemSelection band = orientation == Qt::Vertical
                                    ? QItemSelection(model()->index(first, 0, rootIndex()),
                                                     model()->index(last, columnCount() - 1, rootIndex()))
                                    : QItemSelection(model()->index(0, first, rootIndex()),
                                                     model()->index(rowCount() - 1, last, rootIndex()));
    // The band spans every column of the marked rows, or every row of the marked columns, and
    // replaces any earlier selection.
    selectionModel()->select(band, QItemSelectionModel::ClearAndSelect);
}

void DumpGridView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QAbstractItemView::initViewItemOption(option);
    // The selected look covers the whole cell rect and not only the text.
    option->showDecorationSelected = true;
}

QSize DumpGridView::viewportSizeHint() const
{
    // The hint is the full grid in pixels, without the numbers, which sit in the viewport margins.
    return {columnCount() * m_cellSize.width(), rowCount() * m_cellSize.height()};
}

void DumpGridView::paintEvent(QPaintEvent* event)
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows == 0 || columns == 0 || itemDelegate() == nullptr) return;
    // Only the cells in the part to paint, and the grid lines no further than the last cell.
    const QRect area = event->rect() & cellsRect(0, 0, rows - 1, columns - 1);
    if (area.isEmpty()) return;
    const int top = sectionAt(Qt::Vertical, area.top());
    const int bottom = sectionAt(Qt::Vertical, area.bottom());
    const int left = sectionAt(Qt::Horizontal, area.left());
    const int right = sectionAt(Qt::Horizontal, area.right());
    // All four edges fall inside the clipped cells, so -1 should not come back; if it does,
    // nothing is painted.
    if (top < 0 || bottom < 0 || left < 0 || right < 0) return;

    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    // Focus on the viewport counts as focus on the view when drawing the focused cell.
    const bool focused = hasFocus() || viewport()->hasFocus();
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            QStyleOptionViewItem cell = option;
            cell.rect = visualRect(index);
            if (selectionModel() != nullptr && selectionModel()->isSelected(index)) cell.state |= QStyle::State_Selected;
            // A cell the model marks as not enabled is drawn with the disabled colours, but only
            // while the view itself is enabled.
            if (option.state & QStyle::State_Enabled) {
                const bool enabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
                if (!enabled) cell.state &= ~QStyle::State_Enabled;
                cell.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
            }
            if (index == current && focused) cell.state |= QStyle::State_HasFocus;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
            itemDelegateForIndex(index)->paint(&painter, cell, index);
        }
    }

    // A pen of width 0 is cosmetic, one pixel whatever the painter's transform.
    const QColor gridColour = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    painter.setPen(QPen(gridColour, 0));
    for (int row = top; row <= bottom; ++row) {
        // Each line falls on the pixel that visualRect leaves out below a row or to the right of a
        // column.
        const int y = cellsRect(row, 0, row, 0).bottom() + 1;
        painter.drawLine(area.left(), y, area.right(), y);
    }
    for (int column = left; column <= right; ++column) {
        const int x = cellsRect(0, column, 0, column).right() + 1;
        painter.drawLine(x, area.top(), x, area.bottom());
    }
}

void DumpGridView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The scroll bars count cells; the viewport moves by the pixels the offsets moved.
    const QPoint now(horizontalOffset(), verticalOffset());
    // The base class offers deltas in scroll bar units, which here are cells. With cell height 20,
    // a step from value 3 to 4 takes the offset from 60 to 80, and the contents move by -20
    // pixels.
    const QPoint moved = m_offset - now;
    m_offset = now;
    QAbstractItemView::scrollContentsBy(moved.x(), moved.y());
    // The strips are told the new offsets so their numbers scroll with the cells.
    updateNumbers();
}

int DumpGridView::rowNumberWidth()
{
    const int rows = rowCount();
    // The width is cached against the row count and measured again only when the count changes or
    // after reset, a font change or a style change.
    if (rows != m_measuredRows) {
        // As a table's row header sizes itself: for the widest of the first and the last hundred
        // numbers, in bold, as the numbers of the marked rows are drawn.
        QFont bold = m_rowNumbers->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // Measured as the style measures a section's text.
        const auto advance = [&metrics](const QString& label) {
            return metrics.size(0, label).width();
        };
        // "00" sets the smallest width measured, so even a grid with few rows, or none, keeps room
        // for two characters.
        QString widest = QStringLiteral("00");
        int widestAdvance = advance(widest);
        constexpr int kSampled = 100;
        // The step jumps from row 99 to the last hundred. With 1000 rows it samples 0 to 99 and
        // then 900 to 999; with 150 rows it goes on at 100, so no row is read twice.
        for (int row = 0; row < rows; row = row + 1 == kSampled ? std::max(row + 1, rows - kSampled) : row + 1) {
            const QString label = model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
            if (const int width = advance(label); width > widestAdvance) {
                widest = label;
                widestAdvance = width;
            }
        }
        QStyleOptionHeader option;
        option.initFrom(m_rowNumbers);
        option.fontMetrics = metrics;
        option.text = widest;
        // The style adds its own header padding around the widest label, as for a real header
        // section.
        m_measuredWidth = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), m_rowNumbers).width();
        m_measuredRows = rows;
    }
    // The minimum width set by the caller overrides a narrower measurement, though never a wider
    // one.
    return std::max(m_rowNumberMinimumWidth, m_measuredWidth);
}

int DumpGridView::columnNumberHeight() const
{
    QStyleOptionHeader option;
    option.initFrom(m_columnNumbers);
    // The column numbers are one line high, so one sample text of the strip's font is enough, and
    // it is measured afresh on each call.
    option.text = QStringLiteral("00");
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), m_columnNumbers).height();
}

void DumpGridView::updateGeometries()
{
    // Setting margins and geometry can resize the viewport and lay out again while this runs; the
    // flag turns such a nested call into nothing.
    if (m_layingOut) return;
    m_layingOut = true;
    const int rows = rowCount();
    const int columns = columnCount();
    const int numberWidth = rowNumberWidth();
    const int numberHeight = columnNumberHeight();
    setViewportMargins(numberWidth, numberHeight, 0, 0);

    const QRect cells = viewport()->geometry();
    m_rowNumbers->setGeometry(cells.left() - numberWidth, cells.top(), numberWidth, cells.height());
    // The column strip starts at the left edge of the row numbers and so also covers the corner
    // above them. It is told the row numbers' width as its lead.
    m_columnNumbers->setGeometry(cells.left() - numberWidth, cells.top() - numberHeight, numberWidth + cells.width(),
                                 numberHeight);
    m_columnNumbers->setLead(numberWidth);

    // A scroll bar ends where the last row or column shows in full.
    const int fitRows = cells.height() / m_cellSize.height();
    const int fitColumns = cells.width() / m_cellSize.width();
    // With 100 rows and 10 fitting, the range is 0 to 90. At 90 ScrollOffset puts row 99 against
    // the bottom edge.
    verticalScrollBar()->setRange(0, std::max(0, rows - fitRows));
    verticalScrollBar()->setPageStep(std::max(1, fitRows));
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, columns - fitColumns));
    horizontalScrollBar()->setPageStep(std::max(1, fitColumns));
    horizontalScrollBar()->setSingleStep(1);
    // The offset is recorded after the ranges change, so a range change that moves the offset is
    // not taken as a scroll by scrollContentsBy.
    m_offset = QPoint(horizontalOffset(), verticalOffset());
    viewport()->update();
    updateNumbers();
    m_layingOut = false;
    QAbstractItemView::updateGeometries();
}

void DumpGridView::updateNumbers()
{
    m_rowNumbers->setSections(m_cellSize.height(), verticalOffset());
    m_columnNumbers->setSections(m_cellSize.width(), horizontalOffset());
}

void DumpGridView::changeEvent(QEvent* event)
{
    QAbstractItemView::changeEvent(event);
    // The column numbers are in the regular weight of the view's type, bold only where the marked
    // cells are, as a table view draws them; the row numbers keep the view's type.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) m_measuredRows = -1;
    if (event->type() == QEvent::FontChange) {
        QFont regular = font();
        regular.setBold(false);
        m_columnNumbers->setFont(regular);
    }
}

int DumpGridView::accessibleChild(const QModelIndex& index) const
{
    // Must stay the same numbering as GridAccessible's children. With 16 columns, cell (0,0) is
    // child 18.
    return (index.row() + 1) * (columnCount() + 1) + index.column() + 1;
}

void DumpGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Focus is reported before the base class handles the change, and only for a valid current
    // cell.
    if (QAccessible::isActive() && current.isValid()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(accessibleChild(current));
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
    updateNumbers();
}

void DumpGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        // The first cell of each change stands for it, as a table view tells it.
        const std::pair<const QItemSelection*, QAccessible::Event> changes[] = {{&selected, QAccessible::SelectionAdd},
                                                                                {&deselected, QAccessible::SelectionRemove}};
        for (const auto& [change, type] : changes) {
            // Each change, added or removed, is reported once, as the top-left cell of its first
            // range; an empty change sends nothing.
            if (change->isEmpty() || !change->first().isValid()) continue;
            QAccessibleEvent event(this, type);
            event.setChild(accessibleChild(change->first().topLeft()));
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
    // The numbers are refreshed after every change of selection or current cell, so their marks
    // follow the cells.
    updateNumbers();
}
