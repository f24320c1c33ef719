#include "app/korvel_windows.h"

KorvelWindows::KorvelWindows(UserPrompts& prompts, QSettings& settings)
    : form1(prompts, settings), form2(settings, form1.Document()), form4(settings), form5(prompts, settings)
{
    form1.AttachSatellites(form2, form4, form5);
    QObject::connect(&form1, &TForm1::helpRequested, &help, &HelpWindow::ShowTopic);
}
