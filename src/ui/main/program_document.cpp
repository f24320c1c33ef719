/*
 * Carries out each change to the program and tells the views about it. Operations that add or
 * remove entries are bracketed by about-to and done signals so list models can follow, and changes
 * in place give the first and last index touched. The korvel editing functions make the edits, and
 * their outcome decides whether the modified flag is set.
 */
#include "ui/main/program_document.h"

#include <utility>

void ProgramDocument::SetModified(bool modified)
{
    if (m_modified == modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ProgramDocument::Replace(korvel::Microprogram program, bool modified)
{
    // Views drop what they hold before the program changes and rebuild after it; the flag is set
    // last, so it reports on the new program.
    emit aboutToBeReplaced();
    m_program = std::move(program);
    emit replaced();
    SetModified(modified);
}

void ProgramDocument::SetWord(int index, const korvel::CommandWord& word)
{
    if (!Contains(index)) return;
    m_program[static_cast<std::size_t>(index)].command.word = word;
    emit entriesChanged(index, index);
}

void ProgramDocument::SetComment(int index, const korvel::InlineString& comment)
{
    if (!Contains(index)) return;
    m_program[static_cast<std::size_t>(index)].comment = comment;
    emit entriesChanged(index, index);
}

void ProgramDocument::Apply(const korvel::EditOutcome& outcome)
{
    if (outcome.marksModified) SetModified(true);
}

std::optional<int> ProgramDocument::Insert(int current)
{
    if (m_program.size() >= korvel::kMaxInsertableProgramSize) return std::nullopt;
    // A current index outside the program appends: with 10 entries and current -1, the new entry
    // goes at 10, which is what is returned.
    const int at = Contains(current) ? current : Size();
    emit entriesAboutToBeInserted(at, at);
    Apply(korvel::InsertCommand(m_program, current));
    emit entriesInserted();
    return at;
}

void ProgramDocument::Delete(int current)
{
    if (Contains(current)) {
        emit entriesAboutToBeRemoved(current, current);
        Apply(korvel::DeleteCommand(m_program, current));
        emit entriesRemoved();
    } else {
        // An index outside the program still goes through DeleteCommand and its outcome is
        // applied, but no removal is announced.
        Apply(korvel::DeleteCommand(m_program, current));
    }
}

std::optional<int> ProgramDocument::MoveUp(int current)
{
    const korvel::EditOutcome outcome = korvel::MoveCommandUp(m_program, current);
    // The moved pair spans the new position and the old, so entry 5 moving up to 4 reports entries
    // 4 through 5.
    if (outcome.newCurrent) emit entriesChanged(*outcome.newCurrent, current);
    Apply(outcome);
    return outcome.newCurrent;
}

std::optional<int> ProgramDocument::MoveDown(int current)
{
    const korvel::EditOutcome outcome = korvel::MoveCommandDown(m_program, current);
    if (outcome.newCurrent) emit entriesChanged(current, *outcome.newCurrent);
    Apply(outcome);
    return outcome.newCurrent;
}

void ProgramDocument::Copy(std::vector<int> selected)
{
    m_copyBuffer = korvel::CopyCommands(m_program, std::move(selected));
}

void ProgramDocument::Paste(int current)
{
    Apply(korvel::PasteCommands(m_program, current, m_copyBuffer));
    if (Contains(current) && !m_copyBuffer.empty()) {
        // The reported range is clipped at the program's end: pasting 4 entries at 8 in a program
        // of 10 reports 8 through 9.
        emit entriesChanged(current, std::min(Size(), current + static_cast<int>(m_copyBuffer.size())) - 1);
    }
}

void ProgramDocument::ChangeSize(int size)
{
    const int old = Size();
    // Growing from 10 to 16 announces entries 10 to 15 as inserted; shrinking from 10 to 8
    // announces 8 to 9 as removed.
    if (size > old) emit entriesAboutToBeInserted(old, size - 1);
    if (size < old) emit entriesAboutToBeRemoved(size, old - 1);
    Apply(korvel::ChangeProgramSize(m_program, static_cast<std::size_t>(size)));
    if (size > old) emit entriesInserted();
    if (size < old) emit entriesRemoved();
}
