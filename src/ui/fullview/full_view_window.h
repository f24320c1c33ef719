#pragma once

#include "ui/widgets/satellite_window.h"

// The full view: the first commands decoded field by field.
class TForm2 : public SatelliteWindow {
    Q_OBJECT

public:
    explicit TForm2(QSettings& settings);
};
