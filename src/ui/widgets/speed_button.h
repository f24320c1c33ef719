#pragma once

#include <QAbstractButton>

// A flat button of the field panel that stays down or up: a toggle on its own, or one of a
// radio group (with an exclusive QButtonGroup). It shows either a caption, green while down
// and maroon while up, or a picture of letters: red while up, green while down, grey while
// disabled or being pressed. It takes the font of the form it is on.
class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { Caption, Picture };

    SpeedButton(const QString& text, Look look, QWidget* parent = nullptr);

    [[nodiscard]] QColor textColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
