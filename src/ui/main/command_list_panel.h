#pragma once

#include <vector>

#include <QObject>

class CommandListModel;
class CommandListView;
class ProgramDocument;
class ProgramFindings;
class QPoint;
class QToolButton;
class QWidget;

// The command list (ListBox1) and its editing buttons, each at its own place on the form. The
// list's current row is the document's current entry, both ways; the rows marked in the list
// are what Copy copies and where a comment goes.
class CommandListPanel : public QObject {
    Q_OBJECT

public:
    CommandListPanel(QWidget& form, ProgramDocument& document);
    ~CommandListPanel() override;

    // The marked entries, in list order.
    [[nodiscard]] std::vector<int> markedRows() const;
    // Marks the rows of entries with findings.
    void showFindings(const ProgramFindings& findings);

    // The list, and the editing buttons in their order, for the keyboard.
    [[nodiscard]] QWidget& list() const;
    [[nodiscard]] std::vector<QWidget*> buttons() const;

    void copy();
    void paste();

signals:
    // The marked rows or the current one changed.
    void markingChanged();
    // Copy took these rows into the copy buffer.
    void entriesCopied(const std::vector<int>& rows);
    // Why an edit button did nothing.
    void statusNote(const QString& text);

private:
    void createEditButtons(QWidget& form);
    // The pop-up menu of a row: its breakpoint.
    void showRowMenu(const QPoint& place);
    // Makes the document's current entry the list's current row and the one marked row; when
    // it is the current row already, marks it only if asked to and it is not marked yet.
    void followCurrentEntry(bool markIt);

    ProgramDocument& m_document;
    CommandListModel* m_model;
    CommandListView* m_list;
    QToolButton* m_moveUp = nullptr;
    QToolButton* m_moveDown = nullptr;
    QToolButton* m_insert = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_copy = nullptr;
    QToolButton* m_paste = nullptr;
};
