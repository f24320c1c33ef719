#include "ui/widgets/number_strip.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "ui/widgets/dump_grid_view.h"

NumberStrip::NumberStrip(DumpGridView& view, Qt::Orientation orientation)
    : QWidget(&view), m_view(view), m_orientation(orientation)
{
}

int NumberStrip::sectionAt(QPoint point) const
{
    return m_view.sectionAt(m_orientation, m_orientation == Qt::Vertical ? point.y() : point.x() - m_lead);
}

QRect NumberStrip::sectionRect(int section) const
{
    const QSize cell = m_view.cellSize();
    const int start = m_view.sectionPosition(m_orientation, section);
    if (m_orientation == Qt::Vertical) return {0, start, width(), cell.height()};
    return {m_lead + start, 0, cell.width(), height()};
}

int NumberStrip::count() const
{
    return m_orientation == Qt::Vertical ? m_view.rowCount() : m_view.columnCount();
}

void NumberStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_lead > 0) {
        QStyleOptionHeader corner;
        corner.initFrom(this);
        corner.rect = QRect(0, 0, m_lead, height());
        corner.position = QStyleOptionHeader::OnlyOneSection;
        style()->drawControl(QStyle::CE_Header, &corner, &painter, this);
    }
    int end = m_orientation == Qt::Vertical ? 0 : m_lead;
    for (int section = std::max(sectionAt(QPoint(m_lead, 0)), 0); section < count(); ++section) {
        const QRect rect = sectionRect(section);
        if (m_orientation == Qt::Vertical ? rect.top() > event->rect().bottom() : rect.left() > event->rect().right()) break;
        end = m_orientation == Qt::Vertical ? rect.bottom() + 1 : rect.right() + 1;
        if (!rect.intersects(event->rect())) continue;
        // The style sets a bold font for a marked section and leaves it set.
        painter.save();
        paintSection(painter, rect, section);
        painter.restore();
    }
    QStyleOption empty;
    empty.initFrom(this);
    if (m_orientation == Qt::Horizontal) {
        empty.state |= QStyle::State_Horizontal;
        empty.rect = QRect(end, 0, width() - end, height());
    } else {
        empty.rect = QRect(0, end, width(), height() - end);
    }
    if (empty.rect.isValid()) style()->drawControl(QStyle::CE_HeaderEmptyArea, &empty, &painter, this);
}

void NumberStrip::mousePressEvent(QMouseEvent* event)
{
    const int section = sectionAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || section < 0) return;
    // Shift carries the band on from the last press.
    if (!(event->modifiers() & Qt::ShiftModifier) || m_anchor < 0 || m_anchor >= count()) m_anchor = section;
    m_pressed = section;
    m_view.selectSections(m_orientation, m_anchor, section);
    update();
}

void NumberStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const int section = sectionAt(event->position().toPoint());
    if (section < 0 || section == m_pressed) return;
    m_pressed = section;
    m_view.selectSections(m_orientation, m_anchor, section);
    update();
}

void NumberStrip::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_pressed = -1;
    update();
}

bool NumberStrip::isSelected(int section) const
{
    const QItemSelectionModel* selection = m_view.selectionModel();
    if (selection == nullptr || section < 0 || section >= count()) return false;
    return m_orientation == Qt::Vertical ? selection->isRowSelected(section, m_view.rootIndex())
                                         : selection->isColumnSelected(section, m_view.rootIndex());
}

void NumberStrip::paintSection(QPainter& painter, const QRect& rect, int section) const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    option.state = QStyle::State_Raised;
    option.orientation = m_orientation;
    if (m_orientation == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    if (isEnabled()) option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow()) option.state |= QStyle::State_Active;
    // As a table's headers do: bold where the marked cells are, sunk where all are marked.
    const QItemSelectionModel* selection = m_view.selectionModel();
    if (section == m_pressed) {
        option.state |= QStyle::State_Sunken;
    } else if (selection != nullptr) {
        const bool touched = m_orientation == Qt::Vertical ? selection->rowIntersectsSelection(section, m_view.rootIndex())
                                                           : selection->columnIntersectsSelection(section, m_view.rootIndex());
        if (touched) option.state |= QStyle::State_On;
        if (touched && isSelected(section)) option.state |= QStyle::State_Sunken;
    }
    const bool firstSection = section == 0;
    const bool lastSection = section == count() - 1;
    option.position = firstSection && lastSection ? QStyleOptionHeader::OnlyOneSection
                      : firstSection              ? QStyleOptionHeader::Beginning
                      : lastSection               ? QStyleOptionHeader::End
                                                  : QStyleOptionHeader::Middle;
    const bool previous = isSelected(section - 1);
    const bool next = isSelected(section + 1);
    option.selectedPosition = previous && next ? QStyleOptionHeader::NextAndPreviousAreSelected
                              : previous       ? QStyleOptionHeader::PreviousIsSelected
                              : next           ? QStyleOptionHeader::NextIsSelected
                                               : QStyleOptionHeader::NotAdjacent;
    option.rect = rect;
    option.section = section;
    option.textAlignment = Qt::AlignCenter;
    option.iconAlignment = Qt::AlignVCenter;
    option.text = m_view.model()->headerData(section, m_orientation, Qt::DisplayRole).toString();
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

void NumberStrip::wheelEvent(QWheelEvent* event)
{
    QCoreApplication::sendEvent(m_view.viewport(), event);
}
