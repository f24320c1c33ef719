// The baselines of the start-up benchmark: a toolkit application with one plain main window,
// and, given "--text", the same window showing one line of text: the least a window that
// draws text costs, since the font system starts with the first text.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv)
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication application(argc, argv);
    QMainWindow window;
    if (withText) window.setCentralWidget(new QLabel(QStringLiteral("Hello world")));
    ExitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
