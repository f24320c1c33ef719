#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

class CustomEditorWindow;
class MainWindow;
class UserPrompts;

// Opens files named on the command line or dropped on a window in the editor their header
// names: a program in the main window, a data image in the custom editor, which comes up as
// View > Custom editor brings it. Each editor asks its unsaved-changes question first. Of
// several files the first program and the first data image open; a file that cannot be read
// or is no memory image gets the usual "Can not open" message.
class FileRouter : public QObject {
    Q_OBJECT

public:
    // The custom editor is asked for when a data file comes; it may be built then.
    FileRouter(UserPrompts& prompts, MainWindow& mainWindow, std::function<CustomEditorWindow&()> customEditor);

    // Files dropped on the custom editor open from there on.
    void acceptDrops(CustomEditorWindow& customEditor);

    // Brings the main window up, then opens the files; an editor given a file does not load
    // its last one.
    void openAtStartup(const QStringList& paths);

    enum class Window { Main, CustomEditor };
    // Messages and notes go to the window the files came to.
    void open(const QStringList& paths, Window window);

signals:
    // The files of a start-up or a drop have been dealt with.
    void opened();

private:
    enum class Role { Program, Data, Unreadable, Extra };
    struct Step {
        QString path;
        Role role;
        QString reason;  // why an unreadable file cannot be opened
    };
    [[nodiscard]] static std::vector<Step> Plan(const QStringList& paths);
    void carryOut(const std::vector<Step>& steps, Window window);
    void noteExtraFiles(const QStringList& names, Window window);

    UserPrompts& m_prompts;
    MainWindow& m_mainWindow;
    std::function<CustomEditorWindow&()> m_customEditor;
};
