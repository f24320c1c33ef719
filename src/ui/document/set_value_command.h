#pragma once

#include <utility>

#include <QUndoCommand>

// One value of a document changed: an entry of a program or a byte of a data image. The
// keystrokes typed into one value, in one typing session, merge into one step. The document
// gives valueAt(index) and storeValue(index, value), which also asks for that value to be
// current, and the id its typing steps merge under.
template <typename Document, typename Value>
class SetValueCommand : public QUndoCommand {
public:
    // A typing session of -1 makes a step that never merges.
    SetValueCommand(Document& document, const QString& name, int index, Value after, int typingSession)
        : QUndoCommand(name),
          m_document(document),
          m_index(index),
          m_before(document.valueAt(index)),
          m_after(std::move(after)),
          m_typingSession(typingSession)
    {
    }

    void undo() override { m_document.storeValue(m_index, m_before); }
    void redo() override { m_document.storeValue(m_index, m_after); }
    [[nodiscard]] int id() const override { return m_typingSession < 0 ? -1 : Document::kTypingStepId; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SetValueCommand*>(other);
        if (next->m_index != m_index || next->m_typingSession != m_typingSession) return false;
        m_after = next->m_after;
        // Typing that ends where it began leaves nothing to undo.
        setObsolete(m_after == m_before);
        return true;
    }

private:
    Document& m_document;
    int m_index;
    Value m_before;
    Value m_after;
    int m_typingSession;
};
