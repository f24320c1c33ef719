/*
 * Filters drag and drop events on a window and on the fields that take drops. A drag that carries
 * local files is taken as a copy, and on drop the files' names go out in one signal. Any other
 * drag passes on to the widget.
 */
#include "ui/events/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "ui/bridge/file_names.h"

FileDropTarget::FileDropTarget(QWidget& window) : QObject(&window)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // Fields take drops of their own and would take a file's name as text.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Only children present now are filtered; a field added later keeps its own drop handling.
        if (child->acceptDrops()) child->installEventFilter(this);
    }
}

QStringList FileDropTarget::DroppedFiles(const QMimeData* data)
{
    QStringList files;
    // A drag with no URLs, or only non-local ones, gives an empty list, and the filter lets it
    // pass.
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        // The name's bytes as the URL carries them, not Qt's UTF-8 reading of them.
        if (url.isLocalFile()) files.append(FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString()));
    }
    return files;
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Enter is a kind of drag move event; accepting both as copies, and keeping them, shows
        // the drop as allowed wherever the pointer is.
        if (DroppedFiles(drag->mimeData()).isEmpty()) break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(drop->mimeData());
        if (files.isEmpty()) break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        emit filesDropped(files);
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
