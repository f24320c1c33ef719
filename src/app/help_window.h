#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The user's guide: pages shipped with the program, shown with Back, Forward and Contents.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of a topic ("glav" is the contents) and brings the window up.
    void showTopic(const QString& topic);
    [[nodiscard]] QString currentTopic() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* m_browser;
    QToolButton* m_contents;
};
