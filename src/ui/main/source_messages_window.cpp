/*
 * Lays out a non-modal window with a heading, a message list above a tab widget that holds the
 * source text, and a Close button. The two views are joined through their models. Each message
 * gives, by LineRole, the line of the imported source it concerns. Selecting or activating a
 * message hands that line to showLine, which asks the lines model for its row and scrolls there;
 * the model may first move its stretch of lines. showMessages replaces both models' contents, then
 * selects the first message, which drives the same path.
 */
#include "ui/main/source_messages_window.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/bridge/interface_messages.h"
#include "ui/main/source_models.h"
#include "ui/widgets/interface_text.h"

SourceMessagesWindow::SourceMessagesWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SourceMessages"));
    setModal(false);
    resize(640, 480);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("SourceMessagesHeading"));
    m_heading->setWordWrap(true);
    m_heading->setTextFormat(Qt::PlainText);

    m_messages = new SourceMessageModel(this);
    m_messageList = new QListView;
    m_messageList->setObjectName(QStringLiteral("SourceMessageList"));
    m_messageList->setAccessibleName(Ui("Errors and warnings"));
    // Uniform sizes let the view measure one row instead of every message.
    m_messageList->setUniformItemSizes(true);
    m_messageList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_messageList->setModel(m_messages);

    m_lines = new SourceLinesModel(this);
    m_sourceView = new QTreeView;
    m_sourceView->setObjectName(QStringLiteral("SourceText"));
    m_sourceView->setAccessibleName(Ui("Source text"));
    m_sourceView->setRootIsDecorated(false);
    m_sourceView->setUniformRowHeights(true);
    m_sourceView->setAllColumnsShowFocus(true);
    m_sourceView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sourceView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sourceView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_sourceView->setModel(m_lines);
    // The numbers' column fits the rows in view: measuring every line would cost in
    // proportion to the source.
    m_sourceView->header()->setResizeContentsPrecision(0);
    m_sourceView->header()->setSectionResizeMode(SourceLinesModel::NumberColumn, QHeaderView::ResizeToContents);
    m_sourceView->header()->setStretchLastSection(true);

    m_views = new QTabWidget;
    m_views->setObjectName(QStringLiteral("SourceViews"));
    // While the source is the only tab, the tab bar stays hidden; it appears once a second view is
    // added.
    m_views->setTabBarAutoHide(true);
    m_views->addTab(m_sourceView, Ui("Source text"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_messageList);
    splitter->addWidget(m_views);
    // Index 1 is the tab widget, so extra height goes to the source pane rather than to the
    // message list.
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Rejecting hides the dialog; its models keep their contents until showMessages replaces them.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    // LineRole counts from 1, and lineIndex clamps it into the source, so a line past either end
    // still lands on the first or last line.
    const auto lineOf = [](const QModelIndex& index) { return index.data(SourceMessageModel::LineRole).toInt(); };
    // The selection, not the current row: the accessibility bus selects a row without making it current.
    connect(m_messageList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, lineOf](const QItemSelection& selected) {
                if (!selected.isEmpty()) showLine(lineOf(selected.indexes().constFirst()));
            });
    connect(m_messageList, &QListView::activated, this, [this, lineOf](const QModelIndex& index) {
        showLine(lineOf(index));
        // Activation also switches to the source tab, in case another view is current, and moves
        // the focus there.
        m_views->setCurrentWidget(m_sourceView);
        m_sourceView->setFocus();
    });
}

void SourceMessagesWindow::showMessages(const QString& heading, const QString& path,
                                        std::vector<korvel::SourceMessage> messages, SourceLines lines)
{
    // Anything not marked as a warning counts as an error: five messages with two warnings give
    // errors 3, warnings 2.
    const auto errors = std::count_if(messages.begin(), messages.end(), [](const korvel::SourceMessage& m) { return !m.warning; });
    const auto warnings = static_cast<qsizetype>(messages.size()) - errors;
    setWindowTitle(Ui("%1: errors %2, warnings %3").arg(NameWithoutFolder(path), QString::number(errors), QString::number(warnings)));
    m_heading->setText(heading);
    m_messageList->setAccessibleDescription(heading);
    // Both models reset, which drops the views' old selection and current row before the new first
    // message is selected.
    m_messages->setMessages(std::move(messages));
    m_lines->setLines(std::move(lines));
    m_views->setCurrentWidget(m_sourceView);
    show();
    raise();
    activateWindow();
    // Shown, the views know their size and can bring the first message's line into view.
    if (m_messages->rowCount() > 0) m_messageList->setCurrentIndex(m_messages->index(0));
}

void SourceMessagesWindow::showLine(int line)
{
    const QModelIndex index = m_lines->lineIndex(line);
    // An invalid index comes back only when the source has no lines; the view is then left as it
    // is.
    if (!index.isValid()) return;
    // The source view selects whole rows, so making the text cell current highlights the entire
    // line.
    m_sourceView->setCurrentIndex(index);
    m_sourceView->scrollTo(index, QAbstractItemView::PositionAtCenter);
}
