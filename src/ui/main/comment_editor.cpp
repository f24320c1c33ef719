#include "ui/main/comment_editor.h"

#include <algorithm>

#include <QLineEdit>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "ui/main/form_names.h"
#include "ui/document/program_document.h"
#include "ui/main/command_list_panel.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

namespace {

QString CommentHint() { return Ui("Текст комментария"); }
QString NoCommentHint() { return Ui("Комментарий вводится, когда выделена одна команда и она текущая"); }

void SetTextColour(QLineEdit& edit, korvel::Colour colour)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, ToQColor(colour));
    edit.setPalette(palette);
}

}  // namespace

CommentEditor::CommentEditor(QWidget& form, ProgramDocument& document, const CommandListPanel& list)
    : QObject(&form), m_document(document), m_list(list)
{
    m_text = new QLineEdit(&form);
    m_text->setObjectName(QString::fromLatin1(form_names::kCommentText));
    m_text->setGeometry(3, 354, 662, 22);
    m_text->setFont(FormFont(13, true));
    m_text->setStatusTip(CommentHint());
    m_text->setAccessibleName(Ui("Комментарий"));
    connect(m_text, &QLineEdit::textEdited, this, [this] { edited(true); });

    m_colour = new ColourComboBox(&form);
    m_colour->setObjectName(QString::fromLatin1(form_names::kCommentColour));
    m_colour->setGeometry(668, 354, 69, 22);
    m_colour->setStatusTip(Ui("Цвет текста комментария"));
    m_colour->setAccessibleName(Ui("Цвет комментария"));
    connect(m_colour, &ColourComboBox::colourChosen, this, [this] { edited(false); });

    connect(&document, &ProgramDocument::currentEntryChanged, this, &CommentEditor::fill);
    connect(&document, &EditorDocument::changed, this, &CommentEditor::fill);
    connect(&list, &CommandListPanel::markingChanged, this, &CommentEditor::allowEditing);
    fill();
    allowEditing();
}

QWidget& CommentEditor::text() const
{
    return *m_text;
}

QWidget& CommentEditor::colour() const
{
    return *m_colour;
}

void CommentEditor::fill()
{
    const int current = m_document.currentEntry();
    const bool hasEntry = m_document.contains(current);
    const std::string_view line = hasEntry ? m_document.entry(current).comment.view() : std::string_view();
    const QString text = QString::fromStdString(korvel::Cp1251ToUtf8(korvel::GetCommentText(line)));
    const QSignalBlocker block(m_text);
    if (m_text->text() != text) m_text->setText(text);
    m_colour->setColour(hasEntry ? korvel::GetCommentColor(line) : 0);
    SetTextColour(*m_text, m_colour->colour());
    allowEditing();
}

bool CommentEditor::editable() const
{
    // The editor shows the current entry, so it writes there, and only while that entry is
    // the one marked: a comment typed for a row the keyboard left would land elsewhere.
    const int current = m_document.currentEntry();
    return m_document.contains(current) && m_list.markedRows() == std::vector<int>{current};
}

void CommentEditor::allowEditing()
{
    const bool editable = this->editable();
    m_text->setReadOnly(!editable);
    m_colour->setEnabled(editable);
    m_text->setStatusTip(editable ? CommentHint() : NoCommentHint());
    m_text->setAccessibleDescription(m_text->statusTip());
}

void CommentEditor::refuseForeignCharacters()
{
    // Characters the comment's code page lacks would turn into "?" on saving: they are refused.
    const korvel::Cp1251Filtered filtered =
        korvel::KeepCp1251Characters(m_text->text().toStdU16String(), static_cast<std::size_t>(m_text->cursorPosition()));
    if (filtered.refused.empty()) return;
    const QSignalBlocker block(m_text);
    m_text->setText(QString::fromStdU16String(filtered.kept));
    m_text->setCursorPosition(static_cast<int>(filtered.caret));
    emit statusNote(Ui("Символы «%1» нельзя сохранить в комментарии: их нет в кодовой странице 1251")
                        .arg(QString::fromStdU16String(filtered.refused)));
}

void CommentEditor::refuseBeyondLimit()
{
    // Each character left is one byte of code page 1251, as the file holds it; every line the
    // editor makes carries a colour, so the text gets what the line leaves beside it.
    QString text = m_text->text();
    constexpr auto kLimit = static_cast<qsizetype>(korvel::kMaxCommentTextLength);
    if (text.size() <= kLimit) return;
    const qsizetype before = static_cast<qsizetype>(korvel::GetCommentText(m_document.entry(m_document.currentEntry()).comment).size());
    const qsizetype excess = text.size() - kLimit;
    // What was just typed or pasted stands before the caret and goes first; a text that was
    // longer already (read from another program's file) loses its end.
    qsizetype caret = m_text->cursorPosition();
    const qsizetype typed = std::min({excess, std::max<qsizetype>(text.size() - before, 0), caret});
    text.remove(caret - typed, typed);
    caret -= typed;
    text.truncate(kLimit);
    const QSignalBlocker block(m_text);
    m_text->setText(text);
    m_text->setCursorPosition(static_cast<int>(std::min(caret, kLimit)));
    emit statusNote(Ui("Комментарий вмещает не больше %1 знаков; лишние знаки (%2) не приняты").arg(kLimit).arg(excess));
}

void CommentEditor::edited(bool typing)
{
    if (!editable()) return;
    refuseForeignCharacters();
    refuseBeyondLimit();
    const std::string text = korvel::CleanCommentText(korvel::Utf8ToCp1251(m_text->text().toStdString()));
    m_document.setComment(m_document.currentEntry(), korvel::SharedString(korvel::MakeCommentLine(text, m_colour->colour())),
                          typing ? ProgramDocument::Edit::Typing : ProgramDocument::Edit::Single);
    SetTextColour(*m_text, m_colour->colour());
}
