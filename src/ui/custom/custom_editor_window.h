#pragma once

#include <utility>
#include <vector>

#include <QMainWindow>

class DataImageDocument;
class DumpGrid;
class FileActions;
class FileWatch;
class FindActions;
class ImageExchange;
class QAction;
class QActionGroup;
class QSettings;
class StatusLine;
class SatelliteBehaviour;
class UserPrompts;

// The custom editor: a data-memory image as a hexadecimal dump, with its own file commands,
// recent files and settings.
class CustomEditorWindow : public QMainWindow {
    Q_OBJECT

public:
    CustomEditorWindow(UserPrompts& prompts, QSettings& settings, DataImageDocument& document);
    ~CustomEditorWindow() override;

    [[nodiscard]] DataImageDocument& document() const { return m_document; }
    [[nodiscard]] DumpGrid& grid() const { return *m_grid; }
    [[nodiscard]] FileActions& fileActions() const { return *m_files; }
    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] FileWatch& fileWatch() const { return *m_fileWatch; }
    void showStatusNote(const QString& note);

private:
    void createMenus();
    void createViewMenu();
    void watchDataFile();
    void keepSettings();
    void checkRowWidth();
    void askRowWidth();

    UserPrompts& m_prompts;
    DataImageDocument& m_document;
    SatelliteBehaviour* m_satellite;
    FileActions* m_files;
    FileWatch* m_fileWatch = nullptr;
    FindActions* m_find = nullptr;
    DumpGrid* m_grid;
    ImageExchange* m_exchange;
    StatusLine* m_statusBar;
    // The View items of the row widths: each preset with its width, and Custom.
    std::vector<std::pair<QAction*, int>> m_presetWidths;
    QAction* m_customWidth = nullptr;
};
