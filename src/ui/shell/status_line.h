#pragma once

#include <QStatusBar>
#include <QTimer>

class QMainWindow;

// The status line of an editor window, at the window's foot: the hint of the control under the
// pointer or of a menu item, and the notes of what a command did. A note stays for its time
// (the same in both editors), and no hint replaces it meanwhile. A text longer than the line
// is drawn cut with "…" and shown whole in the tool tip; no text changes the line's height or
// the window's size.
// Where the status line draws its messages: inside its left and right margins.
constexpr int kStatusMessageMargin = 6;

class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    // Becomes the window's status bar.
    StatusLine(QMainWindow& window, const QString& objectName);

    void showNote(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect messageArea() const;
    [[nodiscard]] bool messageIsElided() const;

    QTimer m_noteTime;
};
