#pragma once

#include <QGroupBox>

// A group box drawn as a thin rounded frame with its caption on the frame's top line, so that
// the controls keep their design places below the caption. It paints itself rather than
// through a style sheet: under a style sheet the controls inside would no longer take the
// font of their form.
class FrameGroupBox : public QGroupBox {
    Q_OBJECT

public:
    FrameGroupBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
