#pragma once

#include <QKeySequence>

#include "ui/widgets/pictures.h"

class QAction;
class QMenu;
class QMenuBar;

// Menus as the windows build them: each item with its designer name, caption, picture, hint
// (shown in the status line) and shortcut.
QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, pictures::MenuPicture picture, const char* hint,
                     const QKeySequence& shortcut = {});
// A menu bar title has no picture: a menu bar would show the picture instead of the caption.
QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption, const char* hint);
QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption, const char* hint);
void AddSeparator(QMenu& menu, const char* name);
