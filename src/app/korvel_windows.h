#pragma once

#include "app/file_router.h"
#include "app/help_window.h"
#include "ui/accessory/calculator_window.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/main_window.h"

class QSettings;
class UserPrompts;

// The application's long-lived windows, created in their fixed order: the main window, the
// full view, the calculator, the custom editor and the help window. They are destroyed in the
// reverse order, each writing its settings. Closing the main window asks each editor's
// unsaved-changes question in turn. Files given at start-up or dropped on an editor open in
// the editor of their kind.
struct KorvelWindows {
    KorvelWindows(UserPrompts& prompts, QSettings& settings);

    MainWindow mainWindow;
    FullViewWindow fullView;
    CalculatorWindow calculator;
    CustomEditorWindow customEditor;
    HelpWindow help;
    FileRouter router;
};
