#include "ui/document/program_document.h"

#include <algorithm>
#include <utility>

#include <QUndoStack>

#include "program/microprogram.h"
#include "ui/document/program_commands.h"
#include "ui/document/set_value_command.h"

namespace {

auto At(int index) { return static_cast<korvel::Microprogram::difference_type>(index); }

}  // namespace

void ProgramDocument::reset(korvel::Microprogram program, bool modified)
{
    emit aboutToBeReplaced();
    m_program = std::move(program);
    emit replaced();
    startHistory(modified);
    emit currentEntryRequested(m_program.empty() ? -1 : 0);
}

void ProgramDocument::setWord(int index, const korvel::CommandWord& word, Edit edit)
{
    if (!contains(index) || entry(index).word == word) return;
    korvel::ProgramEntry after = entry(index);
    after.word = word;
    pushSetEntry(edit == Edit::Typing ? tr("typing") : tr("Change command"), index, std::move(after), edit);
}

void ProgramDocument::setComment(int index, const korvel::SharedString& line, Edit edit)
{
    if (!contains(index) || entry(index).comment == line) return;
    korvel::ProgramEntry after = entry(index);
    after.comment = line;
    pushSetEntry(edit == Edit::Typing ? tr("typing") : tr("Change colour"), index, std::move(after), edit);
}

void ProgramDocument::pushSetEntry(const QString& name, int index, korvel::ProgramEntry after, Edit edit)
{
    const int session = edit == Edit::Typing ? typingSession() : -1;
    undoStack().push(new SetValueCommand<ProgramDocument, korvel::ProgramEntry>(*this, name, index, std::move(after), session));
}

void ProgramDocument::pushSplice(const QString& name, int first, int count, std::vector<korvel::ProgramEntry> entries,
                                 int currentBefore, int currentAfter)
{
    endTyping();
    undoStack().push(new SpliceCommand(*this, name, first, count, std::move(entries), currentBefore, currentAfter));
}

void ProgramDocument::insertCommand(int current)
{
    if (m_program.size() >= korvel::kMaxInsertableProgramSize) return;
    const bool hasCurrent = contains(current);
    const int at = hasCurrent ? current : size();
    // The entry that was current stays current, one place down; the first entry of an empty
    // program becomes current at once.
    const int currentAfter = hasCurrent ? current + 1 : (m_program.empty() ? 0 : current);
    pushSplice(tr("Insert"), at, 0, {korvel::MakeEmptyEntry()}, current, currentAfter);
}

void ProgramDocument::deleteCommand(int current)
{
    if (!contains(current)) {
        markModifiedWithoutChange();
        return;
    }
    // The current entry stays on the same number, so that Delete goes on downwards.
    pushSplice(tr("Delete"), current, 1, {}, current, std::min(current, size() - 2));
}

void ProgramDocument::moveCommandUp(int current)
{
    if (!contains(current) || current == 0) return;
    pushSplice(tr("Move"), current - 1, 2, {entry(current), entry(current - 1)}, current, current - 1);
}

void ProgramDocument::moveCommandDown(int current)
{
    if (!contains(current) || !contains(current + 1)) return;
    pushSplice(tr("Move"), current, 2, {entry(current + 1), entry(current)}, current, current + 1);
}

void ProgramDocument::copy(std::vector<int> selected)
{
    m_copyBuffer = korvel::CopyEntries(m_program, std::move(selected));
}

void ProgramDocument::paste(int current)
{
    // Paste never adds entries: what would land past the last one is dropped.
    const int count = contains(current) ? std::min(static_cast<int>(m_copyBuffer.size()), size() - current) : 0;
    if (count == 0) {
        markModifiedWithoutChange();
        return;
    }
    pushSplice(tr("Paste"), current, count, {m_copyBuffer.begin(), m_copyBuffer.begin() + count}, current, current);
}

void ProgramDocument::overwriteEntries(int first, std::vector<korvel::ProgramEntry> entries, int current)
{
    if (entries.empty() || first < 0 || first > size()) return;
    const int overwritten = std::min(static_cast<int>(entries.size()), size() - first);
    pushSplice(tr("Paste text"), first, overwritten, std::move(entries), current, first);
}

void ProgramDocument::changeSize(int newSize, int current)
{
    newSize = std::max(0, newSize);
    const int old = size();
    if (newSize == old) return;
    // An entry that was current stays so while it is there; after a cut below it, the new
    // last entry is current.
    const int currentAfter = contains(current) ? std::min(current, newSize - 1) : -1;
    if (newSize > old) {
        pushSplice(tr("Change size"), old, 0,
                   std::vector<korvel::ProgramEntry>(static_cast<std::size_t>(newSize - old), korvel::MakeEmptyEntry()),
                   current, currentAfter);
    } else {
        pushSplice(tr("Change size"), newSize, old - newSize, {}, current, currentAfter);
    }
}

void ProgramDocument::storeValue(int index, const korvel::ProgramEntry& value)
{
    m_program[static_cast<std::size_t>(index)] = value;
    emit entriesChanged(index, index);
    emit currentEntryRequested(index);
}

void ProgramDocument::splice(int first, int count, const std::vector<korvel::ProgramEntry>& entries)
{
    const int inserted = static_cast<int>(entries.size());
    const int overwritten = std::min(count, inserted);
    std::copy_n(entries.begin(), overwritten, m_program.begin() + At(first));
    if (overwritten > 0) emit entriesChanged(first, first + overwritten - 1);
    if (count > overwritten) {
        emit entriesAboutToBeRemoved(first + overwritten, first + count - 1);
        m_program.erase(m_program.begin() + At(first + overwritten), m_program.begin() + At(first + count));
        emit entriesRemoved();
    }
    if (inserted > overwritten) {
        emit entriesAboutToBeInserted(first + overwritten, first + inserted - 1);
        m_program.insert(m_program.begin() + At(first + overwritten), entries.begin() + overwritten, entries.end());
        emit entriesInserted();
    }
}
