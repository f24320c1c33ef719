/*
 * Switches a window's stay-on-top flag, and gives a window a pop-up menu whose one checkable item
 * drives that switch and is stored with the window's settings.
 */
#include "ui/widgets/stay_on_top.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "app/form_storage.h"
#include "ui/widgets/menu_items.h"

void SetStayOnTop(QWidget& window, bool onTop)
{
    // Returning when the flag already matches avoids hiding and showing the window for nothing.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // Changing a window's flags hides it; a shown window is shown again.
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) window.show();
}

StayOnTopMenu::StayOnTopMenu(QWidget& window, FormStorage& storage) : m_window(window)
{
    PopupMenu1 = new QMenu(&window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Stayontop1 = AddMenuItem(*PopupMenu1, "Stayontop1", "Stay on top", 0, "");
    Stayontop1->setCheckable(true);
    QObject::connect(Stayontop1, &QAction::triggered, &window, [&window](bool checked) { SetStayOnTop(window, checked); });
    storage.AddCheck(QStringLiteral("Stayontop1.Checked"), *Stayontop1);
}

void StayOnTopMenu::Popup(const QPoint& globalPosition)
{
    PopupMenu1->exec(globalPosition);
}

void StayOnTopMenu::ApplyRestoredCheck()
{
    // A zero-delay timer runs the switch from the event loop after the current show has finished;
    // with the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &m_window, [this] { SetStayOnTop(m_window, Stayontop1->isChecked()); });
}
