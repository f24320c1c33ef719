#pragma once

class QMenu;
class QUndoStack;
class QWidget;

// "Undo" and "Redo" at the top of an editor's Edit menu, named after the step they undo or
// redo and greyed when there is none. Their keys act on the document's history in every
// control of the window, text fields included, so that there is one history, not one per field.
void AddHistoryActions(QMenu& edit, QUndoStack& history, QWidget& window);
