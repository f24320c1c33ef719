#pragma once

#include "ui/widgets/satellite_window.h"

class ProgramDocument;
class QTableView;

// The full view: the first commands decoded field by field, always the current microprogram.
class TForm2 : public SatelliteWindow {
    Q_OBJECT

public:
    TForm2(QSettings& settings, ProgramDocument& document);

    QTableView* StringGrid1;
};
