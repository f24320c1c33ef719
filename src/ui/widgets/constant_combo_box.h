#pragma once

#include <QComboBox>

// The constant list: 256 entries, each drawn as "%.2Xh", a vertical line and "%.2d", in the
// open list and in the closed box alike.
class ConstantComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ConstantComboBox(QWidget* parent = nullptr);

    // Draws entry i in the rectangle, as ComboBox14DrawItem does.
    static void drawEntry(QPainter& painter, const QRect& rect, int entry, const QColor& text);

    // The open list, dropping below the box with its own drawing of the entries, is made when
    // first opened.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
