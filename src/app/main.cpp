#include <QApplication>
#include <QSettings>

#include "app/application_setup.h"
#include "app/korvel_windows.h"
#include "app/qt_user_prompts.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpApplication(application);

    // Per user: on Windows the registry key "Software\Vantor Inc.\Korvel".
    QSettings settings(QStringLiteral("Vantor Inc."), QStringLiteral("Korvel"));
    QtUserPrompts prompts;
    KorvelWindows windows(prompts, settings);
    windows.mainWindow.show();
    return QApplication::exec();
}
