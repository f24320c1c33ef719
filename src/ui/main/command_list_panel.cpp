/*
 * Builds the command list and its six buttons on the form, and ties the list's current row to the
 * document's current entry both ways. entryChosen pushes the list's current row into the document,
 * while the document's currentEntryChanged and changed signals pull it back through
 * followCurrentEntry. The buttons call the document's own commands; Copy also reports its rows
 * through entriesCopied, and a failed insert reports through statusNote. The row menu toggles a
 * breakpoint.
 */
#include "ui/main/command_list_panel.h"

#include <QMenu>
#include <QToolButton>

#include "ui/main/form_names.h"
#include "ui/document/program_document.h"
#include "ui/main/command_list.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/interface_text.h"

CommandListPanel::CommandListPanel(QWidget& form, ProgramDocument& document)
    : QObject(&form), m_document(document), m_model(new CommandListModel(document, this))
{
    m_list = new CommandListView(&form);
    m_list->setModel(m_model);
    m_list->setGeometry(3, 8, 180, 341);
    m_list->setStatusTip(Ui("Список команд с комментариями"));
    m_list->setAccessibleName(Ui("Список команд"));
    createEditButtons(form);

    connect(m_list, &CommandListView::entryChosen, this, [this] {
        const QModelIndex current = m_list->currentIndex();
        // A list with no current row gives the document -1.
        m_document.setCurrentEntry(current.isValid() ? current.row() : -1);
    });
    // A row the list chose is marked as the list marks it; an entry made current otherwise
    // (Find, the check window), and the entry a step leaves current, becomes the one marked.
    connect(&document, &ProgramDocument::currentEntryChanged, this, [this] { followCurrentEntry(false); });
    // Any edit of the document marks the current entry again, even if the user had unmarked it.
    connect(&document, &EditorDocument::changed, this, [this] { followCurrentEntry(true); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CommandListPanel::markingChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &CommandListPanel::markingChanged);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CommandListPanel::showRowMenu);
    // The first sync marks the document's current entry.
    followCurrentEntry(true);
}

CommandListPanel::~CommandListPanel()
{
    // The view lets go of the model before the model goes.
    m_list->setModel(nullptr);
}

void CommandListPanel::createEditButtons(QWidget& form)
{
    // control is a reference to one of the member pointers, so the loop below fills m_moveUp
    // through m_paste.
    struct Button {
        QToolButton*& control;
        const char* name;
        int left;
        pictures::ButtonPicture picture;
        const char* hint;
        std::function<void()> action;
    };
    const Button buttons[] = {
        {m_moveUp, form_names::kMoveUpButton, 188, pictures::ButtonPicture::MoveUp, "Перемещение команды вверх",
         [this] { m_document.moveCommandUp(); }},
        {m_moveDown, form_names::kMoveDownButton, 216, pictures::ButtonPicture::MoveDown, "Перемещение команды вниз",
         [this] { m_document.moveCommandDown(); }},
        {m_insert, form_names::kInsertButton, 251, pictures::ButtonPicture::Insert, "Вставка команды перед выделенной",
         [this] {
             // insertCommand reports false when it inserted nothing. The note then gives the size
             // limit.
             if (!m_document.insertCommand()) {
                 emit statusNote(Ui("Вставка не выполнена: в программе уже %1 команд, больше не помещается")
                                     .arg(korvel::kMaxInsertableProgramSize));
             }
         }},
        {m_delete, form_names::kDeleteButton, 279, pictures::ButtonPicture::Delete, "Удаление выделенной команды",
         [this] { m_document.deleteCommand(); }},
        {m_copy, form_names::kCopyButton, 314, pictures::ButtonPicture::Copy, "Копировать выделенные строки", [this] { copy(); }},
        {m_paste, form_names::kPasteButton, 343, pictures::ButtonPicture::Paste, "Вставить строки", [this] { paste(); }},
    };
    for (const Button& b : buttons) {
        b.control = new QToolButton(&form);
        b.control->setObjectName(QString::fromLatin1(b.name));
        // All six buttons share the same top, 318, and the same size, 28 by 31; only their left
        // edges differ.
        b.control->setGeometry(b.left, 318, 28, 31);
        b.control->setIcon(pictures::EditButtonPicture(b.picture));
        b.control->setIconSize(QSize(20, 20));
        b.control->setAutoRaise(true);
        b.control->setStatusTip(Ui(b.hint));
        b.control->setAccessibleName(b.control->statusTip());
        connect(b.control, &QToolButton::clicked, this, b.action);
    }
}

QWidget& CommandListPanel::list() const
{
    return *m_list;
}

std::vector<QWidget*> CommandListPanel::buttons() const
{
    // The order matches the table, left to right, which is the order the keyboard follows.
    return {m_moveUp, m_moveDown, m_insert, m_delete, m_copy, m_paste};
}

std::vector<int> CommandListPanel::markedRows() const
{
    return m_list->markedRows();
}

void CommandListPanel::showFindings(const ProgramFindings& findings)
{
    m_model->setFindings(findings);
}

void CommandListPanel::followCurrentEntry(bool markIt)
{
    const int index = m_document.currentEntry();
    QItemSelectionModel& selection = *m_list->selectionModel();
    const QModelIndex current = m_list->currentIndex();
    if (!m_document.contains(index)) {
        // clear drops both the marking and the list's current row.
        selection.clear();
    } else if (!current.isValid() || index != current.row() || (markIt && !selection.isRowSelected(index))) {
        selection.setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void CommandListPanel::showRowMenu(const QPoint& place)
{
    // The row under the pointer, which the right button does not make current; the current
    // one for the keyboard's menu key.
    const QModelIndex under = m_list->indexAt(place);
    // The menu key gives a point outside any row, so the document's current entry is used instead.
    const int row = under.isValid() ? under.row() : m_document.currentEntry();
    if (!m_document.contains(row)) return;
    auto* menu = new QMenu(m_list);
    menu->setObjectName(QStringLiteral("ListRowMenu"));
    // Each menu deletes itself when closed, so repeated menus do not pile up under the list.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* breakpoint = menu->addAction(Ui("Toggle &breakpoint"));
    breakpoint->setObjectName(QStringLiteral("RowBreakpoint"));
    breakpoint->setShortcut(QKeySequence(Qt::Key_F9));
    // F9 works only while the menu itself has focus.
    breakpoint->setShortcutContext(Qt::WidgetShortcut);
    // The row is captured when the menu opens, so a later change of the current row does not
    // affect what the action toggles.
    connect(breakpoint, &QAction::triggered, this, [this, row] { m_document.breakpoints().toggle(row); });
    menu->popup(m_list->viewport()->mapToGlobal(place));
}

void CommandListPanel::copy()
{
    const std::vector<int> rows = markedRows();
    m_document.copy(rows);
    // The signal carries the same rows the document copied, in list order.
    emit entriesCopied(rows);
}

void CommandListPanel::paste()
{
    m_document.paste();
}
