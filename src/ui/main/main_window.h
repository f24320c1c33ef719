#pragma once

#include <QMainWindow>

// The main editor window: the microprogram's command list, its field controls and its menus.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
};
