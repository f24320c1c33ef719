#pragma once

#include <optional>
#include <vector>

#include "program/microprogram.h"
#include "ui/document/editor_document.h"

// The microprogram of the main window with its copy buffer and history. Every change goes
// through an operation here, which pushes one undoable step and tells the views what changed.
// Operations take the entry current in the list (-1 for none); after each step, done, undone
// or redone, the document names the entry that should be current.
class ProgramDocument : public EditorDocument {
    Q_OBJECT

public:
    using EditorDocument::EditorDocument;

    [[nodiscard]] const korvel::Microprogram& program() const { return m_program; }
    [[nodiscard]] int size() const { return static_cast<int>(m_program.size()); }
    [[nodiscard]] bool contains(int index) const { return index >= 0 && index < size(); }
    [[nodiscard]] const korvel::ProgramEntry& entry(int index) const { return m_program[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const korvel::CopyBuffer& copyBuffer() const { return m_copyBuffer; }

    // New contents (New, Open) with a new history; entry 0 becomes current.
    void reset(korvel::Microprogram program, bool modified);

    // Typing merges the keystrokes given to one entry until the typing ends.
    enum class Edit { Single, Typing };
    void setWord(int index, const korvel::CommandWord& word, Edit edit = Edit::Single);
    void setComment(int index, const korvel::SharedString& line, Edit edit = Edit::Single);

    void insertCommand(int current);
    void deleteCommand(int current);
    void moveCommandUp(int current);
    void moveCommandDown(int current);
    void copy(std::vector<int> selected);
    void paste(int current);
    void changeSize(int size, int current);
    // Writes the entries over those from first on, and past the last one, in one step; first
    // becomes current.
    void overwriteEntries(int first, std::vector<korvel::ProgramEntry> entries, int current);

    // Replaces count entries from first with the given ones; for the document's own steps.
    void splice(int first, int count, const std::vector<korvel::ProgramEntry>& entries);
    // One entry, for the steps that set it: storing also asks for the entry to be current.
    static constexpr int kTypingStepId = 1;
    [[nodiscard]] const korvel::ProgramEntry& valueAt(int index) const { return entry(index); }
    void storeValue(int index, const korvel::ProgramEntry& entry);

signals:
    void entriesAboutToBeInserted(int first, int last);
    void entriesInserted();
    void entriesAboutToBeRemoved(int first, int last);
    void entriesRemoved();
    void entriesChanged(int first, int last);
    void aboutToBeReplaced();
    void replaced();
    // The entry that should be current now, -1 for none.
    void currentEntryRequested(int index);

private:
    void pushSetEntry(const QString& name, int index, korvel::ProgramEntry after, Edit edit);
    void pushSplice(const QString& name, int first, int count, std::vector<korvel::ProgramEntry> entries, int currentBefore,
                    int currentAfter);

    korvel::Microprogram m_program;
    korvel::CopyBuffer m_copyBuffer;
};
