#pragma once

#include <QDialog>

class QFrame;
class QLabel;

// The about box: a picture, the product's name, what it is and who makes it. It closes with
// Esc or its close box only.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Image1;
    QLabel* ProductName;
    QLabel* Comments;
    QLabel* Copyright;
    QLabel* Company;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The about box's picture: a microinstruction word of ten bytes above the processor's units.
[[nodiscard]] QPixmap AboutPicture();
