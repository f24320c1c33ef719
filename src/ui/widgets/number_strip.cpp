/*
 * Draws the row or column numbers of a grid as header sections and turns presses and drags on them
 * into band choices. setSections gives the section length and scroll offset, and setLead the
 * corner width for a horizontal strip. sectionAt and sectionRect convert between strip pixels and
 * section indices, and paintEvent walks the sections from the first one in view. The count and the
 * marks come from the selection model given to setSelectionModel; without one the count is 0 and
 * only the corner and the empty area are drawn. m_anchor outlives a press so that Shift can extend
 * a band, and m_pressed follows the section under a held left button, which is drawn sunk.
 */
#include "ui/widgets/number_strip.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

NumberStrip::NumberStrip(QWidget& parent, Qt::Orientation orientation, QWidget& scrolled)
    : QWidget(&parent), m_orientation(orientation), m_scrolled(scrolled)
{
}

void NumberStrip::setSelectionModel(QItemSelectionModel* selection)
{
    m_selection = selection;
    update();
}

void NumberStrip::setSections(int length, int offset)
{
    // A length under 1 is raised to 1, so sectionAt never divides by zero.
    m_length = std::max(length, 1);
    m_offset = offset;
    update();
}

int NumberStrip::sectionAt(QPoint point) const
{
    // Position along the strip in content pixels: the lead is taken off only for a horizontal
    // strip, then the scroll offset is added. With length 20, offset 30, lead 40 and x 55, this
    // gives 55 - 40 + 30 = 45, which is section 2.
    const int along = (m_orientation == Qt::Vertical ? point.y() : point.x() - m_lead) + m_offset;
    // Checked before dividing, because integer division rounds toward zero and would put -5 in
    // section 0.
    if (along < 0) return -1;
    const int section = along / m_length;
    // A point past the model's last row or column also gives -1.
    return section < count() ? section : -1;
}

QRect NumberStrip::sectionRect(int section) const
{
    // Start in widget pixels, negative for a section partly scrolled out: section 2 with length 20
    // and offset 30 starts at 10, plus the lead when horizontal.
    const int start = section * m_length - m_offset;
    if (m_orientation == Qt::Vertical) return {0, start, width(), m_length};
    return {m_lead + start, 0, m_length, height()};
}

int NumberStrip::count() const
{
    // QPointer makes a destroyed selection model read as null here, and then there are no
    // sections.
    const QAbstractItemModel* model = m_selection != nullptr ? m_selection->model() : nullptr;
    if (model == nullptr) return 0;
    return m_orientation == Qt::Vertical ? model->rowCount() : model->columnCount();
}

void NumberStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The corner above the row numbers is drawn as a lone header section.
    if (m_lead > 0) {
        QStyleOptionHeader corner;
        corner.initFrom(this);
        corner.rect = QRect(0, 0, m_lead, height());
        corner.position = QStyleOptionHeader::OnlyOneSection;
        style()->drawControl(QStyle::CE_Header, &corner, &painter, this);
    }
    // Tracks the far edge of the last section reached, so that the empty area starts after it. It
    // begins at the lead so that a horizontal strip without sections leaves the corner alone.
    int end = m_orientation == Qt::Vertical ? 0 : m_lead;
    // Starts at the section at the start of the section area; sectionAt ignores x for a vertical
    // strip. A -1 is raised to 0.
    for (int section = std::max(sectionAt(QPoint(m_lead, 0)), 0); section < count(); ++section) {
        const QRect rect = sectionRect(section);
        // Sections after the first one that starts past the repaint area lie further out, so the
        // loop stops there.
        if (m_orientation == Qt::Vertical ? rect.top() > event->rect().bottom() : rect.left() > event->rect().right()) break;
        // Set before the intersect test, so sections skipped outside the repaint area still move
        // the empty area's start on.
        end = m_orientation == Qt::Vertical ? rect.bottom() + 1 : rect.right() + 1;
        if (!rect.intersects(event->rect())) continue;
        // The style sets a bold font for a marked section and leaves it set.
        painter.save();
        paintSection(painter, rect, section);
        painter.restore();
    }
    // What lies past the last section is painted as a header's empty area, filling the rest of the
    // strip when the model is short.
    QStyleOption empty;
    empty.initFrom(this);
    if (m_orientation == Qt::Horizontal) {
        empty.state |= QStyle::State_Horizontal;
        empty.rect = QRect(end, 0, width() - end, height());
    } else {
        empty.rect = QRect(0, end, width(), height() - end);
    }
    // The rect is invalid when the sections reach the strip's end and leave no width or height.
    if (empty.rect.isValid()) style()->drawControl(QStyle::CE_HeaderEmptyArea, &empty, &painter, this);
}

