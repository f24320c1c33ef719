/*
 * Creates menu items, menu bar titles, submenus and separators. Each gets its object name, a
 * caption and hint passed through Ui, and for items a picture and a shortcut.
 */
#include "ui/shell/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/widgets/interface_text.h"


QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, pictures::MenuPicture picture, const char* hint,
                     const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(Ui(caption));
    // Names are taken as Latin-1, so they stay as written whatever the interface language.
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(pictures::MenuPictureIcon(picture));
    action->setStatusTip(Ui(hint));
    // The default empty sequence leaves the item without a shortcut.
    action->setShortcut(shortcut);
    return action;
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption, const char* hint)
{
    QMenu* menu = bar.addMenu(Ui(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // The hint is set on the menu's own action, so the status line shows it while the title is
    // highlighted.
    menu->menuAction()->setStatusTip(Ui(hint));
    return menu;
}

QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption, const char* hint)
{
    QMenu* submenu = menu.addMenu(Ui(caption));
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->menuAction()->setStatusTip(Ui(hint));
    return submenu;
}

void AddSeparator(QMenu& menu, const char* name)
{
    // Separators are named as well, so they can be found by name like the items.
    menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}
