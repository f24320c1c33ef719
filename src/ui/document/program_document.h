#pragma once

#include <optional>
#include <vector>

#include "files/program_file.h"
#include "program/microprogram.h"
#include "ui/document/breakpoints.h"
#include "ui/document/editor_document.h"

// The microprogram of the main window with its copy buffer, its current entry and its
// history. Every change goes through an operation here, which pushes one undoable step; the
// operations act on the current entry, and after each step, done, undone or redone, the
// document makes current the entry the step leaves current.
//
// A change tells its entries through aboutToChange and changed; the current entry it leaves is
// set before changed, and currentEntryChanged follows when that is another entry.
class ProgramDocument : public EditorDocument {
    Q_OBJECT

public:
    using EditorDocument::EditorDocument;

    [[nodiscard]] const korvel::Microprogram& program() const { return m_program; }
    [[nodiscard]] int size() const override { return static_cast<int>(m_program.size()); }
    [[nodiscard]] bool hasContents() const override { return !m_program.empty(); }
    // The memory-size dialog's range for a program: as many commands as Insert allows.
    [[nodiscard]] int largestSize() const override { return static_cast<int>(korvel::kMaxInsertableProgramSize); }
    [[nodiscard]] bool contains(int index) const { return index >= 0 && index < size(); }
    [[nodiscard]] const korvel::ProgramEntry& entry(int index) const { return m_program[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const korvel::CopyBuffer& copyBuffer() const { return m_copyBuffer; }

    // The entry the field panel shows and edits, -1 for none.
    [[nodiscard]] int currentEntry() const { return m_current; }
    // An index outside the program makes none current.
    void setCurrentEntry(int index);
    // Where a run of the trace stops; they follow the entries as they move.
    [[nodiscard]] Breakpoints& breakpoints() const { return *m_breakpoints; }

    // Where Open reads the comments from and Save writes them: the .RML file beside the
    // program (old style) or the program file's tail (new style).
    [[nodiscard]] korvel::CommentStyle commentStyle() const { return m_commentStyle; }
    void setCommentStyle(korvel::CommentStyle style);
    // The file keeps its comments in the other style: the next save moves them.
    [[nodiscard]] bool isRewriteDue() const override { return m_fileStyle && *m_fileStyle != m_commentStyle; }

    [[nodiscard]] std::optional<QString> load(const QString& path) override;
    [[nodiscard]] std::optional<SaveFailure> save(const QString& path) override;
    void makeNew(int size) override;
    // New contents (New, Open) with a new history; entry 0 becomes current.
    void reset(korvel::Microprogram program, bool modified);

    // Typing merges the keystrokes given to one entry until the typing ends.
    enum class Edit { Single, Typing };
    void setWord(int index, const korvel::CommandWord& word, Edit edit = Edit::Single);
    void setComment(int index, const korvel::SharedString& line, Edit edit = Edit::Single);

    // False when the program is full and nothing was inserted.
    bool insertCommand();
    void deleteCommand();
    void moveCommandUp();
    void moveCommandDown();
    void copy(std::vector<int> selected);
    void paste();
    void changeSize(int size) override;
    // Writes the entries over those from first on, and past the last one, in one step; first
    // becomes current.
    void overwriteEntries(int first, std::vector<korvel::ProgramEntry> entries);

    // Replaces the whole program in one step (Import source); entry 0 becomes current.
    void replaceEntries(std::vector<korvel::ProgramEntry> entries);

    // For the document's own steps: replaces count entries from first with the given ones and
    // makes the entry current; sets one entry and makes it current.
    void splice(int first, int count, const std::vector<korvel::ProgramEntry>& entries, int current);
    static constexpr int kTypingStepId = 1;
    [[nodiscard]] const korvel::ProgramEntry& valueAt(int index) const { return entry(index); }
    void storeValue(int index, const korvel::ProgramEntry& entry);

signals:
    // The entry the field panel shows is another one: chosen, or left current by a change.
    void currentEntryChanged(int index);

private:
    void pushSetEntry(const QString& name, int index, korvel::ProgramEntry after, Edit edit);
    void pushSplice(const QString& name, int first, int count, std::vector<korvel::ProgramEntry> entries, int currentAfter);
    void finishChange(const Change& change, int current);
    void setFileStyle(std::optional<korvel::CommentStyle> style);

    korvel::Microprogram m_program;
    korvel::CopyBuffer m_copyBuffer;
    // Made first of all that follow the document's changes, so that a breakpoint has moved
    // before any view of it shows the change.
    Breakpoints* m_breakpoints = new Breakpoints(*this);
    int m_current = -1;
    korvel::CommentStyle m_commentStyle = korvel::CommentStyle::Old;
    // Where the file read or saved keeps its comments; nothing for a new program.
    std::optional<korvel::CommentStyle> m_fileStyle;
};
