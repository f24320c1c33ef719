#pragma once

#include <QWidget>

class ProgramDocument;
class ProgramFindings;
class QSettings;
class QTableView;
class SatelliteBehaviour;

// The full view: every command of the microprogram decoded field by field, always the current
// program. Its current row is the main window's current entry, either way; Ctrl+C copies the
// marked rows as the command list's Copy does. Each column is as wide as the widest text it
// can show, unless the user has set its width, which the settings keep.
class FullViewWindow : public QWidget {
    Q_OBJECT

public:
    FullViewWindow(QSettings& settings, ProgramDocument& document, const ProgramFindings& findings);
    ~FullViewWindow() override;

    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] QTableView& grid() const { return *m_grid; }

private:
    void followCurrentEntry();
    void copyMarkedRows();
    void restoreColumnWidths();
    void fitColumnsToEveryText();
    void saveColumnWidths();

    ProgramDocument& m_document;
    SatelliteBehaviour* m_satellite;
    QTableView* m_grid;
};
