#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    QApplication::setOrganizationName(QStringLiteral("Vantor Inc."));

    TForm1 mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
