#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QObject>

#include "program/program_checks.h"
#include "ui/document/editor_document.h"

class ProgramDocument;

// The checks' findings for a program document, run again after every change of it, once
// everyone else has taken the change in. A check of the largest program takes well under a
// frame, so it runs at once on the change. What is told afterwards is what differs from the
// findings before: nothing when nothing does.
class ProgramFindings : public QObject {
    Q_OBJECT

public:
    explicit ProgramFindings(const ProgramDocument& document, QObject* parent = nullptr);

    // By entry, and within an entry in the order of the checks.
    [[nodiscard]] const std::vector<korvel::Finding>& all() const { return m_findings; }
    // The findings of one entry; none for an entry outside the program.
    [[nodiscard]] std::span<const korvel::Finding> of(int entry) const;
    [[nodiscard]] std::optional<korvel::Severity> worstOf(int entry) const;

signals:
    // The list of all findings changed: from the finding first on, removed ones gave way to
    // inserted ones; a reset for a new program.
    void listChanged(const Change& change);
    // Entries first to last show other findings than they did: another worst severity or
    // other texts. Entries the program's change inserted count as having had none.
    void entriesChanged(int first, int last);

private:
    void recheck(const Change& change);
    void tellChangedEntries(const Change& change, const std::vector<korvel::Finding>& before,
                            const std::vector<std::size_t>& startsBefore);

    const ProgramDocument& m_document;
    std::vector<korvel::Finding> m_findings;
    // Entry i's findings are m_findings[m_starts[i]] up to m_findings[m_starts[i + 1]].
    std::vector<std::size_t> m_starts;
};
