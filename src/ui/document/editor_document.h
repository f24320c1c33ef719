#pragma once

#include <algorithm>
#include <optional>

#include <QObject>
#include <QString>

class QUndoStack;

// Why a save failed, as the editor tells it: the heading and the reason. A failure that
// abandons ends the command that asked for the save (it is shown as an error), as when the
// comment file of a program cannot be made; any other leaves the command free to go on.
struct SaveFailure {
    QString heading;
    QString reason;
    bool abandons = false;
};

// What a change of a document's contents touched, counted in entries or bytes: from first on,
// removed ones gave way to inserted ones, as many for a change in place. A reset brings new
// contents (New, Open): all the old ones gave way to all the new.
struct Change {
    int first = 0;
    int removed = 0;
    int inserted = 0;
    bool reset = false;

    // The ones written over in place, before any that were removed or inserted.
    [[nodiscard]] int overwritten() const { return std::min(removed, inserted); }
    [[nodiscard]] bool resizes() const { return removed != inserted; }
    // An item model says it only by starting anew: new contents, or a change that both writes
    // over some and adds or takes away others, which moves what lies beside them.
    [[nodiscard]] bool startsModelsAnew() const { return reset || (resizes() && overwritten() > 0); }
    [[nodiscard]] bool touches(int index) const { return index >= first && index < first + std::max(removed, inserted); }
};

// What both editors' documents share: their contents' file commands, the file they belong to
// and what is known of it on disk, and their history. A document is modified exactly while
// its history stands away from the point where it was last saved, opened or made new, or
// after a change the editor counts without keeping it in the history.
class EditorDocument : public QObject {
    Q_OBJECT

public:
    explicit EditorDocument(QObject* parent = nullptr);
    ~EditorDocument() override;

    [[nodiscard]] QUndoStack& undoStack() const { return *m_undoStack; }
    [[nodiscard]] bool isModified() const;

    // The contents' commands. load reads the file into new contents with a new history and
    // gives why it failed, or nothing, leaving the document as it was then; save writes the
    // contents to the file; makeNew gives new contents of the size; changeSize is one step.
    [[nodiscard]] virtual std::optional<QString> load(const QString& path) = 0;
    [[nodiscard]] virtual std::optional<SaveFailure> save(const QString& path) = 0;
    virtual void makeNew(int size) = 0;
    virtual void changeSize(int size) = 0;
    [[nodiscard]] virtual int size() const = 0;
    // The largest size New and Change size offer.
    [[nodiscard]] virtual int largestSize() const = 0;
    // Whether there is anything Save could write: a program needs a command.
    [[nodiscard]] virtual bool hasContents() const { return true; }
    // Whether Save would change the file although the contents are as read, because the file
    // is not in the form the editor writes (a program's comments in the other style); Save is
    // offered for that too. rewriteDueChecked tells after each load, save, New and change of
    // that form.
    [[nodiscard]] virtual bool isRewriteDue() const { return false; }

    // Where Save writes; empty for an untitled document.
    [[nodiscard]] const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);

    // What is known of the file on disk: it holds what the document was read from or saved
    // as; it was changed by another program and the user kept the document as it is; or it
    // is gone. A document without unsaved changes counts as modified while its file is gone,
    // so that closing asks and Save writes it again, and no longer once it comes back as it
    // was, unless the user changed something meanwhile.
    enum class DiskState { InStep, ChangedOnDisk, Missing };
    [[nodiscard]] DiskState diskState() const { return m_diskState; }
    void setDiskState(DiskState state);
    // Modified only because the file went: there is nothing of the user's to lose.
    [[nodiscard]] bool isModifiedOnlyByLoss() const { return m_modifiedByLoss; }

    // The document now matches its file: undoing from here makes it modified again.
    void markSaved();
    // Counts as modified although nothing changed that could be undone (a Delete with no
    // entry current, a Paste of an empty copy buffer, a change of the comment style).
    void markModifiedWithoutChange();
    // Ends the merging of keystrokes into one step: the next keystroke starts a new one.
    void endTyping() { ++m_typingSession; }
    [[nodiscard]] int typingSession() const { return m_typingSession; }

signals:
    // Every change of the contents is told twice: before anything of it is done, and once it
    // is complete (with a program's current entry set). Only item models need the first.
    void aboutToChange(const Change& change);
    void changed(const Change& change);
    // The contents are to be laid out anew: the data image's row width changed or was applied again.
    void layoutChanged();
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);
    void diskStateChanged(EditorDocument::DiskState state);
    // The number of entries or bytes changed.
    void sizeChanged(int size);
    void rewriteDueChecked(bool due);

protected:
    // The name of a step of the history, as Undo and Redo show it, in the interface's language.
    [[nodiscard]] static QString stepName(const char* name);

    // A new history for contents loaded or made new; modified says whether they already
    // differ from their file.
    void startHistory(bool modified);

private:
    QUndoStack* m_undoStack;
    QString m_fileName;
    DiskState m_diskState = DiskState::InStep;
    bool m_modifiedByLoss = false;  // modified only because the file went
    int m_typingSession = 0;
};
