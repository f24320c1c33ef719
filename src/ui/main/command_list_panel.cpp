#include "ui/main/command_list_panel.h"

#include <algorithm>

#include <QLineEdit>
#include <QRegion>
#include <QToolButton>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "ui/document/program_document.h"
#include "ui/main/command_list.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/colour_combo_box.h"

namespace {

const QString kCommentHint = QStringLiteral("Текст комментария");
const QString kNoCommentHint = QStringLiteral("Комментарий вводится, когда выделена одна команда");

void SetTextColour(QLineEdit& edit, korvel::Colour colour)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, ToQColor(colour));
    edit.setPalette(palette);
}

}  // namespace

CommandListPanel::CommandListPanel(QWidget& content, ProgramDocument& document)
    : QWidget(&content), m_document(document), m_model(new CommandListModel(document, this))
{
    setObjectName(QStringLiteral("CommandListPanel"));
    setGeometry(content.rect());

    ListBox1 = new CommandListView(this);
    ListBox1->setModel(m_model);
    ListBox1->setGeometry(3, 8, 180, 341);
    ListBox1->setStatusTip(QStringLiteral("Список команд с комментариями"));
    ListBox1->setAccessibleName(QStringLiteral("Список команд"));
    connect(ListBox1, &CommandListView::entryChosen, this, &CommandListPanel::showCurrentEntry);

    createEditButtons();

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(3, 354, 662, 22);
    Edit2->setFont(FormFont(13, true));
    Edit2->setStatusTip(kCommentHint);
    Edit2->setAccessibleName(QStringLiteral("Комментарий"));
    connect(Edit2, &QLineEdit::textEdited, this, [this] { commentEdited(true); });

    ColorComboBox1 = new ColourComboBox(this);
    ColorComboBox1->setObjectName(QStringLiteral("ColorComboBox1"));
    ColorComboBox1->setGeometry(668, 354, 69, 22);
    ColorComboBox1->setStatusTip(QStringLiteral("Цвет текста комментария"));
    ColorComboBox1->setAccessibleName(QStringLiteral("Цвет комментария"));
    connect(ColorComboBox1, &ColourComboBox::colourChosen, this, [this] { commentEdited(false); });

    // Only the panel's controls take the pointer; elsewhere it reaches what lies beneath.
    QRegion controls;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) controls += child->geometry();
    setMask(controls);

    connect(&document, &ProgramDocument::currentEntryRequested, this, &CommandListPanel::makeCurrent);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CommandListPanel::allowCommentEditing);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this, &CommandListPanel::allowCommentEditing);
    allowCommentEditing();
}

CommandListPanel::~CommandListPanel()
{
    // The view lets go of the model before the model goes.
    ListBox1->setModel(nullptr);
}

void CommandListPanel::createEditButtons()
{
    struct Button {
        QToolButton*& control;
        const char* name;
        int left;
        pictures::ButtonPicture picture;
        const char* hint;
        void (CommandListPanel::*action)();
    };
    const Button buttons[] = {
        {SpeedButton16, "SpeedButton16", 188, pictures::ButtonPicture::MoveUp, "Перемещение команды вверх",
         &CommandListPanel::moveCommandUp},
        {SpeedButton15, "SpeedButton15", 216, pictures::ButtonPicture::MoveDown, "Перемещение команды вниз",
         &CommandListPanel::moveCommandDown},
        {SpeedButton13, "SpeedButton13", 251, pictures::ButtonPicture::Insert, "Вставка команды перед выделенной",
         &CommandListPanel::insertCommand},
        {SpeedButton14, "SpeedButton14", 279, pictures::ButtonPicture::Delete, "Удаление выделенной команды",
         &CommandListPanel::deleteCommand},
        {SpeedButton40, "SpeedButton40", 314, pictures::ButtonPicture::Copy, "Копировать выделенные строки",
         &CommandListPanel::copy},
        {SpeedButton41, "SpeedButton41", 343, pictures::ButtonPicture::Paste, "Вставить строки", &CommandListPanel::paste},
    };
    for (const Button& b : buttons) {
        b.control = new QToolButton(this);
        b.control->setObjectName(QString::fromLatin1(b.name));
        b.control->setGeometry(b.left, 318, 28, 31);
        b.control->setIcon(pictures::EditButtonPicture(b.picture));
        b.control->setIconSize(QSize(20, 20));
        b.control->setAutoRaise(true);
        b.control->setStatusTip(QString::fromUtf8(b.hint));
        b.control->setAccessibleName(QString::fromUtf8(b.hint));
        connect(b.control, &QToolButton::clicked, this, b.action);
    }
}

