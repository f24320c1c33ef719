#pragma once

#include <vector>

#include <QAccessible>

// Turns the accessibility layer on, as a screen reader's presence does, and records the
// table changes that views announce, until it goes out of scope. The offscreen platform
// never turns it on by itself.
class AccessibilityEvents {
public:
    struct TableChange {
        QObject* object;
        int firstRow;
        int lastRow;
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // Whether some announced change of the object's data covers the row.
    [[nodiscard]] bool announcedRow(const QObject& object, int row) const;
    void clear() { s_changes.clear(); }

private:
    static void record(QAccessibleEvent* event);

    static inline std::vector<TableChange> s_changes;
    QAccessible::UpdateHandler m_previousHandler;
};
