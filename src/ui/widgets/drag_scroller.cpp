/*
 * Lets a left-button drag scroll a QScrollArea from any widget registered with AddSource. A press
 * records a reference point, each move scrolls both bars by the distance from it, and a release
 * ends the drag. The filter never swallows an event, so sources still see their own presses and
 * moves.
 */
#include "ui/widgets/drag_scroller.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

DragScroller::DragScroller(QScrollArea& area, QObject* parent) : QObject(parent), m_area(area) {}

void DragScroller::AddSource(QWidget& source)
{
    source.installEventFilter(this);
}

bool DragScroller::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_active = true;
            // The point is in the coordinates of the source that received the press.
            m_reference = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        if (!m_active) break;
        const QPoint pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
        QScrollBar* vertical = m_area.verticalScrollBar();
        QScrollBar* horizontal = m_area.horizontalScrollBar();
        // With reference y 100 and pointer y 90 the bar rises by 10; content moving up 10 puts the
        // pointer back at y 100 in a source that scrolls with it.
        vertical->setValue(vertical->value() + m_reference.y() - pointer.y());
        horizontal->setValue(horizontal->value() + m_reference.x() - pointer.x());
        // A control that scrolls with the content brings the pointer back to the reference
        // by itself; over a part of the window that stays put the reference moves along.
        const QWidget* content = m_area.widget();
        const auto* source = qobject_cast<QWidget*>(watched);
        const bool scrollsWithContent = source != nullptr && (source == content || content->isAncestorOf(source));
        if (!scrollsWithContent) m_reference = pointer;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) m_active = false;
        break;
    default: break;
    }
    return false;
}
