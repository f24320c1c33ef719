/*
 * Each call gives the field its own filter, a child of the field so it goes with it, which keeps
 * the listed keys' shortcut override events from the field.
 */
#include "ui/events/window_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class WindowKeys : public QObject {
public:
    WindowKeys(QObject* parent, QList<QKeySequence> keys) : QObject(parent), m_keys(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A shortcut override left unaccepted lets the window's shortcut have the key.
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            // The pressed key is compared as a one-key sequence, so a listed sequence of several
            // chords never matches.
            if (m_keys.contains(pressed)) return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QKeySequence> m_keys;
};

}  // namespace

void GiveKeysToWindow(QWidget& field, const QList<QKeySequence>& keys)
{
    field.installEventFilter(new WindowKeys(&field, keys));
}
