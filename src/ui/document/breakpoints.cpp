#include "ui/document/breakpoints.h"

#include <utility>

#include "ui/document/editor_document.h"

Breakpoints::Breakpoints(EditorDocument& document) : QObject(&document)
{
    connect(&document, &EditorDocument::changed, this, &Breakpoints::follow);
}

void Breakpoints::toggle(int entry)
{
    if (entry < 0) return;
    if (m_entries.erase(entry) == 0) m_entries.insert(entry);
    emit toggled(entry);
}

void Breakpoints::follow(const Change& change)
{
    if (change.reset) {
        m_entries.clear();
        return;
    }
    if (!change.resizes()) return;
    // Those written over stay; those removed with nothing in their place go; those after the
    // change move with their entries.
    const int kept = change.first + change.overwritten();
    const int after = change.first + change.removed;
    const int shift = change.inserted - change.removed;
    std::set<int> moved;
    for (const int entry : m_entries) {
        if (entry < kept) {
            moved.insert(entry);
        } else if (entry >= after) {
            moved.insert(entry + shift);
        }
    }
    m_entries = std::move(moved);
}