void NumberStrip::mousePressEvent(QMouseEvent* event)
{
    const int section = sectionAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || section < 0) return;
    // Shift carries the band on from the last press.
    if (!(event->modifiers() & Qt::ShiftModifier) || m_anchor < 0 || m_anchor >= count()) m_anchor = section;
    m_pressed = section;
    emit bandChosen(m_anchor, section);
    update();
}

void NumberStrip::mouseMoveEvent(QMouseEvent* event)
{
    // A sweep counts only while a press that hit a section is held with the left button.
    if (m_pressed < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const int section = sectionAt(event->position().toPoint());
    // A move within the same section, or off the sections, emits nothing; bandChosen fires only
    // when the section under the pointer changes.
    if (section < 0 || section == m_pressed) return;
    m_pressed = section;
    emit bandChosen(m_anchor, section);
    update();
}

void NumberStrip::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // Ends the sweep, so no section is drawn sunk for the press any more.
    m_pressed = -1;
    update();
}

bool NumberStrip::isSelected(int section) const
{
    // Indices outside the model count as unselected, which lets paintSection ask about section -1
    // and section count().
    if (m_selection == nullptr || section < 0 || section >= count()) return false;
    return m_orientation == Qt::Vertical ? m_selection->isRowSelected(section) : m_selection->isColumnSelected(section);
}

void NumberStrip::paintSection(QPainter& painter, const QRect& rect, int section) const
{
    QStyleOptionHeader option;
    option.initFrom(this);
    // Assigning the state drops the flags initFrom set, so enabled and active are added back
    // below.
    option.state = QStyle::State_Raised;
    option.orientation = m_orientation;
    if (m_orientation == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    if (isEnabled()) option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow()) option.state |= QStyle::State_Active;
    // As a table's headers do: bold where the marked cells are, sunk where all are marked.
    if (section == m_pressed) {
        option.state |= QStyle::State_Sunken;
    } else if (m_selection != nullptr) {
        // touched means some cell of this row or column is selected; it is drawn sunk as well when
        // the whole row or column is selected.
        const bool touched = m_orientation == Qt::Vertical ? m_selection->rowIntersectsSelection(section)
                                                           : m_selection->columnIntersectsSelection(section);
        if (touched) option.state |= QStyle::State_On;
        if (touched && isSelected(section)) option.state |= QStyle::State_Sunken;
    }
    const bool firstSection = section == 0;
    const bool lastSection = section == count() - 1;
    // The position tells the style which ends of the run of sections this one forms.
    option.position = firstSection && lastSection ? QStyleOptionHeader::OnlyOneSection
                      : firstSection              ? QStyleOptionHeader::Beginning
                      : lastSection               ? QStyleOptionHeader::End
                                                  : QStyleOptionHeader::Middle;
    // The neighbours' selection lets the style join adjacent selected sections.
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
    // m_selection is not null here, because paintEvent only reaches this for a section below a
    // count that was above 0.
    option.text = m_selection->model()->headerData(section, m_orientation, Qt::DisplayRole).toString();
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

void NumberStrip::wheelEvent(QWheelEvent* event)
{
    // The event goes to the scrolled widget as it is; the strip's own offset changes only through
    // setSections.
    QCoreApplication::sendEvent(&m_scrolled, event);
}
