/*
 * Holds the microprogram, its copy buffer and its current entry. Each operation works out the new
 * entries and the entry to leave current, then pushes one step: SetValueCommand for one entry,
 * SpliceCommand for a range. Those steps call storeValue or splice. These emit aboutToChange,
 * change m_program, and hand over to finishChange, which sets the current entry before changed and
 * emits currentEntryChanged after it. Load, save and New record the file's comment style, and each
 * change of either style tells through rewriteDueChecked whether Save must move the comments.
 */
#include "ui/document/program_document.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include <QUndoStack>

#include "program/microprogram.h"
#include "ui/bridge/interface_messages.h"
#include "ui/bridge/file_names.h"
#include "ui/document/program_steps.h"
#include "ui/document/set_value_command.h"

namespace {

// Converts an int index to the program's difference_type for iterator arithmetic.
auto At(int index) { return static_cast<korvel::Microprogram::difference_type>(index); }

}  // namespace

void ProgramDocument::setCurrentEntry(int index)
{
    // Any index outside the program becomes -1, and choosing the entry already current emits
    // nothing.
    if (!contains(index)) index = -1;
    if (index == m_current) return;
    m_current = index;
    emit currentEntryChanged(index);
}

void ProgramDocument::setCommentStyle(korvel::CommentStyle style)
{
    if (style == m_commentStyle) return;
    m_commentStyle = style;
    // Announces the new isRewriteDue, since changing the chosen style can make the file's style
    // differ.
    emit rewriteDueChecked(isRewriteDue());
}

void ProgramDocument::setFileStyle(std::optional<korvel::CommentStyle> style)
{
    m_fileStyle = style;
    // Emits even when the value is unchanged, so each load, save and New reports whether a rewrite
    // is due.
    emit rewriteDueChecked(isRewriteDue());
}

std::optional<QString> ProgramDocument::load(const QString& path)
{
    korvel::ProgramLoadResult loaded = korvel::LoadProgramFile(ToPath(path), m_commentStyle);
    if (!loaded.ok()) {
        return LoadFailureReason(loaded.error, korvel::MemFileKind::Program, loaded.systemError,
                                 QCoreApplication::translate("Korvel", "Open it in the custom editor (%1, Ctrl+E).")
                                     .arg(MenuPath({"&View", "Custom editor"})));
    }
    // Opening changes nothing: comments read from a .RML file in new style only make the next
    // save move them, which isRewriteDue tells.
    reset(std::move(loaded.program), false);
    // When the loader reports the comments as moved, the file style is recorded as Old. With the
    // chosen style New, isRewriteDue is then true. Otherwise the file counts as already in the
    // chosen style.
    setFileStyle(loaded.modified ? korvel::CommentStyle::Old : m_commentStyle);
    return std::nullopt;
}

std::optional<SaveFailure> ProgramDocument::save(const QString& path)
{
    const korvel::SaveResult saved = korvel::SaveProgramFile(ToPath(path), m_program, m_commentStyle);
    const QString reason = InterfaceText(korvel::DescribeSaveError(saved));
    // Only a successful save records the chosen style as the file's. Failures with the comment
    // file are marked as abandoning the command that asked for the save.
    switch (saved.error) {
    case korvel::SaveError::None:
        setFileStyle(m_commentStyle);
        return std::nullopt;
    case korvel::SaveError::ProgramFile:
        // Either the program file, or in new style the old .RML file the save must remove.
        return SaveFailure{CannotSaveMessage(FromPath(saved.failedFile)), reason, false};
    case korvel::SaveError::CommentFileCreate:
        return SaveFailure{QCoreApplication::translate("Korvel", "Cannot create file %1.").arg(FromPath(saved.commentFile)), reason, true};
    case korvel::SaveError::CommentFileWrite: return SaveFailure{QCoreApplication::translate("Korvel", "Stream write error."), reason, true};
    }
    // Reached only for an error value outside the cases above.
    return SaveFailure{CannotSaveMessage(path), reason, false};
}

void ProgramDocument::makeNew(int size)
{
    // A negative size gives an empty program. Clearing the file style means no rewrite is ever due
    // for a new program.
    reset(korvel::MakeEmptyProgram(static_cast<std::size_t>(std::max(0, size))), false);
    setFileStyle(std::nullopt);
}

