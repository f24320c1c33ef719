// The baselines of the start-up benchmark: a toolkit application with one plain main window;
// given "--text", the same window showing one line of text: the least a window that draws
// text costs, since the font system starts with the first text; given "--window", a main
// window of the editor's size that draws what every editor window does: a menu bar with one
// menu, a list of three items and a status message.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "first_paint.h"

int main(int argc, char** argv)
{
    const char* option = argc > 1 ? argv[1] : "";
    QApplication application(argc, argv);
    QMainWindow window;
    if (std::strcmp(option, "--text") == 0) window.setCentralWidget(new QLabel(QStringLiteral("Hello world")));
    if (std::strcmp(option, "--window") == 0) {
        window.resize(747, 463);
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open..."));
        auto* list = new QListWidget;
        list->addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        window.setCentralWidget(list);
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    }
    ExitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
