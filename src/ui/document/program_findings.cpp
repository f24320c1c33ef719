#include "ui/document/program_findings.h"

#include <algorithm>
#include <numeric>

#include "ui/document/program_document.h"

ProgramFindings::ProgramFindings(const ProgramDocument& document, QObject* parent) : QObject(parent), m_document(document)
{
    connect(&document, &ProgramDocument::contentsChanged, this, &ProgramFindings::recheck);
    recheck();
}

std::span<const korvel::Finding> ProgramFindings::of(int entry) const
{
    if (entry < 0 || static_cast<std::size_t>(entry) + 1 >= m_starts.size()) return {};
    const auto at = static_cast<std::size_t>(entry);
    return std::span(m_findings).subspan(m_starts[at], m_starts[at + 1] - m_starts[at]);
}

std::optional<korvel::Severity> ProgramFindings::worstOf(int entry) const
{
    std::optional<korvel::Severity> worst;
    for (const korvel::Finding& finding : of(entry)) worst = std::max(worst.value_or(finding.severity()), finding.severity());
    return worst;
}

void ProgramFindings::recheck()
{
    m_findings = korvel::CheckProgram(m_document.program());
    const std::size_t size = m_document.program().size();
    m_starts.assign(size + 1, 0);
    // Count each entry's findings, then add up the counts into starts.
    for (const korvel::Finding& finding : m_findings) ++m_starts[static_cast<std::size_t>(finding.entry) + 1];
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    emit changed();
}
