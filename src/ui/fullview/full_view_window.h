#pragma once

#include <QWidget>

class ProgramDocument;
class QSettings;
class QTableView;
class SatelliteBehaviour;

// The full view: the first commands decoded field by field, always the current microprogram.
class FullViewWindow : public QWidget {
    Q_OBJECT

public:
    FullViewWindow(QSettings& settings, ProgramDocument& document);
    ~FullViewWindow() override;

    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] QTableView& grid() const { return *m_grid; }

private:
    SatelliteBehaviour* m_satellite;
    QTableView* m_grid;
};
