/*
 * Gives a side window its tool-window behaviour through an event filter installed on that window.
 * The first Show restores the stored settings and reapplies the stay-on-top flag. Close consults
 * an optional query before emitting closedByUser. A context-menu event opens the pop-up menu that
 * holds the stay-on-top item. Settings are written at most once, by saveSettings, which the
 * destructor also calls.
 */
#include "ui/shell/satellite_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "ui/shell/menu_items.h"

void SetStayOnTop(QWidget& window, bool onTop)
{
    // Returning early when the flag already matches avoids the hide and show that setWindowFlag
    // causes.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // Changing a window's flags hides it; a shown window is shown again.
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) window.show();
}

SatelliteBehaviour::SatelliteBehaviour(QWidget& window, QSettings& settings, const QString& section,
                                       FormStorage::Placement placement)
    : QObject(&window), m_window(window), m_storage(window, settings, section, placement)
{
    window.setWindowFlag(Qt::Tool);
    // Only the main window ends the application.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.installEventFilter(this);

    m_popupMenu = new QMenu(&window);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_stayOnTop = AddMenuItem(*m_popupMenu, "Stayontop1", "Stay on top", pictures::MenuPicture::None, "");
    m_stayOnTop->setCheckable(true);
    connect(m_stayOnTop, &QAction::triggered, &window, [&window](bool checked) { SetStayOnTop(window, checked); });
    m_storage.addCheck(QStringLiteral("Stayontop1.Checked"), *m_stayOnTop);
}

SatelliteBehaviour::~SatelliteBehaviour()
{
    saveSettings();
}

void SatelliteBehaviour::saveSettings()
{
    // m_saved makes repeated calls write nothing. The window's destructor can save while its
    // values are still readable, and the later call from this destructor then does nothing.
    if (m_saved) return;
    m_saved = true;
    m_storage.saveIfRestored(m_saving);
}

bool SatelliteBehaviour::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // The restore handler and the deferred flag change run only when restoreOnce reports a
        // restore.
        if (m_storage.restoreOnce()) {
            if (m_restored) m_restored();
            // Changing a window's flags while it is being shown would hide it again.
            QTimer::singleShot(0, &m_window, [this] { SetStayOnTop(m_window, m_stayOnTop->isChecked()); });
        }
        break;
    case QEvent::Close:
        if (m_mayClose && !m_mayClose()) {
            event->ignore();
            // Returning true with the event ignored keeps the window open, and closedByUser is not
            // emitted.
            return true;
        }
        emit closedByUser();
        break;
    case QEvent::ContextMenu:
        // The window's own menu: a native title bar takes no items of ours.
        m_popupMenu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
