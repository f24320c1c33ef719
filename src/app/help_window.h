#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The user's guide: pages shipped with the program, shown with Back, Forward and Contents, in
// the folder of the interface's language ("ru", "en", "original"), or the original's pages for none.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(const QString& languageFolder = {}, QWidget* parent = nullptr);

    // Shows the page of a topic ("glav" is the contents) and brings the window up.
    void showTopic(const QString& topic);
    [[nodiscard]] QString currentTopic() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QUrl topicUrl(const QString& topic) const;

    QString m_folder;
    QTextBrowser* m_browser;
    QToolButton* m_contents;
};
