#pragma once

#include <vector>

#include <QUndoCommand>

#include "program/microprogram.h"

class ProgramDocument;

// A run of entries replaced by others: Insert, Delete, Move, Paste and Change size. It keeps
// the entries it removed, so that undoing puts them back.
class SpliceCommand : public QUndoCommand {
public:
    SpliceCommand(ProgramDocument& document, const QString& name, int first, int count,
                  std::vector<korvel::ProgramEntry> entries, int currentBefore, int currentAfter);

    void undo() override;
    void redo() override;

private:
    ProgramDocument& m_document;
    int m_first;
    std::vector<korvel::ProgramEntry> m_removed;
    std::vector<korvel::ProgramEntry> m_inserted;
    int m_currentBefore;
    int m_currentAfter;
};
