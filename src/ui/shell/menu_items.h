#pragma once

#include <QKeySequence>

class QAction;
class QMenu;
class QMenuBar;

// Menus as the windows build them: each item with its designer name, caption, Tag (the
// number of its picture), hint (shown in the status line) and shortcut.
QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, int tag, const char* hint,
                     const QKeySequence& shortcut = {});
// A menu bar title keeps only its Tag: a menu bar would show a picture instead of the caption.
QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption, int tag, const char* hint);
QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption, const char* hint);
void AddSeparator(QMenu& menu, const char* name);
