#pragma once

#include <vector>

#include <QDialog>

#include "formats/source_reader.h"
#include "ui/main/source_lines.h"

class QLabel;
class QListView;
class QTabWidget;
class QTreeView;
class SourceLinesModel;
class SourceMessageModel;

// What the source reader said of an imported source: the errors and warnings in a list, and
// the source itself, read-only, a row a line. Choosing a message (a click, the arrow keys, the
// accessibility bus's selection) shows its line; activating it (double click, Enter) also
// takes the focus there. It holds nothing of the window beneath, which goes on working. The
// source is one tab of the views; others may join it.
class SourceMessagesWindow : public QDialog {
    Q_OBJECT

public:
    explicit SourceMessagesWindow(QWidget* parent = nullptr);

    // Shows the messages of the source at path, and its text by lines, over what was before.
    void showMessages(const QString& heading, const QString& path, std::vector<korvel::SourceMessage> messages,
                      SourceLines lines);
    // Selects the line, from 1, in the source view, and scrolls it into view.
    void showLine(int line);

    [[nodiscard]] QListView& messageList() const { return *m_messageList; }
    [[nodiscard]] QTreeView& sourceView() const { return *m_sourceView; }
    [[nodiscard]] QTabWidget& views() const { return *m_views; }

private:
    QLabel* m_heading;
    QListView* m_messageList;
    SourceMessageModel* m_messages;
    QTabWidget* m_views;
    QTreeView* m_sourceView;
    SourceLinesModel* m_lines;
};
