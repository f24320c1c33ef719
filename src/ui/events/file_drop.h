#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

// Takes files dropped on a window from a file manager, wherever on the window they land; the
// application decides where each opens. Other drags (text into a field) go on as before.
class FileDropTarget : public QObject {
    Q_OBJECT

public:
    explicit FileDropTarget(QWidget& window);

    // The local files a drag carries, in its order.
    [[nodiscard]] static QStringList DroppedFiles(const QMimeData* data);

signals:
    void filesDropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
