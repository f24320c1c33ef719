#pragma once

#include <optional>
#include <vector>

#include <QObject>

#include "document/editing.h"
#include "document/microprogram.h"

// The microprogram of the main window with its modified flag and copy buffer. Every change
// goes through an operation here, which tells the views what changed.
class ProgramDocument : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] const korvel::Microprogram& Program() const { return m_program; }
    [[nodiscard]] int Size() const { return static_cast<int>(m_program.size()); }
    [[nodiscard]] bool Contains(int index) const { return index >= 0 && index < Size(); }
    [[nodiscard]] const korvel::ProgramEntry& Entry(int index) const { return m_program[static_cast<std::size_t>(index)]; }

    [[nodiscard]] bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    // The whole program replaced (New, Open), with the modified flag it then has.
    void Replace(korvel::Microprogram program, bool modified);
    void SetWord(int index, const korvel::CommandWord& word);
    void SetComment(int index, const korvel::InlineString& comment);

    // The editing operations: each sets the modified flag when the operation says so and
    // gives the entry that should become current, if it moved.
    std::optional<int> Insert(int current);
    void Delete(int current);
    std::optional<int> MoveUp(int current);
    std::optional<int> MoveDown(int current);
    void Copy(std::vector<int> selected);
    void Paste(int current);
    void ChangeSize(int size);

signals:
    void entriesAboutToBeInserted(int first, int last);
    void entriesInserted();
    void entriesAboutToBeRemoved(int first, int last);
    void entriesRemoved();
    void entriesChanged(int first, int last);
    void aboutToBeReplaced();
    void replaced();
    void modifiedChanged(bool modified);

private:
    void Apply(const korvel::EditOutcome& outcome);

    korvel::Microprogram m_program;
    korvel::CopyBuffer m_copyBuffer;
    bool m_modified = false;
};
