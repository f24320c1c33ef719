#pragma once

#include "ui/widgets/satellite_window.h"

class CalculatorPanel;

// The calculator window: a desk calculator that can stay on top of other windows.
class TForm4 : public SatelliteWindow {
    Q_OBJECT

public:
    explicit TForm4(QSettings& settings);

    CalculatorPanel* EsCalculator1;
};
