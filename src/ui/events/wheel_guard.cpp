/*
 * Lists take focus by click or tab; the filter keeps wheel events from a list that lacks it.
 */
#include "ui/events/wheel_guard.h"

#include <QEvent>
#include <QWidget>

void WheelGuard::guard(QWidget& list)
{
    // A click then gives the list focus, and with it the wheel.
    list.setFocusPolicy(Qt::StrongFocus);
    list.installEventFilter(this);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const auto* list = qobject_cast<QWidget*>(watched);
        if (list != nullptr && !list->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
