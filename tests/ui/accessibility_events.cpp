/*
 * Turns the platform accessibility layer on for as long as an object lives. It keeps each table
 * data change that views report, so a test can ask whether a row of a given view was announced.
 * The constructor installs record as the update handler, and the destructor restores the previous
 * handler.
 */
#include "accessibility_events.h"

#include <algorithm>

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

namespace {

void SetAccessibilityActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

}  // namespace

AccessibilityEvents::AccessibilityEvents() : m_previousHandler(QAccessible::installUpdateHandler(&AccessibilityEvents::record))
{
    // The list is static because record is a plain function with no object; clearing here drops
    // changes left by an earlier instance.
    s_changes.clear();
    SetAccessibilityActive(true);
}

AccessibilityEvents::~AccessibilityEvents()
{
    SetAccessibilityActive(false);
    QAccessible::installUpdateHandler(m_previousHandler);
    s_changes.clear();
}

void AccessibilityEvents::record(QAccessibleEvent* event)
{
    // Only DataChanged table model events are kept; every other event is ignored.
    if (event->type() != QAccessible::TableModelChanged) return;
    const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
    if (change->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) return;
    s_changes.push_back({change->object(), change->firstRow(), change->lastRow()});
}

bool AccessibilityEvents::announcedRow(const QObject& object, int row) const
{
    return std::any_of(s_changes.begin(), s_changes.end(), [&](const TableChange& change) {
        return change.object == &object && change.firstRow <= row && row <= change.lastRow;
    });
}
