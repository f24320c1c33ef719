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

private:
    SatelliteBehaviour* m_satellite;
    CalculatorPanel* m_panel;
};