void ProgramDocument::reset(korvel::Microprogram program, bool modified)
{
    // The history is cleared before the change is announced. The Change counts all old entries
    // against all new ones, and entry 0, or none for an empty program, becomes current.
    startHistory(modified);
    const Change change{0, size(), static_cast<int>(program.size()), true};
    emit aboutToChange(change);
    m_program = std::move(program);
    finishChange(change, m_program.empty() ? -1 : 0);
}

void ProgramDocument::finishChange(const Change& change, int current)
{
    // sizeChanged, then the new current entry (-1 if outside the program), then changed.
    // currentEntryChanged comes only when the entry really differs.
    if (change.resizes()) emit sizeChanged(size());
    // Set first, so that those who follow the change show the entry it leaves current.
    const int before = m_current;
    m_current = contains(current) ? current : -1;
    emit changed(change);
    if (m_current != before) emit currentEntryChanged(m_current);
}

void ProgramDocument::setWord(int index, const korvel::CommandWord& word, Edit edit)
{
    // An index outside the program, or an unchanged word, pushes no step.
    if (!contains(index) || entry(index).word == word) return;
    korvel::ProgramEntry after = entry(index);
    after.word = word;
    pushSetEntry(edit == Edit::Typing ? stepName("typing") : stepName("Change command"), index, std::move(after), edit);
}

void ProgramDocument::setComment(int index, const korvel::SharedString& line, Edit edit)
{
    if (!contains(index) || entry(index).comment == line) return;
    korvel::ProgramEntry after = entry(index);
    after.comment = line;
    pushSetEntry(edit == Edit::Typing ? stepName("typing") : stepName("Change colour"), index, std::move(after), edit);
}

void ProgramDocument::pushSetEntry(const QString& name, int index, korvel::ProgramEntry after, Edit edit)
{
    // Typing passes the typing session, so keystrokes on one entry can merge until endTyping. A
    // single edit passes -1.
    const int session = edit == Edit::Typing ? typingSession() : -1;
    undoStack().push(new SetValueCommand<ProgramDocument, korvel::ProgramEntry>(*this, name, index, std::move(after), session));
}

void ProgramDocument::pushSplice(const QString& name, int first, int count, std::vector<korvel::ProgramEntry> entries,
                                 int currentAfter)
{
    // Ends typing so that the next keystroke does not join a step from before this splice.
    endTyping();
    // The step is given both the entry current now and the one it should leave current.
    undoStack().push(new SpliceCommand(*this, name, first, count, std::move(entries), m_current, currentAfter));
}

bool ProgramDocument::insertCommand()
{
    // A full program pushes nothing and reports false.
    if (m_program.size() >= korvel::kMaxInsertableProgramSize) return false;
    const bool hasCurrent = contains(m_current);
    // With no current entry, the new entry goes at the end. For current 3, it lands at 3 and
    // current becomes 4. On an empty program it lands at 0, and 0 becomes current. With a
    // non-empty program and none current, none stays current.
    const int at = hasCurrent ? m_current : size();
    // The entry that was current stays current, one place down; the first entry of an empty
    // program becomes current at once.
    const int currentAfter = hasCurrent ? m_current + 1 : (m_program.empty() ? 0 : m_current);
    pushSplice(stepName("Insert"), at, 0, {korvel::MakeEmptyEntry()}, currentAfter);
    return true;
}

void ProgramDocument::deleteCommand()
{
    // With no current entry, nothing is removed, but the document still counts as modified.
    // Deleting entry 4 of 5 leaves min(4, 3) = 3 current. Deleting the only entry leaves min(0,
    // -1) = -1, so none is current.
    if (!contains(m_current)) {
        markModifiedWithoutChange();
        return;
    }
    // The current entry stays on the same number, so that Delete goes on downwards.
    pushSplice(stepName("Delete"), m_current, 1, {}, std::min(m_current, size() - 2));
}

