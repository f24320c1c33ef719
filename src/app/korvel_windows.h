#pragma once

#include "app/help_window.h"
#include "ui/accessory/calculator_window.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/main_window.h"

class QSettings;
class UserPrompts;

// The application's long-lived windows, created in their fixed order: the main window, the
// full view, the calculator and the custom editor, and the help window. They are destroyed in the reverse order,
// each writing its settings.
struct KorvelWindows {
    KorvelWindows(UserPrompts& prompts, QSettings& settings);

    TForm1 form1;
    TForm2 form2;
    TForm4 form4;
    TForm5 form5;
    HelpWindow help;
};
