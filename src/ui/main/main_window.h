#pragma once

#include <functional>

#include <QMainWindow>

#include "ui/main/satellite_windows.h"
#include "ui/shell/form_storage.h"

class CommandListPanel;
class CommentEditor;
class DragScroller;
class FieldPanel;
class FileActions;
class FileWatch;
class FindActions;
class ProgramChecks;
class ProgramDocument;
class ProgramExchange;
class ProgramFindings;
class ProgramPrinting;
class QAction;
class QScrollArea;
class QSettings;
class StatusLine;
class SatelliteBehaviour;
class UserPrompts;
class WheelGuard;

// The main window over a program document: the command list with its comment editor and the
// field panel on a form of fixed size, the menus and the status line. It is made of components
// that each own their controls and follow the document, and it shows the windows beside it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    using Satellite = SatelliteWindows::Satellite;

    MainWindow(UserPrompts& prompts, QSettings& settings, ProgramDocument& document, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A satellite is built the first time it is to be shown; its builder attaches it.
    void setSatelliteBuilder(Satellite which, std::function<void()> build) { m_satellites->setBuilder(which, std::move(build)); }
    void attachSatellite(Satellite which, QWidget& window, SatelliteBehaviour& behaviour)
    {
        m_satellites->attach(which, window, behaviour);
    }
    // Checks the satellite's View item and brings it up, as choosing the item does.
    void showSatellite(Satellite which) { m_satellites->show(which); }
    // Asked when the window closes instead of its own unsaved-changes question (the
    // application asks every editor in turn); false keeps it open.
    void setCloseQuery(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }

    [[nodiscard]] ProgramDocument& document() const { return m_document; }
    [[nodiscard]] FileActions& fileActions() const { return *m_files; }
    [[nodiscard]] FieldPanel& fieldPanel() const { return *m_fields; }
    [[nodiscard]] CommandListPanel& listPanel() const { return *m_list; }
    [[nodiscard]] FileWatch& fileWatch() const { return *m_fileWatch; }
    [[nodiscard]] ProgramPrinting& printing() const { return *m_printing; }
    // What the checks found in the program, kept up to date.
    [[nodiscard]] const ProgramFindings& findings() const;
    void showStatusNote(const QString& note);

signals:
    // The user asked for the help topic ("glav" is the contents).
    void helpRequested(const QString& topic);
    // Step (F10) or Run to the next breakpoint (F5) from the main window: the trace, beside it,
    // takes them as its own keys do.
    void traceStepRequested();
    void traceRunRequested();
    // File > Export flow...: the flow view writes the program's flow to a file.
    void flowExportRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createForm();
    void setTabOrder();
    void createMenus();
    void createEditMenu();
    void createViewMenu();
    void createRunMenu();
    void createOptionsAndHelpMenus();
    void watchProgramFile();
    void keepSettings();
    void restoreSettings();
    void saveSettings();

    UserPrompts& m_prompts;
    ProgramDocument& m_document;
    QSettings& m_settings;
    FormStorage m_storage;
    FileActions* m_files;
    SatelliteWindows* m_satellites;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_form = nullptr;
    StatusLine* m_statusBar = nullptr;
    CommandListPanel* m_list = nullptr;
    CommentEditor* m_comment = nullptr;
    FieldPanel* m_fields = nullptr;
    ProgramExchange* m_exchange = nullptr;
    ProgramPrinting* m_printing = nullptr;
    ProgramChecks* m_checks = nullptr;
    FindActions* m_find = nullptr;
    FileWatch* m_fileWatch = nullptr;
    DragScroller* m_dragScroller = nullptr;
    WheelGuard* m_wheelGuard = nullptr;
    QAction* m_newRmlStyle = nullptr;
    std::function<bool()> m_mayClose;
};
