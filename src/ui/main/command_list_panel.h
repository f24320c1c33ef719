#pragma once

#include <vector>

#include <QWidget>

class ColourComboBox;
class CommandListModel;
class CommandListView;
class ProgramDocument;
class ProgramFindings;
class QLineEdit;
class QToolButton;

// The command list with its comment editor, colour box and editing buttons. It keeps the
// current entry, the one the field panel shows and edits, and follows the document.
class CommandListPanel : public QWidget {
    Q_OBJECT

public:
    CommandListPanel(QWidget& content, ProgramDocument& document);
    ~CommandListPanel() override;

    // The current entry, -1 when there is none.
    [[nodiscard]] int currentIndex() const;
    // The marked entries, in list order.
    [[nodiscard]] std::vector<int> markedRows() const;
    // Makes the entry current and the one marked entry; -1 leaves none current.
    void makeCurrent(int index);
    // Marks the rows of entries with findings.
    void showFindings(const ProgramFindings& findings);

    void insertCommand();
    void deleteCommand();
    void moveCommandUp();
    void moveCommandDown();
    void copy();
    void paste();

    CommandListView* ListBox1;
    QLineEdit* Edit2;
    ColourComboBox* ColorComboBox1;
    QToolButton* SpeedButton16;
    QToolButton* SpeedButton15;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton14;
    QToolButton* SpeedButton40;
    QToolButton* SpeedButton41;

signals:
    // The current entry changed (-1 for none), or its contents did.
    void currentEntryShown(int index);
    // A note for the status line.
    void statusNote(const QString& text);
    // Copy took these rows into the copy buffer.
    void entriesCopied(const std::vector<int>& rows);

private:
    void createEditButtons();
    void showCurrentEntry();
    void fillCommentEditor();
    void allowCommentEditing();
    void refuseForeignCharacters();
    void commentEdited(bool typing);

    ProgramDocument& m_document;
    CommandListModel* m_model;
};
