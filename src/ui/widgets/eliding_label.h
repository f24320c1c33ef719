#pragma once

#include <QLabel>

// A one-line label for a status line: a text longer than the room is drawn cut with "…" and
// shown whole in its tool tip, and the label never asks for more room than one short line, so
// no text it shows can change the size of its window. text() is always the whole text.
class QHelpEvent;

// Answers a tool-tip request over a text drawn cut: the whole text while it is cut, no tip
// while it fits.
void ShowWholeTextTip(const QHelpEvent& request, QWidget& widget, const QString& text, bool cut);

class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // True while the text does not fit and is drawn cut.
    [[nodiscard]] bool isElided() const;
    // The text as drawn: cut to the room, with "…".
    [[nodiscard]] QString shownText() const;
    // Sets the text, whose end is never cut: the text before it gives way first.
    void setText(const QString& text, const QString& uncutEnd);
    using QLabel::setText;
    // Starts the text this far in from the parent's left edge, where the status line draws
    // its own messages, wherever the line's layout puts the label.
    void setMessageMargin(int margin);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect textArea() const;
    [[nodiscard]] int lineHeight() const;

    QString m_uncutEnd;
    int m_messageMargin = 0;
};
