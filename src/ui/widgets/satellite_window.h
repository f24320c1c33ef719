#pragma once

#include <memory>

#include <QWidget>

#include "app/form_storage.h"
#include "ui/widgets/stay_on_top.h"

class QSettings;

// A window beside the main one (full view, calculator): shown and hidden by the main
// window's View menu, closed by the user only into hiding, with a pop-up menu to stay on top.
// It restores its settings the first time it is shown and saves them when it is destroyed,
// if it restored them.
class SatelliteWindow : public QWidget {
    Q_OBJECT

public:
    SatelliteWindow(QSettings& settings, const QString& section, FormStorage::Placement placement);
    ~SatelliteWindow() override;

    [[nodiscard]] StayOnTopMenu& PopupMenu() { return m_popupMenu; }

signals:
    // The user closed the window; the main window unchecks its View item.
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    FormStorage m_storage;
    StayOnTopMenu m_popupMenu;
};