void ProgramDocument::moveCommandUp()
{
    const int current = m_current;
    if (!contains(current) || current == 0) return;
    // For current 3, entries 2 and 3 are replaced by 3 and 2, and current becomes 2 so that it
    // follows the moved entry.
    pushSplice(stepName("Move"), current - 1, 2, {entry(current), entry(current - 1)}, current - 1);
}

void ProgramDocument::moveCommandDown()
{
    const int current = m_current;
    if (!contains(current) || !contains(current + 1)) return;
    // For current 3, entries 3 and 4 are replaced by 4 and 3, and current becomes 4.
    pushSplice(stepName("Move"), current, 2, {entry(current + 1), entry(current)}, current + 1);
}

void ProgramDocument::copy(std::vector<int> selected)
{
    m_copyBuffer = korvel::CopyEntries(m_program, std::move(selected));
}

void ProgramDocument::paste()
{
    // Paste never adds entries: what would land past the last one is dropped.
    const int count = contains(m_current) ? std::min(static_cast<int>(m_copyBuffer.size()), size() - m_current) : 0;
    // With size 10, current 8 and five copied entries, count is 2. No current entry or an empty
    // buffer gives 0: the document is marked modified and no step is pushed.
    if (count == 0) {
        markModifiedWithoutChange();
        return;
    }
    // Overwrites in place, so the size stays and the current entry stays.
    pushSplice(stepName("Paste"), m_current, count, {m_copyBuffer.begin(), m_copyBuffer.begin() + count}, m_current);
}

void ProgramDocument::overwriteEntries(int first, std::vector<korvel::ProgramEntry> entries)
{
    // first may equal size(), which appends. With size 10, first 8 and five entries, two are
    // overwritten and three added, a change of {8, 2, 5} that makes the item models start anew.
    if (entries.empty() || first < 0 || first > size()) return;
    const int overwritten = std::min(static_cast<int>(entries.size()), size() - first);
    pushSplice(stepName("Paste text"), first, overwritten, std::move(entries), first);
}

void ProgramDocument::replaceEntries(std::vector<korvel::ProgramEntry> entries)
{
    // Importing no entries leaves none current.
    const int currentAfter = entries.empty() ? -1 : 0;
    pushSplice(stepName("Import source"), 0, size(), std::move(entries), currentAfter);
}

void ProgramDocument::changeSize(int newSize)
{
    // With size 10, current 8 and new size 5, current becomes 4. A negative size counts as 0, and
    // a current entry then becomes -1.
    newSize = std::max(0, newSize);
    const int old = size();
    if (newSize == old) return;
    // An entry that was current stays so while it is there; after a cut below it, the new
    // last entry is current.
    const int currentAfter = contains(m_current) ? std::min(m_current, newSize - 1) : -1;
    // Growing appends empty entries after the last one, while shrinking removes the tail.
    if (newSize > old) {
        pushSplice(stepName("Change size"), old, 0,
                   std::vector<korvel::ProgramEntry>(static_cast<std::size_t>(newSize - old), korvel::MakeEmptyEntry()),
                   currentAfter);
    } else {
        pushSplice(stepName("Change size"), newSize, old - newSize, {}, currentAfter);
    }
}

void ProgramDocument::storeValue(int index, const korvel::ProgramEntry& value)
{
    // One entry is written in place and made current.
    const Change change{index, 1, 1};
    emit aboutToChange(change);
    m_program[static_cast<std::size_t>(index)] = value;
    finishChange(change, index);
}

void ProgramDocument::splice(int first, int count, const std::vector<korvel::ProgramEntry>& entries, int current)
{
    // Overwrites min(count, entries) in place, erases the rest of the removed ones, and inserts
    // the rest of the new ones. First 2 with count 3 and one entry writes index 2 and erases 3 and
    // 4. First 2 with count 1 and three entries writes index 2 and inserts two at 3.
    const Change change{first, count, static_cast<int>(entries.size())};
    emit aboutToChange(change);
    const int overwritten = change.overwritten();
    std::copy_n(entries.begin(), overwritten, m_program.begin() + At(first));
    m_program.erase(m_program.begin() + At(first + overwritten), m_program.begin() + At(first + count));
    m_program.insert(m_program.begin() + At(first + overwritten), entries.begin() + overwritten, entries.end());
    finishChange(change, current);
}
