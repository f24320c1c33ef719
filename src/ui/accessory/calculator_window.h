#pragma once

#include <QWidget>

class CalculatorPanel;
class QSettings;
class SatelliteBehaviour;

// The calculator window: a desk calculator that can stay on top of other windows.
class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorWindow(QSettings& settings);
    ~CalculatorWindow() override;

    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] CalculatorPanel& panel() const { return *m_panel; }

protected:
    // The window system may make the window active without giving the panel the keyboard (a
    // click on the title bar): keys that reach the window still work the calculator.
    void keyPressEvent(QKeyEvent* event) override;

private:
    SatelliteBehaviour* m_satellite;
    CalculatorPanel* m_panel;
};
