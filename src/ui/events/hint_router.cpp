/*
 * Each pointer move or enter finds the widget under the cursor, takes the first status tip up its
 * parents within its window, and sends that widget the tip as an event.
 */
#include "ui/events/hint_router.h"

#include <QApplication>
#include <QCursor>
#include <QStatusTipEvent>
#include <QWidget>

bool HintRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return QObject::eventFilter(watched, event);
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under == nullptr || under->window()->windowType() == Qt::Popup) return QObject::eventFilter(watched, event);

    QString hint;
    for (const QWidget* w = under; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->statusTip().isEmpty()) {
            hint = w->statusTip();
            break;
        }
    }
    // Sent only when the widget or the hint changes, so an empty hint clears the line once on
    // leaving a hinted control.
    if (under != m_lastWidget || hint != m_lastHint) {
        m_lastWidget = under;
        m_lastHint = hint;
        QStatusTipEvent tip(hint);
        QApplication::sendEvent(under, &tip);
    }
    return QObject::eventFilter(watched, event);
}
