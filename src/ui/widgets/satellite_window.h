#pragma once

#include <memory>

#include <QWidget>

#include "app/form_storage.h"

class QSettings;

// A window beside the main one (full view, calculator): shown and hidden by the main
// window's View menu, closed by the user only into hiding. It restores its settings the
// first time it is shown and saves them when it is destroyed, if it restored them.
class SatelliteWindow : public QWidget {
    Q_OBJECT

public:
    SatelliteWindow(QSettings& settings, const QString& section, FormStorage::Placement placement);
    ~SatelliteWindow() override;

signals:
    // The user closed the window; the main window unchecks its View item.
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Runs once, right after the stored settings were read.
    virtual void FormStorage1RestorePlacement() {}

    FormStorage& Storage() { return m_storage; }

private:
    FormStorage m_storage;
};
