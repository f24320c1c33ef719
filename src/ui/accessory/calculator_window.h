#pragma once

#include "ui/widgets/satellite_window.h"

// The calculator window.
class TForm4 : public SatelliteWindow {
    Q_OBJECT

public:
    explicit TForm4(QSettings& settings);
};
