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
// can show, unless the user has set its width, which the settings keep for the language of the
// texts it was set for.
class FullViewWindow : public QWidget {
    Q_OBJECT

public:
    // languageCode names the language of the interface ("ru", "en"), empty for the original's.
    FullViewWindow(QSettings& settings, ProgramDocument& document, const ProgramFindings& findings, const QString& languageCode = {});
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
    // Widths made for one language's headings and values would cut another's.
    QString m_columnWidthsKey;
    SatelliteBehaviour* m_satellite;
    QTableView* m_grid;
};
