#include "app/korvel_windows.h"

#include "ui/shell/file_actions.h"

KorvelWindows::KorvelWindows(UserPrompts& prompts, QSettings& settings)
    : mainWindow(prompts, settings),
      fullView(settings, mainWindow.document()),
      calculator(settings),
      customEditor(prompts, settings),
      router(prompts, mainWindow, customEditor)
{
    mainWindow.attachSatellite(MainWindow::Satellite::FullView, fullView, fullView.satellite());
    mainWindow.attachSatellite(MainWindow::Satellite::Calculator, calculator, calculator.satellite());
    mainWindow.attachSatellite(MainWindow::Satellite::CustomEditor, customEditor, customEditor.satellite());
    mainWindow.setCloseQuery([this] {
        for (FileActions* editor : {&mainWindow.fileActions(), &customEditor.fileActions()}) {
            if (!editor->querySave()) return false;
        }
        return true;
    });
    QObject::connect(&mainWindow, &MainWindow::helpRequested, &help, &HelpWindow::showTopic);
}
