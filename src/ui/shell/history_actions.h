#pragma once

class QMenu;
class EditorDocument;
class QWidget;

// "Undo" and "Redo" at the top of an editor's Edit menu, named after the step they undo or
// redo and greyed when there is none. Their keys act on the document's history in every
// control of the window, text fields included, so that there is one history, not one per field.
// Keystrokes merge into one step until the user moves on to another control of the window.
void AddHistoryActions(QMenu& edit, EditorDocument& document, QWidget& window);
