/*
 * Undo and redo splice at the same first entry, each one removing the run the other put in.
 */
#include "ui/document/program_steps.h"

#include <utility>

#include "ui/document/program_document.h"

// Made before the change: the removed entries are copied from the program as it stands, so first +
// count must lie within it.
SpliceCommand::SpliceCommand(ProgramDocument& document, const QString& name, int first, int count,
                             std::vector<korvel::ProgramEntry> entries, int currentBefore, int currentAfter)
    : QUndoCommand(name),
      m_document(document),
      m_first(first),
      m_removed(document.program().begin() + first, document.program().begin() + first + count),
      m_inserted(std::move(entries)),
      m_currentBefore(currentBefore),
      m_currentAfter(currentAfter)
{
}

void SpliceCommand::undo()
{
    m_document.splice(m_first, static_cast<int>(m_inserted.size()), m_removed, m_currentBefore);
}

void SpliceCommand::redo()
{
    m_document.splice(m_first, static_cast<int>(m_removed.size()), m_inserted, m_currentAfter);
}
