#pragma once

#include <QComboBox>

// A drop-down list with a font of its own, unlike the form around it. A QComboBox builds its
// open list the moment its font changes, to hand the font on; set while the box is made, the
// font has nothing to reach yet, and the list takes it when it is first opened.
class OwnFontComboBox : public QComboBox {
    Q_OBJECT

public:
    OwnFontComboBox(const QFont& font, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_takingOwnFont = false;
};
