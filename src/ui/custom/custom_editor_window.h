#pragma once

#include <QMainWindow>

#include "app/form_storage.h"

class QSettings;
class QStatusBar;
class UserPrompts;

// The custom editor: data-memory images as a hexadecimal dump.
class TForm5 : public QMainWindow {
    Q_OBJECT

public:
    TForm5(UserPrompts& prompts, QSettings& settings);
    ~TForm5() override;

    // The unsaved-changes question of the data image; true to go on.
    [[nodiscard]] bool QuerySaveData();

    QStatusBar* StatusBar1;

signals:
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    UserPrompts& m_prompts;
    FormStorage m_storage;
};
