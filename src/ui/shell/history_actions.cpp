/*
 * Puts Undo and Redo, made from the document's QUndoStack, at the top of an Edit menu, followed by
 * a separator. Text fields pass the undo and redo keys to the window, and any focus change into or
 * out of the window ends the current typing step.
 */
#include "ui/shell/history_actions.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include "ui/document/editor_document.h"
#include "ui/events/window_keys.h"
#include "ui/widgets/interface_text.h"

namespace {

QAction* HistoryAction(QAction* action, const char* name, const char* hint, QList<QKeySequence> keys)
{
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(Ui(hint));
    action->setShortcuts(keys);
    return action;
}

}  // namespace

void AddHistoryActions(QMenu& edit, EditorDocument& document, QWidget& window)
{
    QUndoStack& history = document.undoStack();
    const QList<QKeySequence> undoKeys{QKeySequence(Qt::CTRL | Qt::Key_Z)};
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z; both lists are also passed to every text
    // field.
    const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    QAction* undo = HistoryAction(history.createUndoAction(&edit, Ui("Undo")), "Undo1",
                                  "Отменить последнее действие", undoKeys);
    QAction* redo = HistoryAction(history.createRedoAction(&edit, Ui("Redo")), "Redo1",
                                  "Повторить отменённое действие", redoKeys);
    const QList<QAction*> existing = edit.actions();
    // In an empty menu, before is null, so the actions and the separator are appended.
    QAction* before = existing.isEmpty() ? nullptr : existing.first();
    edit.insertActions(before, {undo, redo});
    // The separator goes before the same item as the actions, so it lands between Redo and the
    // menu's former first item.
    edit.insertSeparator(before)->setObjectName(QStringLiteral("HistorySeparator"));

    // What is typed into a text field is in the document's history, so its keys undo there too.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) GiveKeysToWindow(*field, undoKeys + redoKeys);
    // The document is the context object, so the connection ends when the document is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, &document, [&document, &window](QWidget* old, QWidget* now) {
        // Focus leaving or entering this window ends typing, so the next keystroke starts a new
        // undo step.
        if ((old != nullptr && old->window() == &window) || (now != nullptr && now->window() == &window)) document.endTyping();
    });
}
