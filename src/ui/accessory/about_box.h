#pragma once

#include <QDialog>


// The about box: a picture, the product's name, what it is and who makes it. It closes with
// Esc or its close box only.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The about box's picture: a microinstruction word of ten bytes above the processor's units.
[[nodiscard]] QPixmap AboutPicture();
