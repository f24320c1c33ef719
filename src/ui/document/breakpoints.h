#pragma once

#include <set>

#include <QObject>

class EditorDocument;
struct Change;

// The entries of a program at which a run of the trace stops. They belong to places in the
// program, not to the words: a breakpoint moves with the entries that commands inserted or
// deleted before it move, goes with a deleted entry, and all go with the program on New and
// Open. They are no part of the program's history.
class Breakpoints : public QObject {
    Q_OBJECT

public:
    explicit Breakpoints(EditorDocument& document);

    [[nodiscard]] bool contains(int entry) const { return m_entries.count(entry) > 0; }
    [[nodiscard]] const std::set<int>& entries() const { return m_entries; }
    // Sets a breakpoint at the entry, or takes it away.
    void toggle(int entry);

signals:
    // A breakpoint was set at the entry or taken away. Moving with the program's changes is
    // not told: the document's own change already says which entries moved.
    void toggled(int entry);

private:
    void follow(const Change& change);

    std::set<int> m_entries;
};
