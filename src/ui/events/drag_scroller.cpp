#include "ui/events/drag_scroller.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

DragScroller::DragScroller(QScrollArea& area, QObject* parent) : QObject(parent), m_area(area) {}

void DragScroller::addSource(QWidget& source)
{
    source.installEventFilter(this);
}

bool DragScroller::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press that a source ignores goes on to its parents, which may be sources too:
        // the first to see it, the one under the pointer, holds the drag.
        if (mouse->button() != Qt::LeftButton || mouse->timestamp() == m_pressTime) break;
        m_pressTime = mouse->timestamp();
        m_source = watched;
        m_reference = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        if (watched != m_source) break;
        const QPoint pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
        QScrollBar* vertical = m_area.verticalScrollBar();
        QScrollBar* horizontal = m_area.horizontalScrollBar();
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
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && watched == m_source) m_source = nullptr;
        break;
    default: break;
    }
    return false;
}
