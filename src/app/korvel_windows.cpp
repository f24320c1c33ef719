/*
 * Builds the application's windows over the two documents: the main window at once, and each other
 * window on its first request through its getter, which also attaches it to the main window as a
 * satellite. The constructor wires the main window's requests (satellite building, closing,
 * tracing, flow printing and export, help) to those getters, so a window is built only when
 * something asks for it. Members are built in declaration order, so the translations are installed
 * before any window and removed last.
 */
#include "app/korvel_windows.h"

#include "ui/flow/flow_export.h"
#include "ui/main/program_printing.h"
#include "ui/shell/file_actions.h"
#include "ui/trace/trace_session.h"

KorvelWindows::KorvelWindows(UserPrompts& prompts, QSettings& settings)
    : translators(StoredLanguage(settings)),
      mainWindow(prompts, settings, programDocument),
      router(prompts, mainWindow, [this]() -> CustomEditorWindow& { return customEditor(); }),
      m_prompts(prompts),
      m_settings(settings)
{
    // Each builder discards the window it gets back; building it is what matters, since the getter
    // attaches it.
    mainWindow.setSatelliteBuilder(MainWindow::Satellite::FullView, [this] { (void)fullView(); });
    mainWindow.setSatelliteBuilder(MainWindow::Satellite::Flow, [this] { (void)flowView(); });
    mainWindow.setSatelliteBuilder(MainWindow::Satellite::Calculator, [this] { (void)calculator(); });
    mainWindow.setSatelliteBuilder(MainWindow::Satellite::CustomEditor, [this] { (void)customEditor(); });
    mainWindow.setSatelliteBuilder(MainWindow::Satellite::Trace, [this] { (void)trace(); });
    // The main window's unsaved changes are asked about first. If that is cancelled, the custom
    // editor is never asked, and it is asked only if it has been built.
    mainWindow.setCloseQuery([this] {
        if (!mainWindow.fileActions().querySave()) return false;
        return m_customEditor == nullptr || m_customEditor->fileActions().querySave();
    });
    // Builds the trace window if needed and shows it beside the main window before handing out its
    // session, so a step or run started from the main window shows the trace.
    const auto traceBeside = [this]() -> TraceSession& {
        TraceSession& session = trace().session();
        mainWindow.showSatellite(MainWindow::Satellite::Trace);
        return session;
    };
    QObject::connect(&mainWindow, &MainWindow::traceStepRequested, &mainWindow, [traceBeside] { traceBeside().step(); });
    QObject::connect(&mainWindow, &MainWindow::traceRunRequested, &mainWindow, [traceBeside] { traceBeside().run(); });
    // Each print builds the flow page from the current program and findings in the main window's
    // font, with no flow window needed.
    mainWindow.printing().setFlowPageMaker(
        [this] { return MakeFlowPage(programDocument, mainWindow.findings(), mainWindow.font()); });
    QObject::connect(&mainWindow, &MainWindow::flowExportRequested, &mainWindow, [this] { flowView().exportFlow(); });
    QObject::connect(&mainWindow, &MainWindow::helpRequested, &mainWindow, [this](const QString& topic) { help().showTopic(topic); });
}

KorvelWindows::~KorvelWindows() = default;

FullViewWindow& KorvelWindows::fullView()
{
    if (m_fullView == nullptr) {
        m_fullView = std::make_unique<FullViewWindow>(m_settings, programDocument, mainWindow.findings(), LanguageCode(translators.language()));
        mainWindow.attachSatellite(MainWindow::Satellite::FullView, *m_fullView, m_fullView->satellite());
    }
    return *m_fullView;
}

FlowWindow& KorvelWindows::flowView()
{
    if (m_flowView == nullptr) {
        m_flowView = std::make_unique<FlowWindow>(m_prompts, m_settings, programDocument, mainWindow.findings());
        mainWindow.attachSatellite(MainWindow::Satellite::Flow, *m_flowView, m_flowView->satellite());
    }
    return *m_flowView;
}

CalculatorWindow& KorvelWindows::calculator()
{
    if (m_calculator == nullptr) {
        m_calculator = std::make_unique<CalculatorWindow>(m_settings);
        mainWindow.attachSatellite(MainWindow::Satellite::Calculator, *m_calculator, m_calculator->satellite());
    }
    return *m_calculator;
}

CustomEditorWindow& KorvelWindows::customEditor()
{
    if (m_customEditor == nullptr) {
        m_customEditor = std::make_unique<CustomEditorWindow>(m_prompts, m_settings, dataImageDocument);
        mainWindow.attachSatellite(MainWindow::Satellite::CustomEditor, *m_customEditor, m_customEditor->satellite());
        // Files dropped on the custom editor go through the router, which opens each in the editor
        // of its kind.
        router.acceptDrops(*m_customEditor);
    }
    return *m_customEditor;
}

TraceWindow& KorvelWindows::trace()
{
    if (m_trace == nullptr) {
        m_trace = std::make_unique<TraceWindow>(m_prompts, m_settings, programDocument);
        mainWindow.attachSatellite(MainWindow::Satellite::Trace, *m_trace, m_trace->satellite());
    }
    return *m_trace;
}

HelpWindow& KorvelWindows::help()
{
    if (m_help == nullptr) {
        // "As in the original" has the original's pages with the texts it shows in Russian.
        const QString code = LanguageCode(translators.language());
        // An empty code maps to the "original" folder, while a code such as "ru" names its own
        // folder. The help window gets no parent, so it is a top-level window of its own.
        m_help = std::make_unique<HelpWindow>(code.isEmpty() ? QStringLiteral("original") : code);
    }
    return *m_help;
}
