#include "ui/document/program_findings.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "ui/document/program_document.h"

namespace {

// Entry i's findings in a list of them and its starts.
std::span<const korvel::Finding> FindingsOf(const std::vector<korvel::Finding>& findings,
                                            const std::vector<std::size_t>& starts, int entry)
{
    if (entry < 0 || static_cast<std::size_t>(entry) + 1 >= starts.size()) return {};
    const auto at = static_cast<std::size_t>(entry);
    return std::span(findings).subspan(starts[at], starts[at + 1] - starts[at]);
}

// Whether two entries' findings read alike: the same checks with the same values, the entry's
// own number aside, which moves with its row.
bool ReadAlike(std::span<const korvel::Finding> before, std::span<const korvel::Finding> after)
{
    return std::equal(before.begin(), before.end(), after.begin(), after.end(),
                      [](korvel::Finding a, const korvel::Finding& b) {
                          a.entry = b.entry;
                          return a == b;
                      });
}

}  // namespace

ProgramFindings::ProgramFindings(const ProgramDocument& document, QObject* parent) : QObject(parent), m_document(document)
{
    // A connection made now runs after those made before it: the item models have taken the
    // change's rows in before the findings tell theirs.
    connect(&document, &EditorDocument::aboutToChange, this, [this, &document] {
        connect(&document, &EditorDocument::changed, this, &ProgramFindings::recheck, Qt::SingleShotConnection);
    });
    recheck({0, 0, document.size(), true});
}

std::span<const korvel::Finding> ProgramFindings::of(int entry) const
{
    return FindingsOf(m_findings, m_starts, entry);
}

std::optional<korvel::Severity> ProgramFindings::worstOf(int entry) const
{
    std::optional<korvel::Severity> worst;
    for (const korvel::Finding& finding : of(entry)) worst = std::max(worst.value_or(finding.severity()), finding.severity());
    return worst;
}

void ProgramFindings::recheck(const Change& change)
{
    std::vector<korvel::Finding> before = std::exchange(m_findings, korvel::CheckProgram(m_document.program()));
    std::vector<std::size_t> startsBefore = std::move(m_starts);
    const std::size_t size = m_document.program().size();
    m_starts.assign(size + 1, 0);
    // Count each entry's findings, then add up the counts into starts.
    for (const korvel::Finding& finding : m_findings) ++m_starts[static_cast<std::size_t>(finding.entry) + 1];
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());

    if (change.reset) {
        emit listChanged({0, static_cast<int>(before.size()), static_cast<int>(m_findings.size()), true});
        return;
    }
    // The findings alike at both ends of the list stay; the rest gave way to others.
    const auto first = static_cast<int>(std::mismatch(before.begin(), before.end(), m_findings.begin(), m_findings.end()).first -
                                        before.begin());
    const int sizeBefore = static_cast<int>(before.size());
    const int sizeAfter = static_cast<int>(m_findings.size());
    const auto alikeAtEnd = static_cast<int>(
        std::mismatch(before.rbegin(), before.rbegin() + (std::min(sizeBefore, sizeAfter) - first), m_findings.rbegin()).first -
        before.rbegin());
    const Change listChange{first, sizeBefore - first - alikeAtEnd, sizeAfter - first - alikeAtEnd};
    if (listChange.removed > 0 || listChange.inserted > 0) emit listChanged(listChange);
    tellChangedEntries(change, before, startsBefore);
}

void ProgramFindings::tellChangedEntries(const Change& change, const std::vector<korvel::Finding>& before,
                                         const std::vector<std::size_t>& startsBefore)
{
    // Where each entry was before the change: the same place up to the end of what it wrote
    // over, moved by the difference after what it inserted; nowhere for an inserted entry.
    const auto placeBefore = [&change](int entry) {
        if (entry < change.first + change.overwritten()) return entry;
        if (entry < change.first + change.inserted) return -1;
        return entry - change.inserted + change.removed;
    };
    int runStart = -1;
    const int size = m_document.size();
    for (int entry = 0; entry <= size; ++entry) {
        const bool differs =
            entry < size && !ReadAlike(FindingsOf(before, startsBefore, placeBefore(entry)), of(entry));
        if (differs && runStart < 0) runStart = entry;
        if (!differs && runStart >= 0) {
            emit entriesChanged(runStart, entry - 1);
            runStart = -1;
        }
    }
}
