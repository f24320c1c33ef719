#pragma once

#include <QMainWindow>

#include "ui/document/data_image_document.h"

class DumpGrid;
class FileActions;
class ImageExchange;
class FileWatch;
class FindActions;
class QActionGroup;
class QSettings;
class QStatusBar;
class SatelliteBehaviour;
class UserPrompts;
enum class SaveOutcome;

// The custom editor: a data-memory image as a hexadecimal dump, with its own file commands,
// recent files and settings.
class CustomEditorWindow : public QMainWindow {
    Q_OBJECT

public:
    CustomEditorWindow(UserPrompts& prompts, QSettings& settings);
    ~CustomEditorWindow() override;

    [[nodiscard]] DataImageDocument& document() { return m_document; }
    [[nodiscard]] DumpGrid& grid() const { return *m_grid; }
    [[nodiscard]] FileActions& fileActions() const { return *m_files; }
    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] FileWatch& fileWatch() const { return *m_fileWatch; }
    void showStatusNote(const QString& note);

private:
    void createMenus();
    void createFindActions();
    void watchDataFile();
    void keepSettings();
    void restoreSettings();
    void enableFileItems();
    void checkRowWidth();
    void askRowWidth();
    void changeSize();

    std::optional<QString> loadData(const QString& path);  // why it failed; nothing when loaded
    SaveOutcome saveData(const QString& path);
    bool makeNewData();

    UserPrompts& m_prompts;
    DataImageDocument m_document;
    SatelliteBehaviour* m_satellite;
    FileActions* m_files;
    FileWatch* m_fileWatch = nullptr;
    FindActions* m_find = nullptr;
    DumpGrid* m_grid;
    ImageExchange* m_exchange;
    QStatusBar* m_statusBar;
    QActionGroup* m_widths = nullptr;
};
