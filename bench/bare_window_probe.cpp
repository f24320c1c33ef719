// The baseline of the start-up benchmark: a toolkit application with one plain main window.
#include <QApplication>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    ExitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
