#pragma once

#include <QObject>
#include <QPoint>

class QScrollArea;
class QWidget;

// Pans a scroll area's content while the left button is held on one of its drag sources:
// the content follows the pointer. All sources share one drag.
class DragScroller : public QObject {
    Q_OBJECT

public:
    explicit DragScroller(QScrollArea& area, QObject* parent = nullptr);

    void addSource(QWidget& source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea& m_area;
    QObject* m_source = nullptr;  // the source holding the drag, while the left button is down
    quint64 m_pressTime = 0;
    QPoint m_reference;
};
