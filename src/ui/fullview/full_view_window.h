#pragma once

#include "ui/widgets/satellite_window.h"

class ProgramDocument;
class QAction;
class QMenu;
class QTableView;

// The full view: the first commands decoded field by field, always the current microprogram.
class TForm2 : public SatelliteWindow {
    Q_OBJECT

public:
    TForm2(QSettings& settings, ProgramDocument& document);

    void Stayontop1Click();

    QTableView* StringGrid1;
    QMenu* PopupMenu1;
    QAction* Stayontop1;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void FormStorage1RestorePlacement() override;
};
