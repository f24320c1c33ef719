/*
 * Opens each given file in the editor its header names. Plan probes every path and gives it a
 * role: the first program, the first data image, an extra file of a kind already taken, or
 * unreadable along with its reason. carryOut then handles the roles in order for the window the
 * files came to, notes the extras once in that window's status bar and emits opened. Drops reach
 * it through queued connections, and at start-up each editor given a file is told to skip its last
 * file before the main window shows.
 */
#include "app/file_router.h"

#include <vector>

#include <QFileInfo>

#include "files/memory_image.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/file_actions.h"
#include "ui/events/file_drop.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/interface_text.h"
#include "ui/bridge/interface_messages.h"

FileRouter::FileRouter(UserPrompts& prompts, MainWindow& mainWindow, std::function<CustomEditorWindow&()> customEditor)
    : m_prompts(prompts), m_mainWindow(mainWindow), m_customEditor(std::move(customEditor))
{
    // The drop is over before the files open: a question asked meanwhile would hold up the
    // program the files were dragged from.
    connect(new FileDropTarget(mainWindow), &FileDropTarget::filesDropped, this,
            [this](const QStringList& paths) { open(paths, Window::Main); }, Qt::QueuedConnection);
}

void FileRouter::acceptDrops(CustomEditorWindow& customEditor)
{
    // Queued like the main window's drop, but messages and notes then go to the custom editor.
    connect(new FileDropTarget(customEditor), &FileDropTarget::filesDropped, this,
            [this](const QStringList& paths) { open(paths, Window::CustomEditor); }, Qt::QueuedConnection);
}

std::vector<FileRouter::Step> FileRouter::Plan(const QStringList& paths)
{
    std::vector<Step> steps;
    bool program = false;
    bool data = false;
    for (const QString& given : paths) {
        // The recent-files lists keep full paths.
        const QString path = QFileInfo(given).absoluteFilePath();
        const korvel::MemFileProbe probe = korvel::ProbeMemFile(ToPath(path));
        if (!probe.ok()) {
            // Only the reasons that hold for either kind come here.
            const auto reason = korvel::DescribeLoadError(probe.error, korvel::MemFileKind::Program, probe.systemError);
            steps.push_back({path, Role::Unreadable, InterfaceText(reason)});
            continue;
        }
        // The flag for this kind is taken by reference, so for program, data, program the roles
        // come out as Program, Data, Extra.
        bool& taken = probe.kind == korvel::MemFileKind::Program ? program : data;
        const Role role = probe.kind == korvel::MemFileKind::Program ? Role::Program : Role::Data;
        steps.push_back({path, taken ? Role::Extra : role, {}});
        taken = true;
    }
    return steps;
}

void FileRouter::openAtStartup(const QStringList& paths)
{
    const std::vector<Step> steps = Plan(paths);
    for (const Step& step : steps) {
        if (step.role == Role::Program) m_mainWindow.fileActions().skipLastFile();
        // Asking for the custom editor here may build it, but only when a data file was given.
        if (step.role == Role::Data) m_customEditor().fileActions().skipLastFile();
    }
    m_mainWindow.show();
    carryOut(steps, Window::Main);
}

void FileRouter::open(const QStringList& paths, Window window)
{
    carryOut(Plan(paths), window);
}

void FileRouter::carryOut(const std::vector<Step>& steps, Window window)
{
    // Messages about unreadable files are parented to this window.
    QWidget& target = window == Window::Main ? static_cast<QWidget&>(m_mainWindow) : static_cast<QWidget&>(m_customEditor());
    QStringList extra;
    for (const Step& step : steps) {
        switch (step.role) {
        case Role::Unreadable: m_prompts.showMessage(&target, CannotOpenMessage(step.path), step.reason); break;
        case Role::Program: m_mainWindow.fileActions().loadFromRecentFiles(step.path); break;
        case Role::Data:
            // Shown first: the editor reads its settings, and its last file, when it first comes up.
            m_customEditor().fileActions().skipLastFile();
            m_mainWindow.showSatellite(MainWindow::Satellite::CustomEditor);
            m_customEditor().fileActions().loadFromRecentFiles(step.path);
            break;
        case Role::Extra: extra.append(NameWithoutFolder(step.path)); break;
        }
    }
    // Extras are gathered and reported once, after every other step, as a single comma-separated
    // list of names without folders.
    if (!extra.isEmpty()) noteExtraFiles(extra, window);
    // Emitted even when every file was unreadable or the list was empty.
    emit opened();
}

void FileRouter::noteExtraFiles(const QStringList& names, Window window)
{
    // The note says one file of each kind opens and lists the ones left unopened, e.g. "b.mem,
    // c.mem".
    const QString note = Ui("Открывается один файл каждого вида; не открыты: %1").arg(names.join(QStringLiteral(", ")));
    if (window == Window::Main) {
        m_mainWindow.showStatusNote(note);
    } else {
        m_customEditor().showStatusNote(note);
    }
}
