#pragma once

#include <QObject>
#include <QString>

class QUndoStack;

// What both editors' documents share: the file they belong to and their history. A document
// is modified exactly while its history stands away from the point where it was last saved,
// opened or made new, or after a change the editor counts without keeping it in the history.
class EditorDocument : public QObject {
    Q_OBJECT

public:
    explicit EditorDocument(QObject* parent = nullptr);
    ~EditorDocument() override;

    [[nodiscard]] QUndoStack& undoStack() const { return *m_undoStack; }
    [[nodiscard]] bool isModified() const;

    // Where Save writes; empty for an untitled document.
    [[nodiscard]] const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);

    // The document now matches its file: undoing from here makes it modified again.
    void markSaved();
    // Counts as modified although nothing changed that could be undone (a Delete with no
    // entry current, a Paste of an empty copy buffer, a change of the comment style).
    void markModifiedWithoutChange();
    // Ends the merging of keystrokes into one step: the next keystroke starts a new one.
    void endTyping() { ++m_typingSession; }
    [[nodiscard]] int typingSession() const { return m_typingSession; }

signals:
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);

protected:
    // A new history for contents loaded or made new; modified says whether they already
    // differ from their file.
    void startHistory(bool modified);

private:
    QUndoStack* m_undoStack;
    QString m_fileName;
    int m_typingSession = 0;
};
