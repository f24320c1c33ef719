/*
 * Holds TForm1's command-list actions. They read and set ListBox1's current row, fill and read the
 * comment editor, and run move, insert, delete, paste and resize on the document, then re-select
 * the current entry and show it. Comment text crosses between the editor's Unicode and the stored
 * code page 1251.
 */
#include <algorithm>

#include <QLineEdit>

#include "app/user_prompts.h"
#include "document/code_page.h"
#include "ui/main/command_list.h"
#include "ui/main/main_window.h"
#include "ui/widgets/colour_combo_box.h"

namespace {

// The comment text as the user typed it, in code page 1251. The stored forms end a line at
// CR, LF and NUL and end the text at the colour mark, so those become blanks.
std::string CommentTextFromUser(const QString& text)
{
    // Each forbidden byte is replaced one for one, so the length is kept: "a\nb" becomes "a b".
    std::string bytes = korvel::Utf8ToCp1251(text.toStdString());
    for (char& c : bytes) {
        if (c == '\r' || c == '\n' || c == '\0' || c == korvel::kColourMark) c = ' ';
    }
    return bytes;
}

void SetTextColour(QLineEdit& edit, korvel::Colour colour)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, ToQColor(colour));
    edit.setPalette(palette);
}

}  // namespace

// Gives -1 when the list has no current row.
int TForm1::CurrentIndex() const
{
    const QModelIndex current = ListBox1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TForm1::SelectEntry(int index)
{
    // Any index the document does not hold, -1 included, is ignored.
    if (!m_document.Contains(index)) return;
    ListBox1->selectionModel()->setCurrentIndex(m_listModel->index(index),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TForm1::ListBox1Click()
{
    const int current = CurrentIndex();
    // The guard makes any call that arrives while ShowCommand runs return at once.
    if (!m_document.Contains(current) || m_listClickGuard) return;
    m_listClickGuard = true;
    ShowCommand(m_document.Entry(current).command.word);
    m_listClickGuard = false;
}

void TForm1::ShowCurrentEntry()
{
    if (m_document.Contains(CurrentIndex())) {
        ListBox1Click();
    } else {
        // With no valid current entry, the command display shows the empty command word.
        ShowCommand(korvel::kEmptyCommandWord);
    }
}

void TForm1::FillCommentEditor(const korvel::ProgramEntry& entry)
{
    Edit2->setText(QString::fromStdString(korvel::Cp1251ToUtf8(korvel::GetCommentText(entry.comment))));
    ColorComboBox1->SetColour(korvel::GetCommentColor(entry.comment));
    SetTextColour(*Edit2, ColorComboBox1->Colour());
}

void TForm1::Edit2Change()
{
    // Typing is ignored while the panel is being filled and when there is no current row.
    if (m_panelUpdateGuard || CurrentIndex() < 0) return;
    const std::vector<int> marked = ListBox1->MarkedRows();
    // With no rows or several rows marked, the typed text is not stored.
    if (marked.size() != 1) return;
    const korvel::InlineString line(korvel::MakeCommentLine(CommentTextFromUser(Edit2->text()), ColorComboBox1->Colour()));
    m_document.SetComment(marked.front(), line);
    SetTextColour(*Edit2, ColorComboBox1->Colour());
    m_document.SetModified(true);
}

void TForm1::SpinButton1UpClick()
{
    // MoveUp gives the entry's new number, or nothing, and the selection follows the moved entry.
    if (const auto moved = m_document.MoveUp(CurrentIndex())) SelectEntry(*moved);
}

void TForm1::SpinButton1DownClick()
{
    if (const auto moved = m_document.MoveDown(CurrentIndex())) SelectEntry(*moved);
}

void TForm1::Button1Click()
{
    const bool wasEmpty = m_document.Size() == 0;
    const auto inserted = m_document.Insert(CurrentIndex());
    // The first command of an empty program becomes current at once.
    if (inserted && wasEmpty) SelectEntry(*inserted);
    ShowCurrentEntry();
}

void TForm1::Button2Click()
{
    // The current entry stays on the same number, so that Delete goes on downwards.
    const int current = CurrentIndex();
    m_document.Delete(current);
    // For example, deleting entry 9 of 10 leaves 9 entries and selects entry 8. Deleting the only
    // entry gives min(0, -1) = -1, which SelectEntry ignores.
    SelectEntry(std::min(current, m_document.Size() - 1));
    ShowCurrentEntry();
}

void TForm1::Copy1Click()
{
    m_document.Copy(ListBox1->MarkedRows());
}

void TForm1::Paste1Click()
{
    const int current = CurrentIndex();
    m_document.Paste(current);
    // The same number is re-selected after the paste.
    SelectEntry(current);
    ShowCurrentEntry();
}

void TForm1::Changesize1Click()
{
    const std::optional<int> size = m_prompts.AskMemorySize(this, m_document.Size());
    // An empty answer from the prompt leaves the size as it was.
    if (!size) return;
    m_document.ChangeSize(*size);
    ShowCurrentEntry();
}
