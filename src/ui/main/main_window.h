#pragma once

#include <array>

#include <QMainWindow>

#include "files/program_file.h"
#include "ui/document/program_document.h"
#include "ui/shell/form_storage.h"

class CheckWindow;
class CommandListPanel;
class ProgramExchange;
class DragScroller;
class FieldPanel;
class FileActions;
class ProgramFindings;
class FileWatch;
class FindActions;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSettings;
class QStatusBar;
class SatelliteBehaviour;
class UserPrompts;
class WheelGuard;
enum class SaveOutcome;

// The main window: the microprogram's command list with its comment editor, the field panel,
// the menus and the status line. It follows its document and shows the windows beside it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The windows beside the main one, each shown by its View item.
    enum class Satellite { FullView, Calculator, CustomEditor };

    MainWindow(UserPrompts& prompts, QSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A satellite is built the first time it is to be shown; its builder attaches it.
    void setSatelliteBuilder(Satellite which, std::function<void()> build);
    void attachSatellite(Satellite which, QWidget& window, SatelliteBehaviour& behaviour);
    // Checks the satellite's View item and brings it up, as choosing the item does.
    void showSatellite(Satellite which);
    // Asked when the window closes instead of its own unsaved-changes question (the
    // application asks every editor in turn); false keeps it open.
    void setCloseQuery(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }

    [[nodiscard]] ProgramDocument& document() { return m_document; }
    [[nodiscard]] FileActions& fileActions() const { return *m_files; }
    [[nodiscard]] FieldPanel& fieldPanel() const { return *m_fieldPanel; }
    [[nodiscard]] CommandListPanel& listPanel() const { return *m_listPanel; }
    [[nodiscard]] FileWatch& fileWatch() const { return *m_fileWatch; }
    void showStatusNote(const QString& note);

signals:
    // The user asked for the help topic ("glav" is the contents).
    void helpRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createContent();
    void createFindActions();
    void watchProgramFile();
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createViewMenu();
    void createOptionsAndHelpMenus();
    void keepSettings();
    void restoreSettings();
    void saveSettings();

    void showEntry(int index);
    void storeEditedWord(const korvel::CommandWord& word, bool typing);
    void changeSize();
    void exportText();
    void enableFileItems();
    // The satellite, built if it is not yet; none if it has neither window nor builder.
    QWidget* satellite(Satellite which);
    void setSatelliteVisible(Satellite which, bool visible);
    void checkVisibleSatellites();
    void showSatellitesByChecks();
    void hideSatellites();
    void createChecks();
    void showCheckWindow();
    void showCheckStatus();

    [[nodiscard]] korvel::CommentStyle commentStyle() const;
    std::optional<QString> loadProgram(const QString& path);  // why it failed; nothing when loaded
    SaveOutcome saveProgram(const QString& path);
    bool makeNewProgram();

    UserPrompts& m_prompts;
    ProgramDocument m_document;
    FormStorage m_storage;
    FileActions* m_files;
    FileWatch* m_fileWatch = nullptr;
    FindActions* m_find = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_content = nullptr;
    FieldPanel* m_fieldPanel = nullptr;
    CommandListPanel* m_listPanel = nullptr;
    ProgramExchange* m_exchange = nullptr;
    QStatusBar* m_statusBar = nullptr;
    DragScroller* m_dragScroller = nullptr;
    WheelGuard* m_wheelGuard = nullptr;
    std::array<QWidget*, 3> m_satellites{};
    std::array<std::function<void()>, 3> m_satelliteBuilders;
    std::array<QAction*, 3> m_satelliteItems{};
    std::function<bool()> m_mayClose;
    ProgramFindings* m_findings = nullptr;
    QLabel* m_checkStatus = nullptr;
    CheckWindow* m_checkWindow = nullptr;
    QString m_exportFolder;
    QString m_exportFileName;
};
