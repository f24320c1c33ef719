#pragma once

#include <memory>

#include "app/file_router.h"
#include "app/help_window.h"
#include "app/interface_translators.h"
#include "ui/accessory/calculator_window.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/document/data_image_document.h"
#include "ui/document/program_document.h"
#include "ui/flow/flow_window.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/main_window.h"
#include "ui/trace/trace_window.h"

class QSettings;
class UserPrompts;

// The application: the two documents and the long-lived windows over them. The main window
// comes up at start-up; the full view, the flow view, the calculator, the custom editor, the trace
// and the help window are built the first time they are needed (shown by their menu item or stored
// check, given a file, asked for help), so that start-up builds only what it shows. Each window writes its
// settings as it goes, if it was shown. Closing the main window asks each editor that exists
// its unsaved-changes question in turn. Files given at start-up or dropped on an editor open
// in the editor of their kind.
class KorvelWindows {
public:
    // The interface speaks the language stored in the settings, from the start of the run on.
    KorvelWindows(UserPrompts& prompts, QSettings& settings);
    ~KorvelWindows();
    KorvelWindows(const KorvelWindows&) = delete;
    KorvelWindows& operator=(const KorvelWindows&) = delete;

    // Each built on the first call.
    [[nodiscard]] FullViewWindow& fullView();
    [[nodiscard]] FlowWindow& flowView();
    [[nodiscard]] CalculatorWindow& calculator();
    [[nodiscard]] CustomEditorWindow& customEditor();
    [[nodiscard]] TraceWindow& trace();
    [[nodiscard]] HelpWindow& help();

    // Installed before any window is built, removed after the last one goes.
    InterfaceTranslators translators;
    // The documents outlive every window that shows them.
    ProgramDocument programDocument;
    DataImageDocument dataImageDocument;
    MainWindow mainWindow;
    FileRouter router;

private:
    UserPrompts& m_prompts;
    QSettings& m_settings;
    std::unique_ptr<FullViewWindow> m_fullView;
    std::unique_ptr<FlowWindow> m_flowView;
    std::unique_ptr<CalculatorWindow> m_calculator;
    std::unique_ptr<CustomEditorWindow> m_customEditor;
    std::unique_ptr<TraceWindow> m_trace;
    std::unique_ptr<HelpWindow> m_help;
};
