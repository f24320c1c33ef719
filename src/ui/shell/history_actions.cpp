#include "ui/shell/history_actions.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include "ui/shell/menu_items.h"

namespace {

// A text field takes the undo keys for its own little history; here they go to the menu.
class HistoryKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool redoKey = key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
            if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) || redoKey) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QAction* HistoryAction(QAction* action, const char* name, const char* hint, QList<QKeySequence> keys)
{
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(QString::fromUtf8(hint));
    action->setShortcuts(keys);
    return action;
}

}  // namespace

void AddHistoryActions(QMenu& edit, QUndoStack& history, QWidget& window)
{
    QAction* undo = HistoryAction(history.createUndoAction(&edit, QStringLiteral("Undo")), "Undo1",
                                  "Отменить последнее действие", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = HistoryAction(history.createRedoAction(&edit, QStringLiteral("Redo")), "Redo1",
                                  "Повторить отменённое действие",
                                  {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    const QList<QAction*> existing = edit.actions();
    QAction* before = existing.isEmpty() ? nullptr : existing.first();
    edit.insertActions(before, {undo, redo});
    edit.insertSeparator(before)->setObjectName(QStringLiteral("HistorySeparator"));

    auto* keys = new HistoryKeys(&window);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) field->installEventFilter(keys);
}
