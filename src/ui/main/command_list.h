#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include "program/comment_line.h"
#include "ui/document/entry_rows_model.h"
#include "ui/main/comment_widths.h"
#include "ui/widgets/entry_address.h"

class ProgramDocument;
class ProgramFindings;

// The rows of the command list, computed from the document when asked: one per entry.
class CommandListModel : public EntryRowsModel<QAbstractListModel> {
    Q_OBJECT

public:
    // FindingSeverityRole: the worst korvel::Severity of the entry's findings, as an int;
    // nothing for an entry without findings. BreakpointRole: whether a run of the trace stops there.
    enum Role { CommentTextRole = Qt::UserRole + 1, CommentColourRole, FindingSeverityRole, BreakpointRole };

    explicit CommandListModel(ProgramDocument& document, QObject* parent = nullptr);

    // The rows carry the findings' marks from now on.
    void setFindings(const ProgramFindings& findings);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    // The list asks for the index of every row each time it lays them out: made here without
    // the general checks that ask the row and column counts through virtual calls.
    [[nodiscard]] QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    // The comment text of a row in code page 1251, for measuring it without converting it.
    [[nodiscard]] std::string_view commentText(int row) const;

private:
    ProgramDocument& m_document;
    const ProgramFindings* m_findings = nullptr;
};

// Draws a row as the hexadecimal address, the decimal address, a separator and the comment
// in small type, all in the comment's colour; a marked row has the colour as background. An
// entry with findings has a dot on its separator in the colour of the worst; one with a
// breakpoint has its addresses in white on the breakpoint's red.
class CommandListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// ListBox1: extended selection; the pointer over a row makes its comment the list's hint.
// Every row is as wide as the widest comment, so the list scrolls sideways only for a longer
// line, and it lays out thousands of rows without sizing each.
class CommandListView : public QListView {
    Q_OBJECT

public:
    explicit CommandListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void reset() override;
    // The rows marked, in list order.
    [[nodiscard]] std::vector<int> markedRows() const;
    // The width of the widest comment in the rows' small type.
    [[nodiscard]] int widestComment() const { return m_commentWidths.widest(); }

signals:
    // The user chose the current row: with a click, the keyboard, at the end of a sweep, or
    // all along a sweep made with the left button alone.
    void entryChosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = {}) override;

private:
    void measureComments();

    CommandListModel* m_listModel = nullptr;
    CommentWidths m_commentWidths;
    bool m_inMouseMove = false;
};

// The small type of the comments, from the list's font.
[[nodiscard]] QFont CommentFont(const QFont& listFont);
