#include "ui/shell/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>


QAction* AddMenuItem(QMenu& menu, const char* name, const char* caption, pictures::MenuPicture picture, const char* hint,
                     const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(pictures::MenuPictureIcon(picture));
    action->setStatusTip(QString::fromUtf8(hint));
    action->setShortcut(shortcut);
    return action;
}

QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption, const char* hint)
{
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setStatusTip(QString::fromUtf8(hint));
    return menu;
}

QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption, const char* hint)
{
    QMenu* submenu = menu.addMenu(QString::fromUtf8(caption));
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->menuAction()->setStatusTip(QString::fromUtf8(hint));
    return submenu;
}

void AddSeparator(QMenu& menu, const char* name)
{
    menu.addSeparator()->setObjectName(QString::fromLatin1(name));
}