int CommandListPanel::currentIndex() const
{
    const QModelIndex current = ListBox1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::vector<int> CommandListPanel::markedRows() const
{
    return ListBox1->markedRows();
}

void CommandListPanel::makeCurrent(int index)
{
    QItemSelectionModel& selection = *ListBox1->selectionModel();
    if (!m_document.contains(index)) {
        selection.clear();
    } else if (index != currentIndex() || !selection.isRowSelected(index)) {
        selection.setCurrentIndex(m_model->index(index), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    showCurrentEntry();
}

void CommandListPanel::showFindings(const ProgramFindings& findings)
{
    m_model->setFindings(findings);
}

void CommandListPanel::showCurrentEntry()
{
    fillCommentEditor();
    emit currentEntryShown(currentIndex());
}

void CommandListPanel::fillCommentEditor()
{
    const int current = currentIndex();
    const bool hasEntry = m_document.contains(current);
    const std::string_view line = hasEntry ? m_document.entry(current).comment.view() : std::string_view();
    const QString text = QString::fromStdString(korvel::Cp1251ToUtf8(korvel::GetCommentText(line)));
    const QSignalBlocker block(Edit2);
    if (Edit2->text() != text) Edit2->setText(text);
    ColorComboBox1->setColour(hasEntry ? korvel::GetCommentColor(line) : 0);
    SetTextColour(*Edit2, ColorComboBox1->colour());
}

void CommandListPanel::allowCommentEditing()
{
    // A comment goes into the one marked entry; with several marked or none it could go
    // nowhere, so the editor takes no typing then.
    const bool editable = m_document.contains(currentIndex()) && markedRows().size() == 1;
    Edit2->setReadOnly(!editable);
    ColorComboBox1->setEnabled(editable);
    Edit2->setStatusTip(editable ? kCommentHint : kNoCommentHint);
    Edit2->setAccessibleDescription(Edit2->statusTip());
}

void CommandListPanel::refuseForeignCharacters()
{
    // Characters the comment's code page lacks would turn into "?" on saving: they are refused.
    const korvel::Cp1251Filtered filtered =
        korvel::KeepCp1251Characters(Edit2->text().toStdU16String(), static_cast<std::size_t>(Edit2->cursorPosition()));
    if (filtered.refused.empty()) return;
    const QSignalBlocker block(Edit2);
    Edit2->setText(QString::fromStdU16String(filtered.kept));
    Edit2->setCursorPosition(static_cast<int>(filtered.caret));
    emit statusNote(QStringLiteral("Символы «%1» нельзя сохранить в комментарии: их нет в кодовой странице 1251")
                        .arg(QString::fromStdU16String(filtered.refused)));
}

void CommandListPanel::commentEdited(bool typing)
{
    const std::vector<int> marked = markedRows();
    if (currentIndex() < 0 || marked.size() != 1) return;
    refuseForeignCharacters();
    const std::string text = korvel::CleanCommentText(korvel::Utf8ToCp1251(Edit2->text().toStdString()));
    m_document.setComment(marked.front(), korvel::SharedString(korvel::MakeCommentLine(text, ColorComboBox1->colour())),
                          typing ? ProgramDocument::Edit::Typing : ProgramDocument::Edit::Single);
    SetTextColour(*Edit2, ColorComboBox1->colour());
}

void CommandListPanel::insertCommand()
{
    m_document.insertCommand(currentIndex());
}

void CommandListPanel::deleteCommand()
{
    m_document.deleteCommand(currentIndex());
}

void CommandListPanel::moveCommandUp()
{
    m_document.moveCommandUp(currentIndex());
}

void CommandListPanel::moveCommandDown()
{
    m_document.moveCommandDown(currentIndex());
}

void CommandListPanel::copy()
{
    const std::vector<int> rows = markedRows();
    m_document.copy(rows);
    emit entriesCopied(rows);
}

void CommandListPanel::paste()
{
    m_document.paste(currentIndex());
}
