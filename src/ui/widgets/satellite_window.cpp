/*
 * Ties a parentless tool window to its stored settings and its stay-on-top menu: the first show
 * restores the settings and then the menu's check, closing only hides the window and signals it,
 * and destruction saves.
 */
#include "ui/widgets/satellite_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>

SatelliteWindow::SatelliteWindow(QSettings& settings, const QString& section, FormStorage::Placement placement)
    : QWidget(nullptr, Qt::Tool), m_storage(*this, settings, section, placement), m_popupMenu(*this, m_storage)
{
    // Only the main window ends the application.
    setAttribute(Qt::WA_QuitOnClose, false);
}

SatelliteWindow::~SatelliteWindow()
{
    m_storage.SaveIfRestored();
}

void SatelliteWindow::showEvent(QShowEvent* event)
{
    if (m_storage.RestoreOnce()) m_popupMenu.ApplyRestoredCheck();
    QWidget::showEvent(event);
}

void SatelliteWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closedByUser();
}

void SatelliteWindow::contextMenuEvent(QContextMenuEvent* event)
{
    m_popupMenu.Popup(event->globalPos());
}
