// The editor's own start-up, ended at the main window's first paint.
#include <QWidget>

#include "app/korvel_startup.h"
#include "first_paint.h"

int main(int argc, char** argv)
{
    return RunKorvel(argc, argv, [](QWidget& mainWindow) { ExitOnFirstPaint(mainWindow); });
}
