#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QObject>

#include "program/program_checks.h"

class ProgramDocument;

// The checks' findings for a program document, run again after every change of it, once the
// change is complete. A check of the largest program takes well under a frame, so it runs at
// once on the change.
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
    void changed();

private:
    void recheck();

    const ProgramDocument& m_document;
    std::vector<korvel::Finding> m_findings;
    // Entry i's findings are m_findings[m_starts[i]] up to m_findings[m_starts[i + 1]].
    std::vector<std::size_t> m_starts;
};
