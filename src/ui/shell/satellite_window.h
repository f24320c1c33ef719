#pragma once

#include <functional>

#include <QObject>

#include "ui/shell/form_storage.h"

class QAction;
class QMenu;
class QSettings;
class QWidget;

// Makes a window stay above other windows, or gives it the normal window order again.
void SetStayOnTop(QWidget& window, bool onTop);

// What a window beside the main one (full view, calculator, custom editor) does: it is a
// tool window, shown and hidden by the main window's View menu and closed by the user only
// into hiding; its pop-up menu makes it stay on top; it restores its settings the first time
// it is shown and saves them when it is destroyed, if it restored them.
class SatelliteBehaviour : public QObject {
    Q_OBJECT

public:
    SatelliteBehaviour(QWidget& window, QSettings& settings, const QString& section, FormStorage::Placement placement);
    ~SatelliteBehaviour() override;

    [[nodiscard]] FormStorage& storage() { return m_storage; }
    [[nodiscard]] QMenu& popupMenu() const { return *m_popupMenu; }
    [[nodiscard]] QAction& stayOnTopItem() const { return *m_stayOnTop; }

    // Asked before the window closes; false keeps it open.
    void setCloseQuery(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }
    // Called once the settings are restored, before the window is first up.
    void setRestoreHandler(std::function<void()> restored) { m_restored = std::move(restored); }
    // Called when the settings are saved, to write the window's own values.
    void setSaveHandler(std::function<void()> saving) { m_saving = std::move(saving); }

    // Writes the settings now, if they were restored; the window's destructor calls it while
    // the window's own values can still be read.
    void saveSettings();

signals:
    // The user closed the window; the main window unchecks its View item.
    void closedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    FormStorage m_storage;
    QMenu* m_popupMenu;
    QAction* m_stayOnTop;
    std::function<bool()> m_mayClose;
    std::function<void()> m_restored;
    std::function<void()> m_saving;
    bool m_saved = false;
};
