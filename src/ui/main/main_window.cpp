#include "ui/main/main_window.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvel by Vantor Inc."));
    resize(747, 463);
}
