#pragma once

#include <QObject>

class QWidget;

// Keeps the mouse wheel from changing a list that the user did not pick: the wheel turns a
// list only while it has the focus; otherwise it scrolls what lies beneath.
class WheelGuard : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void guard(QWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
