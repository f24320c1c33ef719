#pragma once

#include <vector>

#include <QObject>

#include "model/command_word.h"

class FieldGroup;
class HexField;
class ProgramDocument;
class QComboBox;
class QWidget;
class UserPrompts;

// The field panel: the group boxes of the field controls, one per unit of the model
// processor, and the hex field below them, each at its own place on the form. It shows the
// document's current entry and stores each change the user makes to it as the whole word the
// panel now stands for, encoded once. The stored word comes back from the document and is
// shown in every control but the one the change came from, which keeps what the user did to
// it: the text, caret and selection of a field being typed in.
class FieldPanel : public QObject {
    Q_OBJECT

public:
    FieldPanel(QWidget& form, ProgramDocument& document, UserPrompts& prompts);
    ~FieldPanel() override;

    // The word the controls stand for.
    [[nodiscard]] korvel::CommandWord word() const;

    // The controls that take the keyboard, in its order: the groups' in turn, then the hex field.
    [[nodiscard]] std::vector<QWidget*> keyboardOrder() const;
    // The drop-down lists, which take the wheel only with the focus, and the places where a
    // drag scrolls the form.
    [[nodiscard]] std::vector<QComboBox*> lists() const;
    [[nodiscard]] std::vector<QWidget*> dragSources() const;

signals:
    // A note for the status line.
    void statusNote(const QString& text);

private:
    [[nodiscard]] korvel::CommandWord currentWord() const;
    void showCurrentEntry();
    void showChangedWord();
    // Decodes the word and shows it in every control but the one being edited.
    void showWord(const korvel::CommandWord& word);
    [[nodiscard]] korvel::CommandFields collectFields() const;
    void controlEdited(const FieldGroup& group, const QObject* control, bool typing);
    void hexTyped();
    void store(const korvel::CommandFields& fields, const QObject* control, bool typing);

    ProgramDocument& m_document;
    QWidget& m_form;
    std::vector<FieldGroup*> m_groups;
    HexField* m_hex;
    korvel::CommandWord m_shown{};
    // The control whose change is being stored, while it is.
    const QObject* m_editing = nullptr;
};
