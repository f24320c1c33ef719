#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Shows the hint of the control under the pointer in the status line of its window: the
// control's own hint, or its nearest container's when it has none (a label shows its group's
// hint). Menus show their items' hints themselves.
class HintRouter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_lastWidget;
    QString m_lastHint;
};
